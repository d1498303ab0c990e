/*
 * Lists an object's applies and lets the user add, load and rewrite them, working straight on the
 * affects of the editor's working copy. edit puts a row into the location options and the value
 * box and remembers it in loaded_; update checks the fields and writes them back to that row,
 * while add appends a new entry. Setting the value box from code runs valueChanged as typing does,
 * so edit, add and update reset changed_ once they are done with the fields. count_ must match the
 * number of stored entries, because add uses it as the index of the new one.
 */
#include "objects/windows/formObjectAffects.h"

#include "core/Limits.h"
#include "objects/records/ObjectTables.h"
#include "objects/records/ObjectWriter.h"
#include "objects/windows/formObject.h"
#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/RecordEditor.h"
#include "toolkit/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdint>

namespace zw {
formObjectAffects::formObjectAffects(Globals& globals, formObject& editor)
    : ListDialog(editor, QStringLiteral("Object Affects"), QStringLiteral("listObjectAffects")),
      globals_(globals), object_(editor) {
    setObjectName(QStringLiteral("formObjectAffects"));
    setWindowTitle(QStringLiteral("Object Affects"));
    hideCloseBox();

    auto* frameObjectAffects = MakeFrame(this, "frameObjectAffects", "Object Affects");
    list_->setMinimumWidth(260);
    (new QVBoxLayout(frameObjectAffects))->addWidget(list_);

    auto* frameKeywords = MakeFrame(this, "frameKeywords", "Affect Type");
    locations_ = std::make_unique<OptionGroup>(frameKeywords, ApplyLocationTable, 3);
    locations_->onClicked([this](int code) { locationClicked(code); });

    auto* frameValue = MakeFrame(this, "frameValue", "Value");
    textValue_ = MakeFramedField(frameValue, "textValue");
    // The bounds are those of std::int32_t, the type of a modifier; readValue's narrowing cast
    // relies on them.
    MakeNumberField(textValue_, NumberRule{0, true, INT32_MIN, INT32_MAX});

    auto* layout = new QGridLayout(this);
    layout->addWidget(frameObjectAffects, 0, 0, 2, 1);
    layout->addWidget(frameKeywords, 0, 1);
    layout->addWidget(frameValue, 1, 1);
    layout->addLayout(listButtons_.column(), 0, 2, 2, 1);
    layout->addLayout(MakeButtonRow({}, {buttonDone_, buttonCancel_}), 2, 0, 1, 3);

    connect(textValue_, &QLineEdit::textChanged, this, [this] { valueChanged(); });
    connectList();

    locations_->select(0);
    setEnterButton(buttonDone_);
    setEscapeButton(buttonCancel_);
    setFrameCloseButton(buttonCancel_);
    setDefaultSize();
}

formObjectAffects::~formObjectAffects() = default;

Affects& formObjectAffects::entries() const {
    return object_.working().affects;
}

// Unchecked access: i must be from 0 to entryCount() - 1, since a negative index turns into a huge
// one in the cast.
AffectRecord& formObjectAffects::entry(int i) {
    return entries()[static_cast<std::size_t>(i)];
}

int formObjectAffects::entryCount() const {
    return static_cast<int>(entries().size());
}

QString formObjectAffects::entryLine(int i) const {
    const AffectRecord& affect = entries()[static_cast<std::size_t>(i)];
    // A tab parts the two columns: a location 99 without a name and a modifier of -5 give "99", a
    // tab and "-5".
    return LocationName(affect.location) + QLatin1Char('\t') + QString::number(affect.modifier);
}

void formObjectAffects::eraseEntry(int index) {
    entries().erase(entries().begin() + index);
}

void formObjectAffects::clearEntries() {
    entries().clear();
}

QString formObjectAffects::LocationName(std::int16_t location) {
    // A location this window has no option for: its code stands for its name.
    const char* name = ApplyLocationName(location);
    return name ? QString::fromLatin1(name) : QString::number(location);
}

void formObjectAffects::setCaption(int i) {
    setWindowTitle(QStringLiteral("Object Affects [%1/%2]").arg(i).arg(MaxUsedSubRecords));
}

void formObjectAffects::SetupForm(int index) {
    // Kept only so that update can call SetupForm again; the entries come from the working copy
    // whatever the index is.
    index_ = index;
    listEntries();
    setCaption(0);
    changed_ = false;
}

void formObjectAffects::ParseLocation(int i) {
    locations_->select(entry(i).location);
}

void formObjectAffects::CalculateLocation(int i) {
    // With no option selected the stored code becomes 0, so add and update let readValue refuse
    // that case first.
    entry(i).location = static_cast<std::int16_t>(locations_->selected().value_or(0));
}

void formObjectAffects::ClearAll() {
    // Goes by the rows shown, which is why add puts its new row into the list before it calls
    // ClearAll.
    listButtons_.cleared(list_->count() == 0);
    locations_->select(0);
    textValue_->clear();
}

void formObjectAffects::locationClicked(int code) {
    changed_ = true;
    if (code == 0) {
        // None takes no value. Clearing a filled box also runs valueChanged, which turns off both
        // Add and Update.
        textValue_->clear();
        textValue_->setEnabled(false);
    } else {
        textValue_->setEnabled(true);
    }
}

void formObjectAffects::valueChanged() {
    changed_ = true;
    if (textValue_->text().isEmpty()) {
        listButtons_.add->setEnabled(false);
        listButtons_.update->setEnabled(false);
    } else {
        // editing_ decides which button a filled box offers: Update while a loaded row is being
        // edited, Add otherwise.
        listButtons_.add->setEnabled(!editing_);
        listButtons_.update->setEnabled(editing_);
    }
}

void formObjectAffects::edit() {
    const int row = selectedRow();
    if (row < 0 || row >= count_) {
        return;
    }
    ParseLocation(row);
    textValue_->setText(QString::number(entry(row).modifier));
    setCaption(row);
    loaded_ = row;
    // Set after setText, whose signal may have run valueChanged with the old editing_ and so
    // enabled Add for what is now an edit.
    listButtons_.add->setEnabled(false);
    listButtons_.update->setEnabled(true);
    editing_ = true;
    changed_ = false;
}

bool formObjectAffects::readValue(std::int32_t& modifier) {
    // The core's rule, which the writer keeps too: an apply needs a location.
    const auto location = static_cast<std::int16_t>(locations_->selected().value_or(0));
    // Only the location is tested here, hence the fixed modifier of 0. An entry whose code has no
    // option reads as None and can't be updated until an option is chosen.
    if (!ApplyUsable({location, 0})) {
        ShowMessage(this, QString(), QStringLiteral("Choose a location other than None."));
        return false;
    }
    const auto value = FieldNumber(textValue_);
    if (!value) {
        ShowMessage(this, QString(), QStringLiteral("The value must be a whole number."));
        return false;
    }
    modifier = static_cast<std::int32_t>(*value);
    return true;
}

void formObjectAffects::add() {
    // Refuses at the limit or above it, so an object loaded with too many applies can't grow
    // further, though its entries can still be edited.
    if (count_ >= ServerApplyLimit) {
        ShowMessage(this, QString(),
                    QStringLiteral("This object already has %1 applies,\n"
                                   "as many as the server keeps: a %2th stops it booting.")
                        .arg(count_)
                        .arg(ServerApplyLimit + 1));
        return;
    }
    std::int32_t modifier = 0;
    if (!readValue(modifier)) {
        return;
    }
    listButtons_.added();
    entries().emplace_back();
    // count_ still holds the old size here and so indexes the entry just appended: with 2 entries
    // before, the new one is entry 2. It is raised only after the last use.
    CalculateLocation(count_);
    entry(count_).modifier = modifier;
    list_->addItem(entryLine(count_));
    ClearAll();
    ++count_;
    editor_.HasChanged();
    changed_ = false;
}

void formObjectAffects::update() {
    if (loaded_ < 0 || loaded_ >= count_) {
        return;
    }
    std::int32_t modifier = 0;
    if (!readValue(modifier)) {
        return;
    }
    CalculateLocation(loaded_);
    entry(loaded_).modifier = modifier;
    // Lists the entries again so that the row shows its new values.
    SetupForm(index_);
    ClearAll();
    editing_ = false;
    // SetupForm already reset this, but emptying the value box in ClearAll set it again through
    // valueChanged.
    changed_ = false;
    editor_.HasChanged();
}

} // namespace zw

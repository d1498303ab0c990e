/*
 * Shows and edits the trigger numbers attached to a record, and warns about numbers that are
 * unknown or belong to another kind. The list items hold the data: show() fills them, add() and
 * remove() change them, and triggers() reads them back. The names map only supplies wording and is
 * read again when the path or a trigger file changes. showLine stores each line's problem as its
 * tooltip and showWarning collects the tooltips, so lines must be refreshed before the warning.
 * User edits call changed_, while show() does not.
 */
#include "toolkit/TriggerList.h"

#include "toolkit/EditorHabits.h"
#include "toolkit/Fields.h"
#include "toolkit/Globals.h"
#include "toolkit/OpenDocuments.h"
#include "toolkit/Widgets.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

namespace zw {
namespace {

// Holds the trigger's number, which triggers() reads back; the line's text is for display only.
constexpr int NumberRole = Qt::UserRole;
constexpr int ProblemRole = Qt::UserRole + 1; // the line's trigger is of another kind or none

} // namespace

QString AttachWord(std::int32_t attachType) {
    switch (attachType) {
    case 0:
        return QStringLiteral("mobile");
    case 1:
        return QStringLiteral("object");
    case 2:
        return QStringLiteral("room");
    default:
        return QStringLiteral("attach type %1").arg(attachType);
    }
}

// Returns an empty text when the trigger exists and has the wanted kind. With trigger 3001 of
// attach type 2 in a list of type 0, the text calls it a room trigger, not a mobile trigger.
QString TriggerProblem(const TriggerNames& triggers, std::int32_t vnum, std::int32_t attachType) {
    const auto found = triggers.find(vnum);
    if (found == triggers.end()) {
        return QStringLiteral("No trigger file of the world holds trigger %1.").arg(vnum);
    }
    if (found->second.attachType != attachType) {
        return QStringLiteral("Trigger %1 is a %2 trigger, not a %3 trigger: the server attaches "
                              "it all the same and reads its types as a %3 trigger's.")
            .arg(vnum)
            .arg(AttachWord(found->second.attachType), AttachWord(attachType));
    }
    return {};
}

QString TriggerLine(const TriggerNames& triggers, std::int32_t vnum) {
    const auto found = triggers.find(vnum);
    return found == triggers.end()
               ? QString::number(vnum)
               : QString::number(vnum) + QLatin1Char(' ') + ToDisplay(found->second.name);
}

// Offers only triggers of the wanted kind; others can still be typed as numbers. The number is
// stored as qlonglong, the same type the findData calls search with.
void FillTriggerPicker(QComboBox* picker, const TriggerNames& triggers, std::int32_t attachType) {
    picker->clear();
    for (const auto& [vnum, trigger] : triggers) {
        if (trigger.attachType == attachType) {
            picker->addItem(TriggerLine(triggers, vnum), QVariant::fromValue<qlonglong>(vnum));
        }
    }
}

void MakeFindingPicker(QComboBox* picker) {
    // Must come first, because a combo box that is not editable has no completer to set up below.
    // NoInsert then keeps typed search text from becoming an item.
    picker->setEditable(true);
    picker->setInsertPolicy(QComboBox::NoInsert);
    picker->completer()->setFilterMode(Qt::MatchContains);
    picker->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    picker->completer()->setCompletionMode(QCompleter::PopupCompletion);
    picker->completer()->setMaxVisibleItems(20);
}

// The other widgets are made with frame_ as their parent, and members are initialised in the order
// of their declaration, so frame_ must be declared before them.
TriggerList::TriggerList(QWidget* parent, Globals& globals, std::int32_t attachType)
    : globals_(globals), attachType_(attachType),
      frame_(MakeFrame(parent, "frameTriggers", "Triggers")),
      list_(MakeList(frame_, QStringLiteral("listTriggers"))),
      number_(MakeFixedField(frame_, "textTrigger")), picker_(new QComboBox(frame_)),
      add_(MakeButton(frame_, "buttonAddTrigger", "Add")),
      remove_(MakeButton(frame_, "buttonRemoveTrigger", "Remove")),
      warning_(MakeWrappingLabel(frame_, "labelTriggerWarning")) {
    // Trigger numbers as the zone files give them: 0 to 99999.
    MakeNumberField(number_, NumberRule{5, false, 0, 99999});
    picker_->setObjectName(QStringLiteral("comboTrigger"));
    picker_->setMinimumWidth(140);
    number_->setFixedWidth(number_->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 16);
    picker_->setMaxVisibleItems(20);
    MakeFindingPicker(picker_);
    QPalette palette = warning_->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    warning_->setPalette(palette);
    auto* grid = new QGridLayout(frame_);
    // The number and its picker, then Add and Remove under them: the frame stays narrow
    // enough to stand beside an editor's fields.
    grid->addWidget(list_, 0, 0, 1, 3);
    grid->addWidget(number_, 1, 0);
    grid->addWidget(picker_, 1, 1, 1, 2);
    grid->addWidget(add_, 2, 1);
    grid->addWidget(remove_, 2, 2);
    grid->addWidget(warning_, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    list_->setMinimumHeight(60);
    // The handlers capture this, and their connections last as long as frame_, so the TriggerList
    // must not be destroyed before its frame.
    QObject::connect(add_, &QPushButton::clicked, frame_, [this] { add(); });
    QObject::connect(remove_, &QPushButton::clicked, frame_, [this] { remove(); });
    // activated is sent for the user's choice only, not for setCurrentIndex, so the number field's
    // handler below can move the picker without a loop.
    QObject::connect(picker_, &QComboBox::activated, frame_, [this] {
        // With no current item the data would be invalid and read as 0, which is a number the
        // field accepts.
        if (picker_->currentIndex() >= 0) {
            number_->setText(QString::number(picker_->currentData().toLongLong()));
        }
    });
    QObject::connect(number_, &QLineEdit::textChanged, frame_, [this] {
        const auto number = FieldNumber(number_);
        // A number the picker does not offer makes findData return -1, which leaves the picker
        // with no current item.
        picker_->setCurrentIndex(number ? picker_->findData(QVariant::fromValue<qlonglong>(*number))
                                        : -1);
        showWarning();
    });
    // A trigger file saved, undone or changed by another program names the triggers anew.
    QObject::connect(globals_.documents.get(), &DocumentManager::fileChanged, frame_,
                     [this](OpenFile* file) {
                         // Before setFile has given a path there is no world to read names for.
                         if (!path_.empty() && file->fileName().endsWith(QLatin1String(".trg"))) {
                             readNames();
                         }
                     });
}

void TriggerList::setFile(const std::string& path) {
    // The same path again costs nothing; changes to trigger files arrive through fileChanged
    // instead.
    if (path != path_) {
        path_ = path;
        readNames();
    }
}

void TriggerList::readNames() {
    names_ = WorldNames(globals_, path_).triggers;
    showNames();
}

void TriggerList::showNames() {
    // Refilling clears the picker's choice, so it is set again from the number field afterwards.
    FillTriggerPicker(picker_, names_, attachType_);
    const auto number = FieldNumber(number_);
    picker_->setCurrentIndex(number ? picker_->findData(QVariant::fromValue<qlonglong>(*number))
                                    : -1);
    for (int i = 0; i < list_->count(); ++i) {
        showLine(list_->item(i));
    }
    showWarning();
}

void TriggerList::showLine(QListWidgetItem* item) {
    const auto vnum = static_cast<std::int32_t>(item->data(NumberRole).toLongLong());
    const QString problem = TriggerProblem(names_, vnum, attachType_);
    QString text = TriggerLine(names_, vnum);
    const auto found = names_.find(vnum);
    if (found == names_.end()) {
        text += QStringLiteral(" (no such trigger)");
    } else if (found->second.attachType != attachType_) {
        text += QStringLiteral(" (a %1 trigger)").arg(AttachWord(found->second.attachType));
    }
    item->setText(text);
    item->setToolTip(problem);
    item->setData(ProblemRole, !problem.isEmpty());
    // An empty brush restores the normal colour, needed when a line that was red becomes valid
    // after the names are read again.
    item->setForeground(problem.isEmpty() ? QBrush() : QBrush(Qt::red));
}

// Puts the typed number's problem first and then those of the lines, so the user is warned before
// pressing Add. Empty texts are dropped and equal ones merged: an unknown trigger listed twice
// gives one message.
void TriggerList::showWarning() {
    QStringList problems;
    if (const auto typed = FieldNumber(number_)) {
        problems << TriggerProblem(names_, static_cast<std::int32_t>(*typed), attachType_);
    }
    for (int i = 0; i < list_->count(); ++i) {
        problems << list_->item(i)->toolTip();
    }
    problems.removeAll(QString());
    problems.removeDuplicates();
    warning_->setText(problems.join(QLatin1Char('\n')));
    warning_->setVisible(!problems.isEmpty());
}

void TriggerList::show(const Triggers& triggers) {
    list_->clear();
    for (const std::int32_t trigger : triggers) {
        // Passing the list to the constructor appends the item and gives the list ownership of it.
        auto* item = new QListWidgetItem(list_);
        item->setData(NumberRole, QVariant::fromValue<qlonglong>(trigger));
        showLine(item);
    }
    number_->clear();
    // Needed even after clear(), since an empty field sends no textChanged and the old record's
    // warning would stay.
    showWarning();
}

// Keeps the order of the lines and any duplicates.
Triggers TriggerList::triggers() const {
    Triggers triggers;
    for (int i = 0; i < list_->count(); ++i) {
        triggers.push_back(
            static_cast<std::int32_t>(list_->item(i)->data(NumberRole).toLongLong()));
    }
    return triggers;
}

void TriggerList::add() {
    const std::optional<std::int64_t> number = FieldNumber(number_);
    if (!number) {
        return;
    }
    // The new line goes below the current one, or at the end when none is current: with three
    // lines, current row 0 gives 1 and no current row gives 3. It then becomes current, so numbers
    // added in turn stay in order.
    const int at = list_->currentRow() < 0 ? list_->count() : list_->currentRow() + 1;
    auto* item = new QListWidgetItem;
    item->setData(NumberRole, QVariant::fromValue<qlonglong>(*number));
    list_->insertItem(at, item);
    // Unknown triggers and those of another kind are added all the same; they are only marked.
    showLine(item);
    list_->setCurrentRow(at);
    number_->clear();
    showWarning();
    if (changed_) {
        changed_();
    }
}

void TriggerList::remove() {
    const int row = list_->currentRow();
    if (row < 0) {
        return;
    }
    // takeItem hands the item over to the caller, so it has to be deleted here. The warning is
    // rebuilt afterwards, as the removed line's tooltip no longer counts.
    delete list_->takeItem(row);
    showWarning();
    if (changed_) {
        changed_();
    }
}

} // namespace zw

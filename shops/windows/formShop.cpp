#include "shops/windows/formShop.h"

#include "shops/records/ShopChecks.h"
#include "shops/records/ShopWriter.h"
#include "shops/windows/ShopFields.h"
#include "toolkit/EditorHabits.h"
#include "toolkit/Fields.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/Messages.h"
#include "toolkit/Widgets.h"
#include "toolkit/WindowKind.h"
#include "toolkit/WorldNames.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

namespace zw {
namespace {

SessionKind ShopKind() {
    return {.word = QStringLiteral("Shop"),
            .windowName = QStringLiteral("formShop"),
            .designCaption = QStringLiteral("Shop Editor"),
            .listName = QStringLiteral("listShopSelect"),
            .listFrameName = QStringLiteral("frameShopSelect"),
            .listFrameCaption = QStringLiteral("Shop Select"),
            .extension = QStringLiteral(".shp")};
}

// A new shop: open round the clock, selling at its cost, and messages that keep the
// rules of their kind.
ShopRecord NewShopRecord(std::int32_t vnum) {
    ShopRecord shop;
    shop.vnum = vnum;
    shop.message(ShopMessage::ShopLacksItem) = "%s I do not have that.";
    shop.message(ShopMessage::PlayerLacksItem) = "%s You do not have that.";
    shop.message(ShopMessage::DoesNotBuy) = "%s I do not buy such things.";
    shop.message(ShopMessage::ShopCannotPay) = "%s I cannot afford that.";
    shop.message(ShopMessage::PlayerCannotPay) = "%s You cannot afford that.";
    // The two messages for a completed trade take a %d for the coins as well as the %s; the five
    // refusals above take the %s alone.
    shop.message(ShopMessage::PlayerBuys) = "%s That will be %d coins.";
    shop.message(ShopMessage::PlayerSells) = "%s Here are %d coins for it.";
    return shop;
}

} // namespace

formShop::formShop(Globals& globals) : DocumentEditor<ShopRecord>(globals, ShopKind(), ShopFile) {
    listSelect_->setMinimumWidth(200);
    worldNames_ = new NamesOfWorld(globals_, frameSelect_);
    auto* selectLayout = qobject_cast<QVBoxLayout*>(frameSelect_->layout());
    selectLayout->setStretchFactor(listSelect_, 1);
    selectLayout->addWidget(worldNames_->label());
    // A new file's dialect, until its first Save writes it.
    frameDialect_ = MakeFrame(frameSelect_, "frameDialect", "Server");
    dialects_ = std::make_unique<OptionGroup>(frameDialect_, DialectTable, 2);
    dialects_->onClicked([this](int code) { chooseDialect(static_cast<Dialect>(code)); });
    selectLayout->addWidget(frameDialect_);

    fields_ = std::make_unique<ShopFields>(this, frameVNum_, textVNum_);
    fields_->onEdited([this] { HasChanged(); });
    // The keepers' names and the pickers follow the world's other files.
    worldNames_->onChanged([this] {
        fields_->setNames(names());
        fillList();
    });

    layOutBesideList(fields_->layout());
    setDefaultSize();
}

// Defined here because the header only forward-declares ShopFields and OptionGroup, and the
// unique_ptr members need the complete types to delete them.
formShop::~formShop() = default;

Result<std::shared_ptr<OpenFile>> formShop::openDocument(const std::string& path, int zone,
                                                         bool fresh) {
    // The keepers' names in the list and what the pickers offer, from the world the file
    // belongs to.
    worldNames_->read(path);
    fields_->setNames(names());
    return DocumentEditor::openDocument(path, zone, fresh);
}

ZoneSpan formShop::recordSpan(int) const {
    // The servers tie a shop to its keeper and rooms, not to a zone: a shop may take every
    // number the VNum field does.
    return ZoneSpan{0, 999999, false};
}

void formShop::afterLoad() {
    fields_->setDialect(document().dialect);
    showDialect(false);
    openFindings_ = FindMessageProblems(document());
    findingsShown_ = openFindings_.empty();
    LoadRecord(0);
}

void formShop::showEvent(QShowEvent* event) {
    DocumentEditor::showEvent(event);
    if (findingsShown_) {
        return;
    }
    // The messages of the file read that break the rules, once the window stands.
    findingsShown_ = true;
    QString text = QFileInfo(filePath()).fileName() + QStringLiteral(":");
    for (const MessageFinding& finding : openFindings_) {
        text += QStringLiteral("\nline %1: ").arg(finding.line) +
                ToDisplay(MessageFindingText(finding));
    }
    ShowMessage(this, QStringLiteral("Shop Messages"), text);
}

void formShop::newWorking() {
    working() = NewShopRecord(zoneNumber() * 100);
}

void formShop::applyNewDefaults() {
    // The number after the highest the file holds, the zone's first at the least.
    std::int32_t vnum = zoneNumber() * 100;
    for (const Entry<ShopRecord>& entry : document().entries) {
        vnum = std::max(vnum, entry.record.vnum + 1);
    }
    working().vnum = vnum;
    fillFields();
    showCaption();
}

void formShop::applyNewFileDefaults() {
    // CircleMUD 3's until the main window tells the dialect of the world the file joins;
    // the builder may choose another until the first Save.
    setDocumentDialect(Dialect::Circle);
    fields_->setDialect(Dialect::Circle);
    showDialect(true);
    openFindings_.clear();
    findingsShown_ = true;
    fillFields();
    showCaption();
}

void formShop::setNewFileDialect(Dialect dialect) {
    setDocumentDialect(dialect);
    fields_->setDialect(dialect);
    showDialect(true);
    fillFields();
    showCaption();
}

void formShop::ClearAll() {
    fields_->clear();
    HasChanged();
}

void formShop::fillFields() {
    fields_->show(working());
}

QString formShop::invalidField() const {
    return fields_->invalidField();
}

void formShop::storeFields() {
    fields_->store(working());
}

bool formShop::saveAccepted(QStringList& problems) {
    const ShopRecord& shop = working();
    WorldVnums world;
    world.hasMobile = [this](std::int32_t v) { return names().mobileName(v) != nullptr; };
    world.hasObject = [this](std::int32_t v) { return names().objectName(v) != nullptr; };
    world.hasRoom = [this](std::int32_t v) { return names().roomName(v) != nullptr; };
    QStringList refusals;
    QStringList questions;
    for (const ShopFinding& finding : CheckShopForSave(shop, world)) {
        (finding.refuses ? refusals : questions) << ToDisplay(finding.text);
    }
    if (!refusals.isEmpty()) {
        ShowMessage(this, QStringLiteral("Shop Not Saved"),
                    QStringLiteral("Shop %1 cannot be saved:\n").arg(shop.vnum) +
                        refusals.join(QLatin1Char('\n')));
        return false;
    }
    // One question for the shop's findings and what the Save would break.
    questions << problems;
    problems.clear();
    return questions.isEmpty() ||
           AskYesNo(this, QStringLiteral("Shop Check"),
                    QStringLiteral("Shop %1:\n").arg(shop.vnum) +
                        questions.join(QLatin1Char('\n')) + QStringLiteral("\nSave Anyway?"));
}

void formShop::afterSave() {
    listSelect_->setCurrentRow(currentIndex());
    showCaption();
}

void formShop::showCaption() {
    const int index = currentIndex();
    const QString which = index >= 0 && index < recordCount()
                              ? QString::number(document()[index].vnum)
                              : QStringLiteral("new");
    setWindowTitle(QStringLiteral("%1 [%2, %3, %4]")
                       .arg(kind_.designCaption, QFileInfo(filePath()).fileName(),
                            QString::fromLatin1(DialectName(document().dialect)), which));
}

QString formShop::itemLine(int index) const {
    const ShopRecord& shop = document()[index];
    QString line = QString::number(shop.vnum) + QLatin1Char(' ');
    if (shop.keeper == -1) {
        line += QStringLiteral("(no keeper)");
    } else if (const std::string* name = names().mobileName(shop.keeper)) {
        line += ToDisplay(*name);
    } else {
        line += QStringLiteral("(keeper %1 in no file read)").arg(shop.keeper);
    }
    return line;
}

void formShop::showAfterStep(const HistoryStep* step, bool back) {
    DocumentEditor::showAfterStep(step, back);
    // A file without shops shows a new one, as it does when opened.
    if (recordCount() == 0) {
        LoadRecord(0);
    }
}

void formShop::documentChanged(const DocumentChange& change) {
    // Read again, the file may be of the other dialect.
    if (change.cause == DocumentChange::Cause::Reload) {
        fields_->setDialect(document().dialect);
    }
    // Written or read, the file holds its dialect.
    showDialect(false);
}

void formShop::showDialect(bool choosable) {
    dialects_->select(static_cast<int>(document().dialect));
    frameDialect_->setEnabled(choosable);
}

void formShop::chooseDialect(Dialect dialect) {
    setDocumentDialect(dialect);
    fields_->setDialect(dialect);
    showCaption();
}

void formShop::showFinding(const Finding& finding) {
    for (int i = 0; i < recordCount(); ++i) {
        if (document()[i].vnum == finding.vnum) {
            LoadRecord(i);
            selectLine(i);
            return;
        }
    }
}

} // namespace zw

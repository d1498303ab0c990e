#include "shops/windows/formShop.h"

#include "core/TextReader.h"
#include "shops/records/ShopChecks.h"
#include "shops/records/ShopReader.h"
#include "shops/records/ShopWriter.h"
#include "shops/windows/ShopFields.h"
#include "toolkit/EditorHabits.h"
#include "toolkit/Fields.h"
#include "toolkit/FileOnDisk.h"
#include "toolkit/FlagBoxes.h"
#include "toolkit/FolderDialect.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Widgets.h"
#include "worlds/checks/WorldChecks.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace zw {
namespace {

const QString Caption = QStringLiteral("Shop Editor");

// The dialect of the shop files in `folder` that hold shops, for a new file beside them.
Dialect NeighbourDialect(const QString& folder) {
    return FolderDialect(folder, ".shp", [](const std::string& path) {
        const Result<ShopDocument> doc = LoadShops(path);
        return doc && doc.value().size() > 0 ? std::optional(doc.value().dialect) : std::nullopt;
    });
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
    shop.message(ShopMessage::PlayerBuys) = "%s That will be %d coins.";
    shop.message(ShopMessage::PlayerSells) = "%s Here are %d coins for it.";
    return shop;
}

} // namespace

formShop::formShop(Globals& globals) : globals_(globals) {
    setObjectName(QStringLiteral("formShop"));
    setWindowTitle(Caption);

    auto* frameSelect = MakeFrame(this, "frameShopSelect", "Shop Select");
    listShops_ = MakeList(frameSelect, QStringLiteral("listShopSelect"));
    listShops_->setMinimumWidth(260);
    textFind_ = MakeFindBox(frameSelect, listShops_);
    labelNames_ = MakeLabel(frameSelect, "labelNames", "");
    labelNames_->setWordWrap(true);
    auto* selectLayout = new QVBoxLayout(frameSelect);
    selectLayout->addWidget(textFind_);
    selectLayout->addWidget(listShops_, 1);
    selectLayout->addWidget(labelNames_);
    // A new file's dialect, until its first Save writes it.
    frameDialect_ = MakeFrame(frameSelect, "frameDialect", "Server");
    dialects_ = std::make_unique<OptionGroup>(frameDialect_, DialectTable, 2);
    dialects_->onClicked([this](int code) { chooseDialect(static_cast<Dialect>(code)); });
    selectLayout->addWidget(frameDialect_);

    fields_ = std::make_unique<ShopFields>(this);
    fields_->onEdited([this] { HasChanged(); });

    buttonNew_ = MakeButton(this, "buttonNew", "New");
    buttonSave_ = MakeButton(this, "buttonSave", "Save");
    buttonEdit_ = MakeButton(this, "buttonEdit", "Edit");
    buttonDelete_ = MakeButton(this, "buttonDelete", "Delete");
    buttonClearAll_ = MakeButton(this, "buttonClearAll", "Clear All");
    buttonDone_ = MakeButton(this, "buttonDone", "Done");
    buttonCancel_ = MakeButton(this, "buttonCancel", "Cancel");

    const StatusLine status = MakeStatusLine(this);
    statusLine_ = status.bar;
    labelFile_ = status.file;
    history_ = new QUndoStack(this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(frameSelect, 0, 0);
    layout->addLayout(fields_->layout(), 0, 1);
    layout->addLayout(
        MakeButtonRow({buttonNew_, buttonSave_, buttonEdit_, buttonDelete_, buttonClearAll_},
                      {buttonDone_, buttonCancel_}),
        1, 0, 1, 2);
    layout->addWidget(statusLine_, 2, 0, 1, 2);
    // A larger window gives its room to the lists and the fields.
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 2);

    connect(buttonNew_, &QPushButton::clicked, this, [this] { newShop(); });
    connect(buttonSave_, &QPushButton::clicked, this, [this] { Save(); });
    connect(buttonEdit_, &QPushButton::clicked, this, [this] { editSelected(); });
    connect(buttonDelete_, &QPushButton::clicked, this, [this] { deleteSelected(); });
    connect(buttonClearAll_, &QPushButton::clicked, this, [this] { clearAllAsked(); });
    connect(buttonDone_, &QPushButton::clicked, this, [this] { doneClicked(); });
    connect(buttonCancel_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(listShops_, &QListWidget::itemSelectionChanged, this, [this] { updateListButtons(); });
    connect(listShops_, &QListWidget::itemDoubleClicked, this, [this] { editSelected(); });
    PressOnDelete(listShops_, buttonDelete_);
    setFrameCloseButton(buttonCancel_);
    InstallEditorKeys(this, EditorKeys{buttonSave_, buttonNew_, textFind_, [this] { Undo(); },
                                       [this] { Redo(); }});
    orderTabsWhenShown();

    updateListButtons();
    buttonSave_->setEnabled(false);
    setDefaultSize();
}

formShop::~formShop() = default;

QString formShop::filePath() const {
    return folder_ + QString::number(zone_) + QStringLiteral(".shp");
}

void formShop::NewFile(int zone) {
    zone_ = zone;
    folder_ = globals_.worldDir;
    doc_ = ShopDocument{};
    // A file there already was offered for replacing in the file dialog: the first Save
    // replaces it unless another program changes it in the meantime.
    file_.take(ToFsPath(filePath()));
    doc_.dialect = NeighbourDialect(folder_);
    names_ = WorldNames(globals_, ToFsPath(filePath()));
    fields_->setNames(names_);
    fields_->setDialect(doc_.dialect);
    showDialect(true);
    openFindings_.clear();
    fillList();
    history_->clear();
    showFileStatus();
    startNewShop(zone * 100);
}

Status formShop::readFile() {
    const std::string path = ToFsPath(filePath());
    const Result<std::string> data = file_.read(path);
    if (!data) {
        return data.error();
    }
    Result<ShopDocument> read = ParseShops(data.value(), BareFileName(path));
    if (!read) {
        return read.error();
    }
    doc_ = std::move(read.value());
    return Done{};
}

Status formShop::LoadFile(int zone) {
    zone_ = zone;
    folder_ = globals_.worldDir;
    return readZoneFile();
}

Status formShop::readZoneFile() {
    if (Status read = readFile(); !read) {
        return read;
    }
    const std::string path = ToFsPath(filePath());
    names_ = WorldNames(globals_, path);
    fields_->setNames(names_);
    fields_->setDialect(doc_.dialect);
    showDialect(false);
    openFindings_ = FindMessageProblems(doc_);
    findingsShown_ = openFindings_.empty();
    fillList();
    // The steps of the history are of the file as it was.
    history_->clear();
    showFileStatus();
    if (doc_.size() == 0) {
        startNewShop(zone_ * 100);
    } else {
        LoadShop(0);
    }
    return Done{};
}

void formShop::showEvent(QShowEvent* event) {
    FileWindow::showEvent(event);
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

void formShop::fillList() {
    listShops_->clear();
    for (const Entry<ShopRecord>& entry : doc_.entries) {
        const ShopRecord& shop = entry.record;
        QString line = QString::number(shop.vnum) + QLatin1Char(' ');
        if (shop.keeper == -1) {
            line += QStringLiteral("(no keeper)");
        } else if (const std::string* name = names_.mobileName(shop.keeper)) {
            line += ToDisplay(*name);
        } else {
            line += QStringLiteral("(keeper %1 in no file read)").arg(shop.keeper);
        }
        listShops_->addItem(line);
    }
    QString names = QStringLiteral("Names from %1 files").arg(names_.filesRead.size());
    if (!names_.skipped.empty()) {
        QStringList skipped;
        for (const Error& error : names_.skipped) {
            skipped << ToDisplay(error.file);
        }
        names += QStringLiteral("; not read: ") + skipped.join(QStringLiteral(", "));
    }
    labelNames_->setText(names);
    labelNames_->setToolTip(names);
    ApplyFind(textFind_, listShops_);
    updateListButtons();
}

void formShop::showFileStatus() {
    ShowFileStatus(labelFile_, filePath(), doc_.dialect);
}

QString formShop::lastAction() const {
    return statusLine_->currentMessage();
}

void formShop::recordStep(Step step, std::int32_t vnum, const ShopDocument& before) {
    const QString shop = QStringLiteral("Shop %1").arg(vnum);
    const bool save = step == Step::Save;
    auto was = std::make_shared<ShopDocument>(before);
    auto is = std::make_shared<ShopDocument>(doc_);
    history_->push(
        new DocumentStep((save ? QStringLiteral("Save ") : QStringLiteral("Delete ")) + shop, vnum,
                         [this, was] { doc_ = *was; }, [this, is] { doc_ = *is; }));
    statusLine_->showMessage((save ? QStringLiteral("Saved ") : QStringLiteral("Deleted ")) + shop);
}

void formShop::Undo() {
    moveInHistory(true);
}

void formShop::Redo() {
    moveInHistory(false);
}

void formShop::moveInHistory(bool back) {
    const QString text = NextStepText(*history_, back);
    if (text.isEmpty()) {
        return;
    }
    if (!discardAsked()) {
        return;
    }
    const std::int32_t vnum = NextStepVnum(*history_, back);
    // The step puts the document it leaves into doc_; the window's write takes it from
    // there, and the window keeps the document as it is until the write is done.
    const ShopDocument now = doc_;
    TakeStep(*history_, back);
    const ShopDocument target = std::move(doc_);
    doc_ = now;
    if (!writeDocument(target)) {
        // A reload on the other program's change cleared the history and read the file:
        // only a history still there goes back to where it stood.
        if (history_->count() > 0) {
            TakeStep(*history_, !back);
            doc_ = now;
        }
        statusLine_->showMessage(
            (back ? QStringLiteral("Could not undo ") : QStringLiteral("Could not redo ")) + text);
        return;
    }
    statusLine_->showMessage((back ? QStringLiteral("Undid ") : QStringLiteral("Redid ")) + text);
    showShopAfterStep(vnum, current_);
}

void formShop::showShopAfterStep(std::int32_t vnum, int index) {
    if (doc_.size() == 0) {
        startNewShop(zone_ * 100);
        return;
    }
    const auto at = std::find_if(doc_.entries.begin(), doc_.entries.end(),
                                 [&](const Entry<ShopRecord>& e) { return e.record.vnum == vnum; });
    const int last = doc_.size() - 1;
    const int row = at != doc_.entries.end() ? static_cast<int>(at - doc_.entries.begin())
                                             : std::clamp(index, 0, last);
    LoadShop(row);
    listShops_->setCurrentRow(row);
}

void formShop::showDialect(bool choosable) {
    dialects_->select(static_cast<int>(doc_.dialect));
    frameDialect_->setEnabled(choosable);
}

void formShop::chooseDialect(Dialect dialect) {
    doc_.dialect = dialect;
    fields_->setDialect(dialect);
    showFileStatus();
    showCaption();
}

void formShop::showCaption() {
    const QString which =
        current_ >= 0 ? QString::number(doc_[current_].vnum) : QStringLiteral("new");
    setWindowTitle(QStringLiteral("%1 [%2, %3, %4]")
                       .arg(Caption, QFileInfo(filePath()).fileName(),
                            QString::fromLatin1(DialectName(doc_.dialect)), which));
}

int formShop::selectedRow() const {
    const auto selected = listShops_->selectedItems();
    return selected.size() == 1 ? listShops_->row(selected.constFirst()) : -1;
}

void formShop::updateListButtons() {
    const bool one = selectedRow() >= 0;
    buttonEdit_->setEnabled(one);
    buttonDelete_->setEnabled(one);
}

void formShop::HasChanged() {
    changed_ = true;
    buttonSave_->setEnabled(true);
}

void formShop::showFinding(const Finding& finding) {
    for (int i = 0; i < doc_.size(); ++i) {
        if (doc_[i].vnum == finding.vnum) {
            listShops_->setCurrentRow(i);
            LoadShop(i);
            return;
        }
    }
}

void formShop::LoadShop(int index) {
    if (index < 0 || index >= doc_.size()) {
        return;
    }
    current_ = index;
    fields_->clear();
    fields_->show(doc_[index]);
    changed_ = false;
    buttonSave_->setEnabled(false);
    showCaption();
}

void formShop::startNewShop(std::int32_t vnum) {
    current_ = -1;
    fields_->clear();
    fields_->show(NewShopRecord(vnum));
    changed_ = false;
    buttonSave_->setEnabled(false);
    showCaption();
}

bool formShop::discardAsked() {
    return !changed_ || AskYesNo(this, QStringLiteral("Shop Not Saved"),
                                 QStringLiteral("Changes to Shop Not Saved.\nDiscard Changes?"));
}

bool formShop::checkAccepted(const ShopRecord& shop, const QStringList& worldErrors) {
    WorldVnums world;
    world.hasMobile = [this](std::int32_t v) { return names_.mobileName(v) != nullptr; };
    world.hasObject = [this](std::int32_t v) { return names_.objectName(v) != nullptr; };
    world.hasRoom = [this](std::int32_t v) { return names_.roomName(v) != nullptr; };
    QStringList refusals;
    QStringList questions;
    for (const ShopFinding& finding : CheckShopForSave(shop, world)) {
        (finding.refuses ? refusals : questions) << ToDisplay(finding.text);
    }
    questions << worldErrors;
    if (!refusals.isEmpty()) {
        ShowMessage(this, QStringLiteral("Shop Not Saved"),
                    QStringLiteral("Shop %1 cannot be saved:\n").arg(shop.vnum) +
                        refusals.join(QLatin1Char('\n')));
        return false;
    }
    return questions.isEmpty() ||
           AskYesNo(this, QStringLiteral("Shop Check"),
                    QStringLiteral("Shop %1:\n").arg(shop.vnum) +
                        questions.join(QLatin1Char('\n')) + QStringLiteral("\nSave Anyway?"));
}

void formShop::Save() {
    if (const QString problem = fields_->invalidField(); !problem.isEmpty()) {
        ShowMessage(this, QString(), problem);
        return;
    }
    ShopRecord shop = current_ >= 0 ? doc_[current_] : NewShopRecord(0);
    fields_->store(shop);
    ShopDocument next = doc_;
    const auto found =
        std::find_if(next.entries.begin(), next.entries.end(),
                     [&](const Entry<ShopRecord>& e) { return e.record.vnum == shop.vnum; });
    Entry<ShopRecord>* match = found == next.entries.end() ? nullptr : &*found;
    if (match) {
        // A shop saved with nothing changed stays as it was read, byte for byte.
        if (!(match->record == shop)) {
            match->record = shop;
            match->edited = true;
        }
    } else {
        // After the last shop of a lower number: a file in order stays in order.
        const auto at =
            std::find_if(next.entries.begin(), next.entries.end(),
                         [&](const Entry<ShopRecord>& e) { return e.record.vnum > shop.vnum; });
        next.entries.insert(at, Entry<ShopRecord>{shop, 0, 0, true});
    }
    if (!checkAccepted(
            shop, WorldCheckErrors(globals_, ToFsPath(filePath()), FormatShops(next), shop.vnum))) {
        return;
    }
    if (match && !AskYesNo(this, QStringLiteral("Overwrite Existing Shop"),
                           QStringLiteral("Overwrite Existing Shop?"))) {
        return;
    }
    const ShopDocument before = doc_;
    if (!writeDocument(next)) {
        return;
    }
    recordStep(Step::Save, shop.vnum, before);
    const auto saved =
        std::find_if(doc_.entries.begin(), doc_.entries.end(),
                     [&](const Entry<ShopRecord>& e) { return e.record.vnum == shop.vnum; });
    current_ = saved == doc_.entries.end() ? -1 : static_cast<int>(saved - doc_.entries.begin());
    listShops_->setCurrentRow(current_);
    changed_ = false;
    buttonSave_->setEnabled(false);
    showCaption();
}

void formShop::reload() {
    if (const Status read = readZoneFile(); !read) {
        ShowReloadFailed(this, ToDisplay(FormatError(read.error())));
    }
}

bool formShop::writeDocument(const ShopDocument& next) {
    const std::string path = ToFsPath(filePath());
    if (!WriteAndReadBack(
            this, file_, path, next, [this] { reload(); }, WriteShops,
            [&path, &next](const std::string& bytes) {
                return ParseShopsIn(bytes, BareFileName(path), next.dialect);
            },
            doc_)) {
        return false;
    }
    // The file now holds its dialect.
    showDialect(false);
    fillList();
    return true;
}

void formShop::newShop() {
    if (!discardAsked()) {
        return;
    }
    std::int32_t vnum = zone_ * 100;
    for (const Entry<ShopRecord>& entry : doc_.entries) {
        vnum = std::max(vnum, entry.record.vnum + 1);
    }
    startNewShop(vnum);
    fields_->vnumField()->setFocus();
}

void formShop::editSelected() {
    const int row = selectedRow();
    // Loading the shop on the fields again drops its edits too: ask as for another.
    if (row < 0 || !discardAsked()) {
        return;
    }
    LoadShop(row);
}

void formShop::deleteSelected() {
    const int row = selectedRow();
    if (row < 0 || row >= doc_.size()) {
        return;
    }
    if (!AskYesNo(this, QStringLiteral("Confirm Delete"),
                  QStringLiteral("Really Delete This Shop?"))) {
        return;
    }
    ShopDocument next = doc_;
    next.entries.erase(next.entries.begin() + row);
    const int before = current_;
    const ShopDocument was = doc_;
    const std::int32_t vnum = doc_[row].vnum;
    if (!writeDocument(next)) {
        return;
    }
    recordStep(Step::Delete, vnum, was);
    // The fields keep what they show; the deleted shop's fields save as a new shop.
    current_ = before == row ? -1 : before > row ? before - 1 : before;
    showCaption();
}

void formShop::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    fields_->clear();
    HasChanged();
    fields_->vnumField()->setFocus();
}

void formShop::doneClicked() {
    doneWhenSaved(changed_, QStringLiteral("Shop"));
}

void formShop::cancel() {
    cancelAsking(changed_, QStringLiteral("Shop"));
}

void formShop::onFinished() {
    globals_.ChProgDir();
}

} // namespace zw

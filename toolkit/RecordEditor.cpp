/*
 * Drives a window that edits the records of one kind in one zone. A record is copied from the
 * document into a working copy and shown in the fields; Save stores the fields, puts the working
 * copy into the document and commits that as a history step. current_ is the row shown, and
 * documentSize() stands for a record not in the document yet. Delete and Renumber may also rewrite
 * other files of the world, whose earlier and later texts travel in the step so that undo and redo
 * carry them along.
 */
#include "toolkit/RecordEditor.h"

#include "core/AtomicWrite.h"
#include "core/FileRead.h"
#include "toolkit/EditorHabits.h"
#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Settings.h"
#include "toolkit/Widgets.h"
#include "worlds/checks/WorldChecks.h"
#include "worlds/references/ReferenceIndex.h"
#include "worlds/references/RemoveReferences.h"
#include "worlds/references/ServerNumbers.h"
#include "worlds/references/ZoneMove.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <memory>

namespace zw {

RecordEditor::RecordEditor(Globals& globals, SessionKind kind, bool focusVNumAfterClearAll)
    : EditingSession(globals, std::move(kind)), focusVNumAfterClearAll_(focusVNumAfterClearAll) {
    frameVNum_ = MakeFrame(this, "frameVNum", "VNum");
    // Each editor gives the VNum its number rule and the "~" rule as it needs.
    textVNum_ = MakeFixedField(frameVNum_, "textVNum");
    (new QVBoxLayout(frameVNum_))->addWidget(textVNum_);
    // A click beside the lines, which leaves none selected, takes Save away as well.
    connect(listSelect_, &QListWidget::clicked, this, [this] {
        if (selectedRow() < 0) {
            buttonSave_->setEnabled(false);
        }
    });
    // globals_.showReferences is a callback that may be unset; the button is then hidden, and
    // showReferences() does nothing.
    buttonReferences_->setVisible(globals_.showReferences && namedKind());
    buttonRenumber_->setVisible(namedKind().has_value());
}

// Finds the kind by its file extension. Without a value there is no Renumber or References, and
// Delete does not search the world for uses of the record.
std::optional<WorldKind> RecordEditor::namedKind() const {
    for (const WorldKindInfo& info : WorldKinds) {
        if (kind_.extension == QLatin1String(info.extension)) {
            // Other records name rooms, mobiles, objects, triggers and quests by number.
            if (info.kind == WorldKind::Zones || info.kind == WorldKind::Shops) {
                return std::nullopt;
            }
            return info.kind;
        }
    }
    return std::nullopt;
}

// Steps up one level when the file lies in a kind's own folder: with "wld" as such a folder,
// "world/wld/30.wld" gives "world". A file in any other folder gives that folder itself.
std::string RecordEditor::WorldFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    for (const WorldKindInfo& info : WorldKinds) {
        if (folder.filename() == info.folder) {
            return folder.parent_path().string();
        }
    }
    return folder.string();
}

// `own` is the whole new text of this editor's file, while `others` holds the texts before and
// after of the rest. The others are written directly and this file through commit(), so the whole
// change becomes one step in this file's history. The callers refuse files open in another window
// before they get here.
bool RecordEditor::commitAcrossFiles(const std::string& own,
                                     const std::shared_ptr<std::vector<OtherFile>>& others,
                                     const QString& caption, const QString& stepText,
                                     const QString& done, std::int32_t vnum) {
    // The other files first: when one cannot be written, those written are put back.
    const auto writeOthers = [others](bool after) {
        for (const OtherFile& other : *others) {
            if (!WriteFileAtomically(other.path, after ? other.after : other.before)) {
                return false;
            }
        }
        return true;
    };
    if (!writeOthers(true)) {
        // Goes through the files in the same order and stops at the same one if it still fails.
        // With the second of three refused, the first is put back and the third was never touched.
        writeOthers(false);
        ShowMessage(this, caption,
                    QStringLiteral("Nothing was changed: a file of the world could not be "
                                   "written."));
        return false;
    }
    // The new text is parsed into the document here; if it does not read, the other files go back
    // to what they held.
    Result<HistoryStep> replaced = replaceDocument(own);
    if (!replaced) {
        writeOthers(false);
        ShowMessage(this, caption, ToDisplay(FormatError(replaced.error())));
        return false;
    }
    HistoryStep step = std::move(replaced.value());
    step.text = stepText;
    step.vnum = vnum;
    // The inner undo is copied into the closure first. Calling step.undo from inside would make
    // the new function call itself.
    step.undo = [undo = step.undo, writeOthers] {
        writeOthers(false);
        undo();
    };
    step.redo = [redo = step.redo, writeOthers] {
        writeOthers(true);
        redo();
    };
    if (!commit(std::move(step), done, [writeOthers] { writeOthers(false); })) {
        return false;
    }
    globals_.documents->checkDisk();
    return true;
}

// Takes out the record and the numbers that name it as one step. The plan covers the references;
// the record itself is removed from this file's text afterwards. Nothing is written until every
// file in the plan has been looked at.
void RecordEditor::deleteWithReferences(const World& world, WorldKind kind, std::int32_t vnum) {
    const QString caption = QStringLiteral("Confirm Delete");
    const Result<ZoneMovePlan> plan = PlanRemoveReferences(world, kind, vnum);
    if (!plan) {
        ShowMessage(this, caption, ToDisplay(plan.error().message));
        return;
    }
    const std::string path = openFile()->path();
    auto others = std::make_shared<std::vector<OtherFile>>();
    // The base for when the plan does not list this file; if it does, the plan's text takes its
    // place below.
    const Result<std::string> ownText = ReadWholeFile(path);
    if (!ownText) {
        ShowMessage(this, caption, ToDisplay(FormatError(ownText.error())));
        return;
    }
    std::string own = ownText.value();
    for (const FileChange& change : plan.value().files) {
        // Compared by key, since the plan may spell the same path differently from the open file.
        if (DocumentManager::Key(change.path) == DocumentManager::Key(path)) {
            own = change.after;
        } else if (globals_.documents->find(change.path)) {
            ShowMessage(this, caption,
                        QStringLiteral("%1 names %2 and is open in another window: close it "
                                       "first.")
                            .arg(ToDisplay(change.name), recordName(vnum)));
            return;
        } else {
            others->push_back({change.path, change.before, change.after});
        }
    }
    // Comes after the loop, so the record is cut from the text that has its references removed
    // already.
    own = WithoutRecord(kind, own, vnum);
    if (commitAcrossFiles(
            own, others, caption,
            QStringLiteral("Delete ") + recordName(vnum) + QStringLiteral(" and what names it"),
            QStringLiteral("Deleted ") + recordName(vnum) + QStringLiteral(" and what named it"),
            vnum)) {
        forgetChanges();
        // The deleted number cannot be looked up any more; without a step and with false, the
        // first record is shown, or an empty one if none is left.
        showAfterStep(nullptr, false);
    }
}

// Gathers all it needs before it writes: a saved record without open edits, a new number, a plan
// for the world, no other affected file open, and the builder's consent. Leaving at any of these
// points changes nothing.
void RecordEditor::renumber() {
    const std::optional<WorldKind> kind = namedKind();
    const QString caption = QStringLiteral("Renumber");
    // A current_ at documentSize() is a record not saved yet, which has no number in the file to
    // change.
    if (!kind || !openFile() || current_ >= documentSize()) {
        ShowMessage(this, caption,
                    QStringLiteral("Only a saved %1 is renumbered.").arg(kind_.word));
        return;
    }
    const std::int32_t from = vnumAt(current_);
    // The record is renumbered as saved: edits on the window would be lost by it.
    if (isChanged()) {
        ShowMessage(this, caption,
                    QStringLiteral("Save or Cancel the changes to %1 first: Renumber gives the "
                                   "saved %2 its new number.")
                        .arg(recordName(from), kind_.word));
        return;
    }
    const std::optional<QString> answer =
        AskText(this, caption, QStringLiteral("The new number of %1:").arg(recordName(from)),
                QString::number(from));
    if (!answer) {
        return;
    }
    bool typed = false;
    // typed stays false for empty text, letters and numbers too large for an int; these and the
    // record's present number are refused with one message.
    const std::int32_t to = answer->trimmed().toInt(&typed);
    if (!typed || to == from) {
        ShowMessage(this, caption,
                    QStringLiteral("\"%1\" is no other number for %2: it keeps its number.")
                        .arg(answer->trimmed(), recordName(from)));
        return;
    }
    const std::string path = openFile()->path();
    const Result<World> world = ReadWorld(WorldFolderOf(path));
    // A world that cannot be read is turned into a failed plan, so the branch below reports both
    // kinds of error.
    Result<ZoneMovePlan> plan =
        world ? PlanRenumber(world.value(), *kind, from, to) : Result<ZoneMovePlan>(world.error());
    if (!plan) {
        ShowMessage(this, caption, ToDisplay(plan.error().message));
        return;
    }
    auto others = std::make_shared<std::vector<OtherFile>>();
    // Will point into the plan, which therefore has to stay alive and unchanged until the commit
    // below.
    const std::string* own = nullptr;
    int numbers = 0;
    for (const FileChange& change : plan.value().files) {
        // Counts the rewritten numbers over all files, this one included, for the question to the
        // builder.
        numbers += static_cast<int>(change.numbers.size());
        if (DocumentManager::Key(change.path) == DocumentManager::Key(path)) {
            own = &change.after;
        } else if (globals_.documents->find(change.path)) {
            ShowMessage(this, caption,
                        QStringLiteral("%1 names %2 and is open in another window: close it "
                                       "first.")
                            .arg(ToDisplay(change.name), recordName(from)));
            return;
        } else {
            others->push_back({change.path, change.before, change.after});
        }
    }
    // Without a new text for this editor's own file there is nothing to commit as its step.
    if (own == nullptr) {
        return;
    }
    // The builder's own server, as Boot in Server keeps it, may name the record in its
    // code: the place to change it there too is said before anything is written.
    QString inServer;
    const QString server = QSettings(SettingsPath(), QSettings::IniFormat)
                               .value(QStringLiteral("boot/serverFolder"))
                               .toString();
    if (server.isEmpty()) {
        inServer = QStringLiteral("\nThe server's own code was not looked into: no server "
                                  "folder is known (Tools > Boot in Server asks for it).");
    } else {
        if (const Result<std::vector<ServerNumber>> named = ReadServerNumbers(ToFsPath(server))) {
            for (const ServerNumber& number : named.value()) {
                if (number.kind == *kind && number.vnum == from) {
                    inServer += QStringLiteral("\nThe server's code names it too; change it "
                                               "there: ") +
                                ToDisplay(FormatServerNumber(number));
                }
            }
        }
    }
    // The server lines are joined on after the arg() calls, so a percent sign in one of them is
    // not taken for a placeholder.
    if (!AskYesNo(this, caption,
                  QStringLiteral("Renumber %1 to %2?\n%3 numbers in %4 files are rewritten.")
                          .arg(recordName(from))
                          .arg(to)
                          .arg(numbers)
                          .arg(plan.value().files.size()) +
                      inServer)) {
        return;
    }
    if (!commitAcrossFiles(*own, others, caption,
                           QStringLiteral("Renumber ") + recordName(from) + QStringLiteral(" to ") +
                               QString::number(to),
                           QStringLiteral("Renumbered ") + recordName(from) +
                               QStringLiteral(" to ") + QString::number(to),
                           to)) {
        return;
    }
    forgetChanges();
    // Looks the record up by its new number, as its row may differ from the one it had before.
    for (int i = 0; i < documentSize(); ++i) {
        if (vnumAt(i) == to) {
            LoadRecord(i);
            break;
        }
    }
}

void RecordEditor::showReferences() {
    const std::optional<WorldKind> kind = namedKind();
    if (!kind || !globals_.showReferences) {
        return;
    }
    // A record in the document is looked up by its saved number, even if the field has been
    // edited; a new one has just the number typed.
    const std::int32_t vnum = current_ < documentSize() ? vnumAt(current_) : vnumField();
    globals_.showReferences(openFile() ? openFile()->path() : zonePath(zoneNumber()), *kind, vnum);
}

QString RecordEditor::recordName(std::int32_t vnum) const {
    return kind_.word + QLatin1Char(' ') + QString::number(vnum);
}

// QString::arg fills the lowest numbered placeholder, so the kind's word takes %1 and a caller's
// own values follow from %2 on.
QString RecordEditor::title(const QString& what) const {
    return what.arg(kind_.word);
}

QString RecordEditor::zoneFull() const {
    return title(QStringLiteral("Zone Already Contains %2 %1s")).arg(span_.size() - 1);
}

ZoneSpan RecordEditor::recordSpan(int zone) const {
    return FindZoneSpan(ToFsPath(globals_.worldDir), zone);
}

// Opens the zone's file, or sets up a new document when `fresh`, and attaches it to this window.
// An error returns before attach(), and callers must not go on to touch current_ or the fields
// then.
Status RecordEditor::open(int zone, bool fresh) {
    aimAt(zone);
    span_ = recordSpan(zone);
    Result<std::shared_ptr<OpenFile>> opened = openDocument(zonePath(zone), zone, fresh);
    if (!opened) {
        return opened.error();
    }
    if (fresh) {
        FileOnDisk& disk = opened.value()->disk();
        // Decides what the first write does if the file exists already: with the disk state
        // forgotten, OpenFile::write asks before replacing it; with the present state taken as
        // known, it writes without that question.
        if (asksBeforeReplacing()) {
            disk.forget();
        } else {
            disk.take(zonePath(zone));
        }
    }
    attach(zone, opened.value());
    return Done{};
}

void RecordEditor::NewFile(int zone) {
    if (const Status made = open(zone, true); !made) {
        return;
    }
    current_ = 0;
    newWorking();
    ClearAll();
    // Two zeros are appended as text, so zone 30 starts at 3000.
    textVNum_->setText(QString::number(zone) + QStringLiteral("00"));
    applyNewFileDefaults();
    // Comes last, so that filling in the defaults does not count as an unsaved edit.
    forgetChanges();
}

Status RecordEditor::LoadFile(int zone) {
    if (Status read = open(zone, false); !read) {
        return read;
    }
    current_ = documentSize() - 1;
    fitListToNames();
    afterLoad();
    return Done{};
}

// Shows the row counted from 0 beside the last possible row: row 4 of a zone with 100 numbers
// reads "[4/99]".
void RecordEditor::showCaption() {
    setWindowTitle(
        QStringLiteral("%1 [%2/%3]").arg(kind_.designCaption).arg(current_).arg(span_.size() - 1));
}

// The working copy is set first, then the fields are cleared and filled from it, and the changed
// mark is dropped at the end because filling the fields may set it. It does not ask about unsaved
// edits: callers do that with discardAsked() where edits could be lost.
void RecordEditor::LoadRecord(int index) {
    current_ = index;
    // An empty file shows a record in its reset state.
    if (index >= 0 && index < documentSize()) {
        copyToWorking(index);
    } else {
        newWorking();
    }
    ClearAll();
    fillFields();
    showCaption();
    followSelection(index);
    clearChanged();
}

// Stores the fields first, so that the text includes what was typed last. Index -1 marks a record
// not in the document.
std::optional<WorkingCopy> RecordEditor::workingCopy() {
    storeFields();
    return WorkingCopy{vnumField(), current_ < documentSize() ? current_ : -1, workingText()};
}

// Looks the row up by number rather than by the old index, since rows may have shifted. A copy
// with index -1, or whose number is gone, comes back as a new record at documentSize().
bool RecordEditor::restoreWorkingCopy(const WorkingCopy& copy) {
    int index = documentSize();
    for (int i = 0; i < documentSize() && copy.index >= 0; ++i) {
        if (vnumAt(i) == copy.vnum) {
            index = i;
            break;
        }
    }
    LoadRecord(index);
    // LoadRecord has set the row, selection and caption; the kept text now replaces the working
    // copy, so the fields have to be filled again and marked as changed.
    if (!readWorking(copy.text)) {
        return false;
    }
    ClearAll();
    fillFields();
    showCaption();
    HasChanged();
    return true;
}

void RecordEditor::showFinding(const Finding& finding) {
    // A finding without a valid row falls back to the first record.
    const int record = finding.record >= 0 && finding.record < documentSize() ? finding.record : 0;
    LoadRecord(record);
    selectLine(record);
}

// Gives 0 for a field that holds no number, so Save calls invalidField() before it relies on this.
std::int32_t RecordEditor::vnumField() const {
    return static_cast<std::int32_t>(FieldNumber(textVNum_).value_or(0));
}

QString RecordEditor::invalidField() const {
    const auto vnum = FieldNumber(textVNum_);
    // The range is checked before vnumField() narrows the number: 2147483648 would become
    // -2147483648 in 32 bits.
    if (!vnum || *vnum < INT32_MIN || *vnum > INT32_MAX) {
        return QStringLiteral("VNum must be a whole number.");
    }
    return {};
}

void RecordEditor::selectionChanged() {
    EditingSession::selectionChanged();
}

// Prepares a record in the window only. With current_ at documentSize() it belongs to no row, and
// the document does not grow until Save.
void RecordEditor::newItem() {
    if (!discardAsked()) {
        return;
    }
    if (documentSize() >= span_.size()) {
        ShowMessage(this, QString(), zoneFull());
        return;
    }
    current_ = documentSize();
    newWorking();
    ClearAll();
    // Only the zone's number is filled in, such as 30, and the focus goes there for the builder to
    // type the rest.
    textVNum_->setText(QString::number(zoneNumber()));
    applyNewDefaults();
    textVNum_->setFocus();
    forgetChanges();
}

// Makes the change in the document first and asks afterwards, because the world checks need the
// file's text with the record in it. A "no" undoes the step and restores the working copy; a "yes"
// commits it, which writes the file.
void RecordEditor::Save() {
    buttonEdit_->setEnabled(false);
    buttonDelete_->setEnabled(false);
    if (const QString problem = invalidField(); !problem.isEmpty()) {
        ShowMessage(this, QString(), problem);
        return;
    }
    const std::int32_t vnum = vnumField();
    // The number in the field decides the target, not the row shown. A loaded 3001 saved as 3005
    // overwrites an existing 3005, or is inserted as a new record beside 3001.
    int match = -1;
    for (int i = 0; i < documentSize() && match < 0; ++i) {
        if (vnumAt(i) == vnum) {
            match = i;
        }
    }
    // Only an insertion needs room; overwriting works in a full zone too.
    if (match < 0 && documentSize() >= span_.size()) {
        ShowMessage(this, QString(), zoneFull());
        return;
    }

    // Taken before storeFields() changes the working copy, so a Save that does not go through can
    // put it back.
    const auto restoreWorking = keepWorking();
    storeFields();
    const int target = match >= 0 ? match : insertPosition(vnum);
    HistoryStep step = commitWorking(target, match < 0);
    // One question for all that the Save would break: the zone's span of a new number,
    // and what the world checks would call an error that the world does not have yet.
    QStringList problems;
    if (match < 0 && !span_.holds(vnum)) {
        // Vnum 3105 in zone 30 with a span of 3000 to 3099 reads "Room 3105 lies outside zone 30,
        // which holds 3000 to 3099."
        problems << title(QStringLiteral("%1 %2 lies outside zone %3, which holds %4 to %5."))
                        .arg(vnum)
                        .arg(zoneNumber())
                        .arg(span_.bottom)
                        .arg(span_.top);
    }
    problems << WorldCheckErrors(globals_, ToFsPath(filePath()), formatDocument(), vnum);
    // The editor's own checks come first: they may stop the Save, or ask themselves.
    bool go = saveAccepted(problems);
    // At most one of these two boxes appears. An overwrite always asks, with any problems listed
    // above the question; a new number asks only when there are problems.
    if (go && match >= 0) {
        problems << title(QStringLiteral("Overwrite Existing %1?"));
        go = AskYesNo(this, title(QStringLiteral("Overwrite Existing %1")),
                      problems.join(QLatin1Char('\n')));
    } else if (go && !problems.isEmpty()) {
        go = AskYesNo(this,
                      title(span_.holds(vnum) ? QStringLiteral("%1 Breaks the World")
                                              : QStringLiteral("%1 Outside the Zone")),
                      problems.join(QLatin1Char('\n')) + QStringLiteral("\nSave It Anyway?"));
    }
    if (!go) {
        step.undo();
        restoreWorking();
        return;
    }
    step.text = QStringLiteral("Save ") + recordName(vnum);
    // Not written: the document is as it was, and the working copy too.
    if (!commit(std::move(step), QStringLiteral("Saved ") + recordName(vnum), restoreWorking)) {
        return;
    }
    // Moved only after the write, so a failed Save leaves the window on the row it had.
    current_ = target;
    forgetTyping();
    textVNum_->setFocus();
    forgetChanges();
    afterSave();
}

void RecordEditor::editSelected() {
    // The row is checked first, so no question about unsaved edits comes up when nothing is
    // selected.
    if (const int row = selectedRow(); row >= 0 && discardAsked()) {
        LoadRecord(row);
    }
}

// Chooses the question by what the world holds: a record that others name gets the three-way box,
// any other a plain Yes/No. If the world cannot be read, the list of uses stays empty and the
// plain question is asked.
void RecordEditor::deleteSelected() {
    const int row = selectedRow();
    if (row < 0 || row >= documentSize()) {
        return;
    }
    // A record other records name: Delete asks with what names it, and may take those
    // references away with it.
    if (const std::optional<WorldKind> kind = namedKind(); kind && openFile()) {
        const std::int32_t vnum = vnumAt(row);
        const Result<World> world = ReadWorld(WorldFolderOf(openFile()->path()));
        std::vector<NumberUse> named;
        if (world) {
            for (const Reference& reference : IndexReferences(world.value()).find(*kind, vnum)) {
                // What the record itself holds goes with it.
                const WorldKind fileKind =
                    world.value().files[static_cast<std::size_t>(reference.file)].kind;
                // Both kind and number have to match. An exit of room 3001 to itself is left out,
                // but object 3001 naming room 3001 still counts, since it stays behind after the
                // delete.
                if (!(fileKind == *kind && reference.use.owner == vnum)) {
                    named.push_back(reference.use);
                }
            }
        }
        if (!named.empty()) {
            const MessageAnswer answer = AskDeleteOrRemoveReferences(
                this, QStringLiteral("Confirm Delete"),
                ToDisplay(ReferenceSummary(*kind, vnum, named)) +
                    QStringLiteral(".\nDelete it, or delete it and remove the references?"));
            // Cancel matches neither branch and leaves through the return below, with nothing
            // changed.
            if (answer == MessageAnswer::RemoveReferences) {
                deleteWithReferences(world.value(), *kind, vnum);
            } else if (answer == MessageAnswer::Yes) {
                deleteRow(row);
            }
            return;
        }
    }
    if (!AskYesNo(this, QStringLiteral("Confirm Delete"),
                  title(QStringLiteral("Really Delete This %1?")))) {
        return;
    }
    deleteRow(row);
}

// Removes the row from the document and commits that as a step; the callers have asked already.
void RecordEditor::deleteRow(int row) {
    buttonEdit_->setEnabled(false);
    buttonDelete_->setEnabled(false);
    const int currentBefore = current_;
    HistoryStep step = removeRecord(row);
    // Read before the step is moved into commit(), as both texts need it.
    const std::int32_t vnum = step.vnum;
    step.text = QStringLiteral("Delete ") + recordName(vnum);
    if (!commit(std::move(step), QStringLiteral("Deleted ") + recordName(vnum))) {
        // The record is back in the document, so the window's row has to be the one it was.
        current_ = currentBefore;
        return;
    }
    // No row is current after a delete. What the window still shows counts as a record not in the
    // document, which renumber() refuses.
    current_ = documentSize();
}

void RecordEditor::showAfterStep(const HistoryStep* step, bool back) {
    // The window shows the record the step concerned, where it still is; after the file
    // was read again, the first record, or (read again on its own) the record it showed,
    // where the file still holds it.
    const std::int32_t shown = step ? step->vnum : vnumField();
    if (!step) {
        current_ = 0;
    }
    // Without a step, `back` says whether to look for the record shown before; false skips the
    // search and stays at row 0.
    for (int i = 0; i < documentSize() && (step || back); ++i) {
        if (vnumAt(i) == shown) {
            current_ = i;
            break;
        }
    }
    if (documentSize() > 0) {
        // When the number is gone, current_ may lie past the end: after undoing an added record,
        // row 5 with 5 records left becomes row 4.
        LoadRecord(std::clamp(current_, 0, documentSize() - 1));
    } else {
        current_ = 0;
        newWorking();
        ClearAll();
        forgetChanges();
    }
}

void RecordEditor::clearAllAsked() {
    if (!AskConfirmClear(this)) {
        return;
    }
    // Clears the window alone; the saved record keeps its contents until a Save.
    ClearAll();
    if (focusVNumAfterClearAll_) {
        textVNum_->setFocus();
    }
}

} // namespace zw

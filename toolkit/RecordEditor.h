#pragma once

#include "core/Document.h"
#include "core/FileError.h"
#include "core/Result.h"
#include "core/ZoneSpan.h"
#include "toolkit/EditingSession.h"
#include "toolkit/Globals.h"
#include "worlds/checks/World.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QGroupBox;
class QLineEdit;

namespace zw {

// The record editor workflow shared by the room, mobile and object editors, on the
// editing session: the record list, the caption counter, New, Save with its questions,
// Edit and double-click, Delete, Clear All, Done and Cancel. The window edits a working
// copy of one record, which its dialogs edit too; Save commits the copy to the file's
// document and writes the file, Cancel drops it. An editor adds its fields through the
// hooks below; DocumentEditor binds the hooks that concern the document.
class RecordEditor : public EditingSession {
    Q_OBJECT
public:
    RecordEditor(Globals& globals, SessionKind kind, bool focusVNumAfterClearAll = true);

    // A new file of `zone`: nothing is read; the first Save creates the file.
    void NewFile(int zone) override;
    // Opens the zone's file of the world directory (the one the program has open already,
    // or the file read) and fills the list. On an error nothing is open and the error is
    // returned.
    Status LoadFile(int zone) override;
    // Shows the record at `index` on the window; where a line of the list is selected,
    // the selection moves to it.
    void LoadRecord(int index);
    // Shows the record the finding is about (the first when it names none of the file).
    void showFinding(const Finding& finding) override;
    void showStart() override { LoadRecord(0); }
    // The Save command.
    void Save() override;
    // Clears every field of the window (the editor's own rules); the document is untouched.
    virtual void ClearAll() = 0;
    // Shows the recovered working copy on the window as unsaved edits: over the record of
    // its number where the file holds it (it was being edited), else as a new record.
    bool restoreWorkingCopy(const WorkingCopy& copy) override;

    int recordCount() const { return documentSize(); }
    // The record on the window: an index of the document, or recordCount() for a record
    // not yet saved.
    int currentIndex() const { return current_; }
    const ZoneSpan& span() const { return span_; }

protected:
    QGroupBox* frameVNum_;
    QLineEdit* textVNum_;

    // Fills the fields from the working copy (the window has just been cleared).
    virtual void fillFields() = 0;
    // Sets the defaults a New record starts with (after ClearAll and the VNum).
    virtual void applyNewDefaults() {}
    // Sets the defaults the first record of a new file starts with (after ClearAll and
    // the VNum), before the changed flag is cleared.
    virtual void applyNewFileDefaults() {}
    // A message naming the field that cannot be stored, or an empty text.
    virtual QString invalidField() const;
    // Stores the fields into the working copy.
    virtual void storeFields() = 0;
    // Runs once a file has been opened; an editor may tell the builder about the file here.
    virtual void afterLoad() {}
    // The numbers the records of the file of `zone` may take: the zone's span (FindZoneSpan).
    // A Save asks before it gives a record a number outside it, and a file holds no more
    // records than it has numbers.
    virtual ZoneSpan recordSpan(int zone) const;
    // Before the Save's question, with the fields stored into the document: `problems` are
    // what the Save would break (a new number outside the zone, the world checks' errors).
    // An editor with checks of its own may stop the Save here (false, having said why), or
    // ask about the problems itself and empty them; the Save then asks only whether to
    // overwrite the record of the number.
    virtual bool saveAccepted(QStringList&) { return true; }
    // Runs once a Save has written the file; currentIndex() is the record saved.
    virtual void afterSave() {}
    // Whether the first Save of a new file asks before it replaces a file of that name on
    // disk ("Replace Existing File"). An editor whose New already took the file dialog's
    // answer to that question says no: the first Save replaces the file unless another
    // program changes it in the meantime.
    virtual bool asksBeforeReplacing() const { return true; }
    // Shows the caption: the editor's name, where the record on the window stands and how
    // many records the zone has room for ("Room Editor [3/99]").
    virtual void showCaption();

    // The document.
    // Opens the file at `path`, read or shared (`fresh`: a new, empty file instead).
    virtual Result<std::shared_ptr<OpenFile>> openDocument(const std::string& path, int zone,
                                                           bool fresh) = 0;
    virtual int documentSize() const = 0;
    virtual std::int32_t vnumAt(int index) const = 0;
    // The working copy: a copy of record `index`, or a new record.
    virtual void copyToWorking(int index) = 0;
    virtual void newWorking() = 0;
    // Commits the working copy into record `index`, or inserts it at `index` (a new
    // record), and gives the step that takes it back and makes it again.
    virtual HistoryStep commitWorking(int index, bool insert) = 0;
    // Removes record `index`, giving the step.
    virtual HistoryStep removeRecord(int index) = 0;
    // Where a new record of `vnum` goes to keep the file in vnum order.
    virtual int insertPosition(std::int32_t vnum) const = 0;
    // The text of the document as it would be written (for the Save's world checks).
    Result<std::string> formatDocument() const { return openFile()->format(); }
    // A copy of the working copy that the returned function puts back.
    virtual std::function<void()> keepWorking() = 0;
    // The working copy as the text of one record, and read back from it (false when the
    // text is not one record of the file's dialect).
    virtual std::string workingText() const = 0;
    virtual bool readWorking(std::string_view text) = 0;
    std::optional<WorkingCopy> workingCopy() override;

    // The VNum the field holds (checked by invalidField()).
    std::int32_t vnumField() const;

    // Opens a dialog of the working copy, made of the globals and `editor` (this editor).
    template <typename Dialog, typename Editor> void openRecordDialog(Editor& editor) {
        auto dialog = std::make_unique<Dialog>(globals_, editor);
        dialog->SetupForm(currentIndex());
        openChild(std::move(dialog));
    }

    int itemCount() const override { return documentSize(); }
    void showAfterStep(const HistoryStep* step, bool back) override;
    void selectionChanged() override;
    void deleteSelected() override;
    void newItem() override;
    void editSelected() override;
    void clearAllAsked() override;
    // Shows what names the record on the window: the one of the VNum field.
    void showReferences() override;
    // Gives the record on the window, as saved, the number typed in VNum: in its file and
    // in every file of its world that names it, one step of this file's history (its
    // undo and redo write the other files back and forth too).
    void renumber() override;
    // Puts the document's records and head as `text` reads, giving the step that takes
    // the document back and makes it again; the error when the text does not read.
    virtual Result<HistoryStep> replaceDocument(const std::string& text) = 0;

private:
    // A file of the world a change across files writes besides the editor's own.
    struct OtherFile {
        std::string path;
        std::string before;
        std::string after;
    };
    // The world folder of a file: its folder, or the one above a kind's folder.
    static std::string WorldFolderOf(const std::string& path);
    // Writes `others` and puts `own` as the editor's document, one step of its history
    // (`stepText`) whose undo and redo write the other files back and forth; false
    // (everything put back, having said why) when a file could not be written.
    bool commitAcrossFiles(const std::string& own,
                           const std::shared_ptr<std::vector<OtherFile>>& others,
                           const QString& caption, const QString& stepText, const QString& done,
                           std::int32_t vnum);
    // Deletes record `vnum` with what names it (Delete's Remove References).
    void deleteWithReferences(const World& world, WorldKind kind, std::int32_t vnum);
    // Deletes record `row`, asked already.
    void deleteRow(int row);
    // The kind of record the editor edits, when other records name that kind.
    std::optional<WorldKind> namedKind() const;
    // Opens the file of `zone`: read (or shared), or a new one.
    Status open(int zone, bool fresh);
    QString recordName(std::int32_t vnum) const;
    QString title(const QString& what) const;
    QString zoneFull() const;

    const bool focusVNumAfterClearAll_;
    int current_ = 0;
    ZoneSpan span_;
};

// The document hooks of RecordEditor for one kind of record.
template <typename Record> class DocumentEditor : public RecordEditor {
public:
    using File = OpenDocument<Document<Record>>;

    DocumentEditor(Globals& globals, SessionKind kind, const RecordKind<Record>& file,
                   bool focusVNumAfterClearAll = true)
        : RecordEditor(globals, std::move(kind), focusVNumAfterClearAll), file_(file) {}

    // The record on the window, which the dialogs edit.
    Record& working() { return working_; }
    const Record& working() const { return working_; }
    // The document of the open file (an empty one before a file is open).
    const Document<Record>& document() const {
        static const Document<Record> none;
        return shared_ ? shared_->document() : none;
    }
    // The open file, shared with every window that shows it.
    const std::shared_ptr<File>& sharedDocument() const { return shared_; }
    // Record `index` as the document holds it.
    Record& storedRecord(int index) { return entries()[static_cast<std::size_t>(index)].record; }
    // Record `index` as the window sees it: the working copy when it is the record on the
    // window, otherwise the document's.
    Record& recordAt(int index) { return index == currentIndex() ? working_ : storedRecord(index); }

protected:
    const RecordKind<Record>& file_;
    Record working_{};

    const Record& record(int index) const { return document()[index]; }

    Result<std::shared_ptr<OpenFile>> openDocument(const std::string& path, int zone,
                                                   bool fresh) override {
        zoneOfFile_ = zone;
        const auto make = [this, zone](const std::string& at) { return makeFile(at, zone); };
        if (fresh) {
            shared_ = make(path);
            globals_.documents->add(shared_);
            return std::shared_ptr<OpenFile>(shared_);
        }
        Result<std::shared_ptr<File>> opened = openShared<File>(path, make);
        if (!opened) {
            return opened.error();
        }
        shared_ = opened.value();
        return std::shared_ptr<OpenFile>(shared_);
    }
    // Another file of the editor's kind, of `zone`: the one the program has open already,
    // or the file read and registered.
    Result<std::shared_ptr<File>> openOtherFile(const std::string& path, int zone) {
        return openShared<File>(path,
                                [this, zone](const std::string& at) { return makeFile(at, zone); });
    }
    int documentSize() const override { return shared_ ? document().size() : 0; }
    std::int32_t vnumAt(int index) const override { return file_.vnum(document()[index]); }
    void copyToWorking(int index) override { working_ = document()[index]; }
    void newWorking() override { working_ = Record{}; }
    HistoryStep commitWorking(int index, bool insert) override {
        // The steps live in the file's history: they reach the records through the file.
        File* f = shared_.get();
        auto& list = entries();
        HistoryStep step;
        step.vnum = file_.vnum(working_);
        step.row = index;
        if (insert) {
            Entry<Record> made{working_, 0, 0, true};
            step.bytes = sizeOf(made);
            list.insert(list.begin() + index, made);
            step.undo = [f, index] { Erase(f, index); };
            step.redo = [f, index, made] { Insert(f, index, made); };
            return step;
        }
        Entry<Record>& entry = list[static_cast<std::size_t>(index)];
        step.rowBefore = index;
        const Entry<Record> before = entry;
        // A record saved with nothing changed stays as it was read, byte for byte.
        if (!(entry.record == working_)) {
            entry.record = working_;
            entry.edited = true;
        }
        const Entry<Record> after = entry;
        step.bytes = sizeOf(before) + sizeOf(after);
        step.undo = [f, index, before] { Put(f, index, before); };
        step.redo = [f, index, after] { Put(f, index, after); };
        return step;
    }
    // Puts `record` in place of record `index` of `file` (this editor's or another file
    // of its kind), giving the step that takes it back and makes it again.
    HistoryStep putRecord(File* file, int index, const Record& record) {
        Entry<Record>& entry = file->document().entries[static_cast<std::size_t>(index)];
        HistoryStep step;
        step.vnum = file_.vnum(record);
        step.row = index;
        step.rowBefore = index;
        const Entry<Record> before = entry;
        if (!(entry.record == record)) {
            entry.record = record;
            entry.edited = true;
        }
        const Entry<Record> after = entry;
        step.bytes = sizeOf(before) + sizeOf(after);
        step.undo = [file, index, before] { Put(file, index, before); };
        step.redo = [file, index, after] { Put(file, index, after); };
        return step;
    }
    HistoryStep removeRecord(int index) override {
        File* f = shared_.get();
        auto& list = entries();
        HistoryStep step;
        const Entry<Record> removed = list[static_cast<std::size_t>(index)];
        step.vnum = file_.vnum(removed.record);
        step.rowBefore = index;
        step.bytes = sizeOf(removed);
        list.erase(list.begin() + index);
        step.undo = [f, index, removed] { Insert(f, index, removed); };
        step.redo = [f, index] { Erase(f, index); };
        return step;
    }
    int insertPosition(std::int32_t vnum) const override {
        return InsertPosition(document(), vnum);
    }
    std::function<void()> keepWorking() override {
        auto copy = std::make_shared<Record>(working_);
        return [this, copy] { working_ = *copy; };
    }
    std::string workingText() const override {
        return FormatRecord(file_, working_, zoneOfFile_, LineEnd::LF, document().dialect);
    }
    bool readWorking(std::string_view text) override {
        const Dialect dialect = document().dialect;
        const Result<Document<Record>> read =
            file_.parseIn(FileAround(file_, text, dialect), "", dialect);
        if (!read || read.value().size() != 1) {
            return false;
        }
        working_ = read.value()[0];
        return true;
    }
    Result<HistoryStep> replaceDocument(const std::string& text) override {
        Result<Document<Record>> parsed = file_.parse(text, BareFileName(shared_->path()));
        if (!parsed) {
            return parsed.error();
        }
        File* f = shared_.get();
        auto before = std::make_shared<const Document<Record>>(f->document());
        auto after = std::make_shared<const Document<Record>>(std::move(parsed.value()));
        f->document() = *after;
        HistoryStep step;
        step.bytes = 2 * text.size();
        step.undo = [f, before] { f->document() = *before; };
        step.redo = [f, after] { f->document() = *after; };
        return step;
    }
    void onFinished() override {
        RecordEditor::onFinished();
        shared_.reset();
    }
    // The dialect of a new file, chosen before its first Save.
    void setDocumentDialect(Dialect dialect) {
        shared_->document().dialect = dialect;
        showFileStatus();
    }

private:
    std::shared_ptr<File> makeFile(const std::string& path, int zone) const {
        const RecordKind<Record>& kind = file_;
        return std::make_shared<File>(
            path, kind_.word,
            [&kind](std::string_view data, const std::string& name) {
                return kind.parse(data, name);
            },
            [&kind, zone](const Document<Record>& document) {
                return FormatDocument(kind, document, zone);
            });
    }
    std::vector<Entry<Record>>& entries() { return shared_->document().entries; }
    static void Insert(File* file, int index, const Entry<Record>& entry) {
        auto& list = file->document().entries;
        list.insert(list.begin() + index, entry);
    }
    static void Erase(File* file, int index) {
        auto& list = file->document().entries;
        list.erase(list.begin() + index);
    }
    static void Put(File* file, int index, const Entry<Record>& entry) {
        file->document().entries[static_cast<std::size_t>(index)] = entry;
    }
    // About what a kept record takes: its text as written.
    std::size_t sizeOf(const Entry<Record>& entry) const {
        return sizeof(entry) +
               FormatRecord(file_, entry.record, zoneOfFile_, LineEnd::LF, document().dialect)
                   .size();
    }

    std::shared_ptr<File> shared_;
    int zoneOfFile_ = 0;
};

// The document hooks of an editor of a kind only tbaMUD has (triggers, quests): every file
// of it is tbaMUD's, whatever New's dialog chose, and a new record takes the defaults
// `Made` gives it (tbaMUD's own editor's) and the number after the highest the file holds,
// the zone's first at the least.
template <typename Record, Record (*Made)(std::int32_t vnum)>
class TbaRecordEditor : public DocumentEditor<Record> {
public:
    using DocumentEditor<Record>::DocumentEditor;

    void setNewFileDialect(Dialect) override { this->setDocumentDialect(Dialect::Tba); }

protected:
    void newWorking() override { this->working() = Made(this->zoneNumber() * 100); }
    void applyNewDefaults() override {
        std::int32_t vnum = this->zoneNumber() * 100;
        for (const Entry<Record>& entry : this->document().entries) {
            vnum = std::max(vnum, entry.record.vnum + 1);
        }
        this->working().vnum = vnum;
        this->fillFields();
    }
    void applyNewFileDefaults() override {
        this->setDocumentDialect(Dialect::Tba);
        this->fillFields();
    }
};

} // namespace zw

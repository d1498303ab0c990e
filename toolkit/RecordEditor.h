#pragma once

#include "core/Document.h"
#include "core/Result.h"
#include "core/ZoneSpan.h"
#include "toolkit/FileOnDisk.h"
#include "toolkit/Globals.h"
#include "toolkit/ZoneWindow.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QUndoStack;

namespace zw {

// What tells the editors apart in the shared workflow.
struct EditorKind {
    QString word;             // "Room": stands in the messages
    QString windowName;       // "formRoom"
    QString designCaption;    // "Room Editor"
    QString listName;         // "listRoomSelect"
    QString listFrameName;    // "frameRoomSelect"
    QString listFrameCaption; // "Room Select"
    QString extension;        // ".wld"
    bool focusVNumAfterClearAll = true;
};

// The record editor workflow shared by the room, mobile and object editors: the record
// list, the caption counter, New, Save with its questions, Edit and double-click,
// Delete, Clear All, Done and Cancel, and the changed flag. The window edits a working
// copy of one record, which its dialogs edit too; Save commits the copy to the file's
// document and writes the document, Cancel drops it. An editor adds its fields through
// the hooks below; DocumentEditor binds the hooks that concern the document.
class RecordEditor : public ZoneWindow {
    Q_OBJECT
public:
    RecordEditor(Globals& globals, EditorKind kind);

    // A new file of `zone`: nothing is read; the first Save creates the file.
    void NewFile(int zone);
    // Reads the zone's file from the world directory into the document and fills the
    // list. On an error the document stays empty and the error is returned.
    Status LoadFile(int zone);
    // Shows the record at `index` on the window.
    void LoadRecord(int index);
    // The Save command.
    void Save();
    // Sets the changed flag and enables Save.
    void HasChanged();
    // Clears every field of the window (the editor's own rules); the document is untouched.
    virtual void ClearAll() = 0;

    int zoneNumber() const { return zone_; }
    int recordCount() const { return documentSize(); }
    // The record on the window: an index of the document, or recordCount() for a record
    // not yet saved.
    int currentIndex() const { return current_; }
    bool isChanged() const { return changed_; }
    const ZoneSpan& span() const { return span_; }
    // The file the editor reads and writes: world directory, zone number, extension.
    QString filePath() const;

    // The history of the file's changes while the window is open: every Save and Delete
    // is a step. Undo writes the file back to its state before the last step, Redo to
    // its state after it; each asks New's question first when the window holds unsaved
    // edits, and a failed write changes nothing and says why.
    QUndoStack& history() { return *history_; }
    void Undo();
    void Redo();
    // What the last Save, Delete, undo or redo did ("Saved Room 3001"), as the status
    // line shows it.
    QString lastAction() const;

protected:
    // Lays out nothing: the editor puts these controls into its own layout.
    QGroupBox* frameSelect_;
    QListWidget* listSelect_;
    QGroupBox* frameVNum_;
    QLineEdit* textVNum_;
    QPushButton* buttonNew_;
    QPushButton* buttonSave_;
    QPushButton* buttonEdit_;
    QPushButton* buttonDelete_;
    QPushButton* buttonClearAll_;
    QPushButton* buttonCancel_;
    QPushButton* buttonDone_;
    // The status line along the bottom: the file's full path and dialect, and what the
    // last command did. The editor puts it into its layout, below everything else.
    QStatusBar* statusLine_;

    Globals& globals_;
    const EditorKind kind_;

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
    // Runs once a file has been read; an editor may tell the builder about the file here.
    virtual void afterLoad() {}

    // The document.
    virtual Status readDocument(std::string_view data, const std::string& fileName) = 0;
    virtual Result<std::string> formatDocument() const = 0;
    virtual void clearDocument(LineEnd lineEnd) = 0;
    virtual int documentSize() const = 0;
    virtual std::int32_t vnumAt(int index) const = 0;
    // The working copy: a copy of record `index`, or a new record.
    virtual void copyToWorking(int index) = 0;
    virtual void newWorking() = 0;
    // Commits the working copy into record `index`, or inserts it at `index` (a new
    // record); returns where it now stands.
    virtual void commitWorking(int index, bool insert) = 0;
    virtual void removeRecord(int index) = 0;
    // Where a new record of `vnum` goes to keep the file in vnum order.
    virtual int insertPosition(std::int32_t vnum) const = 0;
    virtual Dialect documentDialect() const = 0;
    // A copy of the document that the returned function puts back.
    virtual std::function<void()> snapshot() = 0;
    // A copy of the working copy that the returned function puts back.
    virtual std::function<void()> keepWorking() = 0;
    // The list line of record `index`: vnum, tab, name or short description.
    virtual QString listLine(int index) const = 0;

    // The VNum the field holds (checked by invalidField()).
    std::int32_t vnumField() const;

    // The row of New, Save, Edit, Delete, Clear All and then `more` from the left edge,
    // Done and Cancel at the right edge.
    QHBoxLayout* makeEditorButtonRow(std::initializer_list<QPushButton*> more = {}) const;

    // Opens a dialog of the working copy, made of the globals and `editor` (this editor).
    template <typename Dialog, typename Editor> void openRecordDialog(Editor& editor) {
        auto dialog = std::make_unique<Dialog>(globals_, editor);
        dialog->SetupForm(currentIndex());
        openChild(std::move(dialog));
    }

    void onFinished() override;

private:
    void newRecord();
    void editSelected();
    void deleteSelected();
    void clearAllAsked();
    void doneClicked();
    void cancel();
    void listClicked();
    int selectedRow() const;
    // Whether the builder lets unsaved edits go (New's question).
    bool discardAsked();
    // Writes the document; on a failure puts `before` back and says why.
    bool writeDocument(const std::function<void()>& before);
    // Whether another program changed the file since it was read or written here; asks
    // what to do when it did. False: do not write (the file was reloaded or the builder
    // cancelled).
    bool mayOverwrite(const std::function<void()>& before);
    // Reads the file again, dropping every edit.
    void reload();
    void fillList();
    // Shows only the list lines whose vnum or name holds the find box's text.
    void applyFind();
    // Makes the list wide enough for the whole names of the file read.
    void fitListToNames();
    void showCaption();
    void showFileStatus();
    // Records a step of the history, "Save Room 3001" or "Delete Room 3034": the document
    // before the command (`before`, a restore function of snapshot()) and as it is now.
    enum class Step { Save, Delete };
    void recordStep(Step step, std::int32_t vnum, std::function<void()> before);
    // Moves one step back or forward in the history, writing the file.
    void moveInHistory(bool back);
    QString recordName(std::int32_t vnum) const;
    QString title(const QString& what) const;
    std::string diskPath() const;

    int zone_ = 0;
    int current_ = 0;
    bool changed_ = false;
    ZoneSpan span_;
    FileOnDisk file_; // what the file held when it was last read or written here
    QLineEdit* textFind_;
    QLabel* labelFile_;
    QUndoStack* history_;
};

// The document hooks of RecordEditor for one kind of record.
template <typename Record> class DocumentEditor : public RecordEditor {
public:
    DocumentEditor(Globals& globals, EditorKind kind, const RecordKind<Record>& file)
        : RecordEditor(globals, std::move(kind)), file_(file) {}

    // The record on the window, which the dialogs edit.
    Record& working() { return working_; }
    const Record& working() const { return working_; }
    const Document<Record>& document() const { return document_; }
    // Record `index` as the document holds it.
    Record& storedRecord(int index) {
        return document_.entries[static_cast<std::size_t>(index)].record;
    }
    // Record `index` as the window sees it: the working copy when it is the record on the
    // window, otherwise the document's.
    Record& recordAt(int index) {
        return index == currentIndex() ? working_
                                       : document_.entries[static_cast<std::size_t>(index)].record;
    }

protected:
    const RecordKind<Record>& file_;
    Document<Record> document_;
    Record working_{};

    const Record& record(int index) const { return document_[index]; }

    Status readDocument(std::string_view data, const std::string& fileName) override {
        Result<Document<Record>> read = file_.parse(data, fileName);
        if (!read) {
            return read.error();
        }
        document_ = std::move(read.value());
        return Done{};
    }
    Result<std::string> formatDocument() const override {
        return FormatDocument(file_, document_, zoneNumber());
    }
    void clearDocument(LineEnd lineEnd) override {
        document_ = Document<Record>{};
        document_.lineEnd = lineEnd;
    }
    int documentSize() const override { return document_.size(); }
    std::int32_t vnumAt(int index) const override { return file_.vnum(document_[index]); }
    void copyToWorking(int index) override { working_ = document_[index]; }
    void newWorking() override { working_ = Record{}; }
    void commitWorking(int index, bool insert) override {
        auto& entries = document_.entries;
        if (insert) {
            entries.insert(entries.begin() + index, Entry<Record>{working_, 0, 0, true});
            return;
        }
        Entry<Record>& entry = entries[static_cast<std::size_t>(index)];
        // A record saved with nothing changed stays as it was read, byte for byte.
        if (entry.record == working_) {
            return;
        }
        entry.record = working_;
        entry.edited = true;
    }
    void removeRecord(int index) override {
        document_.entries.erase(document_.entries.begin() + index);
    }
    Dialect documentDialect() const override { return document_.dialect; }
    int insertPosition(std::int32_t vnum) const override { return InsertPosition(document_, vnum); }
    std::function<void()> snapshot() override {
        auto copy = std::make_shared<Document<Record>>(document_);
        return [this, copy] { document_ = *copy; };
    }
    std::function<void()> keepWorking() override {
        auto copy = std::make_shared<Record>(working_);
        return [this, copy] { working_ = *copy; };
    }
};

} // namespace zw

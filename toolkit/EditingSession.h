#pragma once

#include "toolkit/FileWindow.h"
#include "toolkit/Globals.h"
#include "toolkit/History.h"
#include "toolkit/OpenDocuments.h"

#include <QString>
#include <QTimer>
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

namespace zw {

// What tells the editors apart in the shared editing session.
struct SessionKind {
    QString word;             // "Room": stands in the messages and the history's steps
    QString windowName;       // "formRoom"
    QString designCaption;    // "Room Editor"
    QString listName;         // "listRoomSelect"
    QString listFrameName;    // "frameRoomSelect"
    QString listFrameCaption; // "Room Select"
    QString extension;        // ".wld"
    // What New's question says is not saved, when not the word: the zone editor's
    // "Command" (its Done and Cancel still speak of the "Zone").
    QString discardWord{};
};

// The editing session every editor of a file shares: the file it edits (one open
// document, shared with every other window that shows the file), the list of the file's
// items with its find box, the buttons New, Save, Edit, Delete, Clear All, Done and
// Cancel, the changed flag and its questions, the history that Undo and Redo walk, the
// status line, and what happens when the file changes on disk. An editor adds its fields,
// what an item is and what its Save and Delete change.
//
// Every change is a step, written to the file at once: the editor makes the change in the
// document and hands commit() the functions that take it back and make it again. A file
// that cannot be written, or that another program changed and the builder keeps, leaves
// the document as it was.
// The working copy of an editor, as its recovery file keeps it: the record on the window
// (its number, and its index in the file or -1 for a record not in it) as its text.
struct WorkingCopy {
    std::int32_t vnum = -1;
    int index = -1;
    std::string text;
};

class EditingSession : public FileWindow {
    Q_OBJECT
public:
    EditingSession(Globals& globals, SessionKind kind);
    ~EditingSession() override;

    // The file the editor edits: world directory, zone number, extension.
    QString filePath() const override;
    int zoneNumber() const { return zone_; }
    // The open file; nullptr before a file was opened or made.
    OpenFile* openFile() const { return file_.get(); }
    bool isChanged() const override { return changed_; }
    // Sets the changed flag and enables Save.
    void HasChanged();

    // The file's history: every Save and Delete (and a zone file's moves) is a step. Undo
    // writes the file back to its state before the last step, Redo to its state after it;
    // each asks New's question first when the window holds unsaved edits, and a failed
    // write changes nothing and says why. Ctrl+Z and Ctrl+Shift+Z (Ctrl+Y) are these
    // wherever the focus is, except in a text box that has typing of its own to undo.
    const History& history() const;
    void Undo();
    void Redo();
    // What the last Save, Delete, undo or redo did ("Saved Room 3001"), as the status
    // line shows it.
    QString lastAction() const;

    // Makes the file what `bytes` hold (a version its File History kept before the save of
    // `when`), as one step of its history that Undo takes back; asks New's question first
    // when the window holds unsaved edits. False when nothing was restored (having said
    // why, where it was not the builder's choice).
    bool restoreVersion(const std::string& bytes, const QString& when);

    // Recovery: while the window holds unsaved edits, its working copy goes into a
    // recovery file in the recovery folder (Globals::recoveryDir) once the builder has
    // paused for RecoveryIdleMs, and the file is removed when the edits are saved or
    // dropped. After a crash the next start puts the working copy back with
    // restoreWorkingCopy.
    static constexpr int RecoveryIdleMs = 2000;
    // The path of the window's recovery file; empty when it keeps none.
    QString recoveryPath() const;
    // Shows `copy` on the window as unsaved edits; false when it does not read as a record
    // of the file.
    virtual bool restoreWorkingCopy(const WorkingCopy&) { return false; }

protected:
    // Lays out nothing: the editor puts these controls into its own layout.
    QGroupBox* frameSelect_;
    QListWidget* listSelect_;
    QLineEdit* textFind_;
    QPushButton* buttonNew_;
    QPushButton* buttonSave_;
    QPushButton* buttonEdit_;
    QPushButton* buttonDelete_;
    QPushButton* buttonClearAll_;
    QPushButton* buttonCancel_;
    QPushButton* buttonDone_;
    // Opens the file's File History window.
    QPushButton* buttonHistory_;
    // What names the item on the window (Ctrl+R too); hidden unless an editor shows it.
    QPushButton* buttonReferences_;
    // Gives the item on the window another number everywhere; hidden unless an editor
    // shows it.
    QPushButton* buttonRenumber_;
    // The status line along the bottom: the file's full path and dialect, and what the
    // last command did. The editor puts it into its layout, below everything else.
    QStatusBar* statusLine_;

    Globals& globals_;
    const SessionKind kind_;

    // The path of the file of `zone` in the world directory.
    std::string zonePath(int zone) const;
    // The open file of `path`: the one the program has open already (read again first
    // when another program changed it since, or when it is the file this window edits:
    // opening that again reads it again), or the file that `make` makes, read from disk
    // and registered.
    template <typename File>
    Result<std::shared_ptr<File>>
    openShared(const std::string& path,
               const std::function<std::shared_ptr<File>(const std::string& path)>& make);
    // The zone whose file is opened next: filePath() names it even when it cannot be.
    void aimAt(int zone) { zone_ = zone; }
    // Edits `file` of `zone` from now on; the list is filled and the history shown.
    void attach(int zone, std::shared_ptr<OpenFile> file);
    void detach();

    // Commits a change made in the document: writes the file and adds `step` to the
    // history; the status line says `done` ("Saved Room 3001"). False, with the change
    // taken back and then `notWritten` run, when the file was not written (and read
    // again after that, when the builder chose so over another program's change).
    bool commit(HistoryStep step, const QString& done,
                const std::function<void()>& notWritten = {});
    // Reads the file again, dropping every edit of the window.
    void reload();
    // Whether the builder lets unsaved edits go (New's question).
    bool discardAsked();
    // The window holds no unsaved edits; clearChanged() also disables Save.
    void forgetChanges();
    void clearChanged();

    // The list.
    void fillList();
    int selectedRow() const;
    // Shows that the window now edits item `row`: where a line of the list is selected,
    // the selection moves to `row`, so that Delete removes what the window shows.
    void followSelection(int row);
    // Selects line `row` (an item another window asked this one to show) and scrolls it
    // into view.
    void selectLine(int row);
    // Makes the list wide enough for the whole lines of the file read.
    void fitListToNames();
    void showFileStatus();

    // Forgets the typing of every text box of the window, so that Ctrl+Z after a Save
    // undoes the Save.
    void forgetTyping();

    // The row of New, Save, Edit, Delete, Clear All and then `more` from the left edge,
    // Done and Cancel at the right edge.
    QHBoxLayout* makeEditorButtonRow(std::initializer_list<QPushButton*> more = {}) const;
    // Lays the window out: the list at the left, `fields` at the right, the button row and
    // the status line below; a larger window gives its room to the list and the fields,
    // the fields twice as much across.
    void layOutBesideList(QLayout* fields);

    // What an editor adds.
    // The working copy for the recovery file, with the fields stored into it; none: the
    // editor keeps no recovery file.
    virtual std::optional<WorkingCopy> workingCopy() { return std::nullopt; }
    virtual int itemCount() const = 0;
    // The list line of item `index`.
    virtual QString itemLine(int index) const = 0;
    // After an undo or redo of `step` (`back`: an undo), or after the file was read again
    // (`step` null; `back`: read again on its own, not at the builder's word, so the window
    // stays on what it showed where it can): the window shows what the step concerned,
    // where it still is, or a clean window.
    virtual void showAfterStep(const HistoryStep* step, bool back) = 0;
    // The document changed (any window's doing); the list is filled again already.
    virtual void documentChanged(const DocumentChange&) {}
    // Enables the buttons that follow the list's selection.
    virtual void selectionChanged();
    // Shows what names the item on the window (References).
    virtual void showReferences() {}
    // Renumbers the item on the window (Renumber).
    virtual void renumber() {}
    // Saves, deletes the selected item, starts a new one, clears the fields.
    virtual void Save() = 0;
    virtual void deleteSelected() = 0;
    virtual void newItem() = 0;
    virtual void editSelected() = 0;
    virtual void clearAllAsked() = 0;

    void onFinished() override;
    bool holdsUnsavedEdits() const override { return changed_; }
    QString unsavedWhat() const override { return kind_.word; }

private:
    void openHistory();
    void keepRecovery();
    void dropRecovery();
    void moveInHistory(bool back);
    void diskChanged();
    void doneClicked();
    void cancel();

    int zone_ = 0;
    bool changed_ = false;
    std::shared_ptr<OpenFile> file_;
    QLabel* labelFile_;
    QMetaObject::Connection changedLink_;
    QMetaObject::Connection diskLink_;
    QTimer recoveryTimer_;
};

template <typename File>
Result<std::shared_ptr<File>> EditingSession::openShared(
    const std::string& path,
    const std::function<std::shared_ptr<File>(const std::string& path)>& make) {
    if (std::shared_ptr<OpenFile> known = globals_.documents->find(path)) {
        if (auto same = std::dynamic_pointer_cast<File>(known)) {
            if (same->changedOnDisk() || same == file_) {
                if (Status read = same->reload(); !read) {
                    return read.error();
                }
            }
            return same;
        }
    }
    std::shared_ptr<File> read = make(path);
    if (Status status = read->readFromDisk(); !status) {
        return status.error();
    }
    globals_.documents->add(read);
    return read;
}

} // namespace zw

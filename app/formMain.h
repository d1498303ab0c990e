#pragma once

#include "app/RecentFiles.h"
#include "maps/windows/formWorldMap.h"
#include "toolkit/FileWindow.h"
#include "toolkit/Globals.h"
#include "toolkit/WindowKind.h"
#include "toolkit/ZoneWindow.h"
#include "worlds/windows/formMoveZone.h"
#include "worlds/windows/formReferences.h"
#include "worlds/windows/formWorldCheck.h"

#include <QMainWindow>
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace zw {

class ServerBootRun;

// The zone number a file name stands for: the text before the first "." (the whole name
// when there is none) as a 32-bit decimal number with an optional sign. "30.wld" and
// "30.old.wld" give 30, "030.wld" gives 30; "abc.wld", "x30.wld" and "30x.wld" give none.
std::optional<std::int32_t> ZoneNumberOf(const QString& bareName);

// `dirAndFile` without as many characters at its end as `fileN` has: for a full file name
// and its bare name, the directory with its trailing separator.
QString NoFileDir(const QString& dirAndFile, const QString& fileN);

// The main window: the menu bar from which the builder creates or opens a zone's files of
// every kind in the kinds table (also from each kind's recent-files list), checks a world,
// goes to an open window (the Window menu) and opens the About box. The menus stay usable
// while editors are open: editors of every kind, on different files, the map and Check
// World may be open together; opening a file that is open already brings its window to
// the front. Closing the main window, or a quit from the desktop, first closes each open
// window as its own close box would, in turn: an editor with unsaved edits asks its
// Cancel question, and a No keeps every window open and the program running.
class formMain : public QMainWindow, public KindShell {
    Q_OBJECT
public:
    // `kinds`: the rows of the kinds table, in menu order; `recentFile` is where the
    // recent-files list is kept.
    formMain(Globals& globals, std::vector<WindowKind> kinds,
             QString recentFile = RecentFilePath());
    ~formMain() override;

    // Launches the editor of kind `wType` (a row of the table) for a new file (`newZ`) or
    // an existing one, chosen in the file dialog (`notRecent`) or from Recent item
    // `recNum` of the kind.
    void LoadEditor(int wType, bool newZ, bool notRecent, int recNum);

    // The editor opened last that is still open, the About box while it is open, or
    // nullptr.
    ZoneWindow* openWindow() const;
    // Every open editor, in the order opened.
    std::vector<FileWindow*> openEditors() const;
    // The world check window, or nullptr when none was opened.
    formWorldCheck* worldCheck() const { return worldCheck_.get(); }
    formWorldMap* worldMap() const { return worldMap_.get(); }
    // The References window, or nullptr when none was opened.
    formReferences* references() const { return references_.get(); }
    // The Move Zone window, or nullptr when none was opened.
    formMoveZone* moveZone() const { return moveZone_.get(); }

    // Closes every open window as the program's end does: the windows an editor opened as
    // their close boxes would (each asking its own question), and each editor that holds
    // unsaved edits asking "Changes to <word> Not Saved.\nQuit Anyway?". True when nothing
    // is left open; false when the builder kept a window open (the rest stay open too).
    bool closeOpenWindow();

    // Opens the file at `fileName` in the editor of its kind (told by its extension), or
    // brings its window to the front when it is open already; nullptr, having said why,
    // when it cannot be opened. `fresh`: a new file of that name, created at its first
    // Save, in the dialect the folder's files tell.
    FileWindow* openPath(const QString& fileName, bool fresh = false);

    // Offers, one by one, to restore the unsaved edits that a run which did not end
    // (a crash, a power cut) kept in the recovery folder, naming the file and the record
    // (the edits of a run still going, this one or another program's, are left alone);
    // each recovery file is removed once the builder has chosen. A restored working copy
    // shows in its file's editor as unsaved edits.
    void offerRecovery();

    // The folder the file dialog of kind `wType` starts in: that of the kind's most recent
    // file, else the folder of the last file chosen or opened in this run, else the
    // home folder (a folder that no longer exists is passed over).
    QString dialogFolder(int wType) const;

    // What a kind's own menu commands ask of the main window.
    Globals& shellGlobals() override { return globals_; }
    QWidget* shellWindow() override { return this; }
    QString lastWorld() const override;
    FileWindow* openKindFile(const char* stem, const QString& folder, int zone) override;
    void keepWindow(std::unique_ptr<ZoneWindow> window) override;
    bool closeEditorsOf(const std::vector<std::string>& paths) override;
    std::any& commandState(const std::string& key) override { return commandStates_[key]; }
    void commandsChanged() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The application's quit (which closes the top-level windows in no fixed order) asks
    // the editors through this window first, as closing it does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void LoadRecent();
    void UpdateRecent(int recType, const QString& recDir, const QString& title);
    // The Recent items as the list says: captions and visibility.
    void showRecent();
    // The Window menu: an item per open window, which raises it.
    void showWindowMenu();
    void openAbout();
    // Tools > Check World...: asks for the world folder and shows its findings.
    void openWorldCheck();
    // Tools > World Map...: asks for the world folder and shows its zones.
    void openWorldMap();
    // Opens the room file `roomFile` in its editor and the editor's zone map.
    void openZoneMap(const QString& roomFile);
    // Asks for a world folder under `title`, starting at the last file's world; empty when
    // the builder chose none.
    QString chooseWorldFolder(const QString& title);
    // Tools > Boot in Server: the world chosen booted in the builder's own server (its
    // folder asked once and kept in settings.ini beside the recent-files list), with the
    // open documents in place, and its SYSERR lines listed in the Check World window.
    void openBootCheck();
    formWorldCheck* showWorldCheck();
    // Tools > Move Zone...: asks for the world folder and shows the move's window.
    void openMoveZone();
    // An editor's References: what names record `vnum` of `kind` in the world of the
    // file at `path` (its folder, or the world above a kind's folder).
    void openReferences(const std::string& path, WorldKind kind, std::int32_t vnum);
    // Opens the file of `finding` in its editor at its record or command.
    void openFinding(const Finding& finding);
    // Says that `fileName` cannot be opened, and why.
    void cannotOpen(const QString& fileName, const QString& reason);
    // When the folder of a new file has an index that does not list `fileName`, offers to
    // add it there.
    void offerIndex(const QString& fileName);
    // The row of the kinds table and the zone number of the file at `fileName`; none
    // (having said why) when no editor opens it.
    std::optional<std::pair<int, std::int32_t>> kindAndZone(const QString& fileName);
    // The open editor of the file at `path`, or nullptr.
    FileWindow* editorOf(const QString& path) const;
    // Opens the file of `zone` of kind `wType` in the world folder, or brings its window
    // to the front when it is open already; nullptr (having said why) when it cannot be
    // read.
    FileWindow* openFile(int wType, std::int32_t zone);
    // Shows `editor`, which the main window now keeps until it finishes.
    FileWindow* adopt(std::unique_ptr<FileWindow> editor);
    static void bringToFront(QWidget* window);

    Globals& globals_;
    std::vector<WindowKind> kinds_;
    QString recentFile_;
    RecentList recent_;
    std::vector<QAction*> recentItems_;
    QMenu* windowMenu_ = nullptr;
    std::vector<std::unique_ptr<FileWindow>> editors_;
    ChildWindow about_{this};
    QString lastFolder_; // of the last file chosen or opened in this run, with its separator
    std::unique_ptr<formWorldCheck> worldCheck_;
    std::unique_ptr<formWorldMap> worldMap_;
    std::vector<std::unique_ptr<ZoneWindow>> kept_; // the kinds' commands' windows
    std::map<std::string, std::any> commandStates_;
    // Each kind command's item made enabled or not by its rule.
    std::vector<std::function<void()>> commandEnablers_;
    std::unique_ptr<ServerBootRun> bootRun_;
    std::unique_ptr<formReferences> references_;
    std::unique_ptr<formMoveZone> moveZone_;
};

} // namespace zw

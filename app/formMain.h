#pragma once

#include "app/RecentFiles.h"
#include "toolkit/Globals.h"
#include "toolkit/RecordEditor.h"
#include "toolkit/ZoneFileWindow.h"
#include "toolkit/ZoneWindow.h"
#include "worlds/windows/formWorldCheck.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace zw {

// The editor kinds the main window launches (its WType); they are also recent-list kinds.
// The first three edit record tables; the shop and zone editors edit a zone's shop file
// and reset file.
enum EditorType : int {
    MobileEditor = 0,
    RoomEditor = 1,
    ObjectEditor = 2,
    ShopEditor = 3,
    ZoneEditor = 4
};
inline constexpr int EditorTypeCount = 3;

// How the main window makes the editor window of each kind. A kind without a factory
// has its New, Open and Recent items disabled.
struct EditorFactories {
    using Factory = std::function<std::unique_ptr<RecordEditor>(Globals&)>;
    using ZoneFactory = std::function<std::unique_ptr<ZoneFileWindow>(Globals&)>;
    Factory mobile;
    Factory room;
    Factory object;
    ZoneFactory shop;
    ZoneFactory zone;

    const Factory& of(int wType) const;
    // Whether the kind `wType` has an editor in this build.
    bool has(int wType) const;
};

// The zone number a file name stands for: the text before the first "." (the whole name
// when there is none) as a 32-bit decimal number with an optional sign. "30.wld" and
// "30.old.wld" give 30, "030.wld" gives 30; "abc.wld", "x30.wld" and "30x.wld" give none.
std::optional<std::int32_t> ZoneNumberOf(const QString& bareName);

// `dirAndFile` without as many characters at its end as `fileN` has: for a full file name
// and its bare name, the directory with its trailing separator.
QString NoFileDir(const QString& dirAndFile, const QString& fileN);

// The main window: the menu bar from which the builder creates or opens a zone's room,
// mobile, object, shop or zone reset file (also from the recent-files list), and the About box.
// While an editor or the About box is open the main window is disabled. Closing it, or a
// quit from the desktop, first closes the open window as its own close box would: an
// editor with unsaved edits asks its Cancel question, and a No keeps every window open and
// the program running.
class formMain : public QMainWindow {
    Q_OBJECT
public:
    // `recentFile` is where the recent-files list is kept.
    formMain(Globals& globals, EditorFactories editors, QString recentFile = RecentFilePath());
    ~formMain() override;

    // Launches the editor of kind `wType` for a new file (`newZ`) or an existing one,
    // chosen in the file dialog (`notRecent`) or from Recent item `recNum` of the kind.
    void LoadEditor(int wType, bool newZ, bool notRecent, int recNum);

    // The editor or About box open now, or nullptr.
    ZoneWindow* openWindow() const { return children_.get(); }
    // The world check window, or nullptr when none was opened.
    formWorldCheck* worldCheck() const { return worldCheck_.get(); }

    // Closes the open window (and the windows it opened) as their close boxes would, each
    // asking its own Cancel question when it holds unsaved edits. True when nothing is
    // left open; false when the builder kept a window open.
    bool closeOpenWindow();

    // The folder the file dialog of kind `wType` starts in: that of the kind's most recent
    // file, else the folder of the last file chosen or opened in this run, else the
    // home folder (a folder that no longer exists is passed over).
    QString dialogFolder(int wType) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void LoadRecent();
    void UpdateRecent(int recType, const QString& recDir, const QString& title);
    // The Recent items as the list says: captions and visibility.
    void showRecent();
    void openAbout();
    // Tools > Check World...: asks for the world folder and shows its findings.
    void openWorldCheck();
    // Opens the file of `finding` in its editor at its record (one editor at a time).
    void openFinding(const Finding& finding);
    // Says that `fileName` cannot be opened, and why.
    void cannotOpen(const QString& fileName, const QString& reason);
    // When the folder of a new file has an index that does not list `fileName`, offers to
    // add it there.
    void offerIndex(const QString& fileName);

    Globals& globals_;
    EditorFactories editors_;
    QString recentFile_;
    RecentList recent_;
    std::array<QAction*, RecentEntryCount> recentItems_{};
    ChildWindow children_{this};
    QString lastFolder_; // of the last file chosen or opened in this run, with its separator
    std::unique_ptr<formWorldCheck> worldCheck_;
};

} // namespace zw

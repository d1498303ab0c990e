#pragma once

#include "app/Globals.h"
#include "app/RecentFiles.h"
#include "app/RecordEditor.h"
#include "app/ZoneWindow.h"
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
enum EditorType : int { MobileEditor = 0, RoomEditor = 1, ObjectEditor = 2 };
inline constexpr int EditorTypeCount = 3;

// How the main window makes the editor window of each kind. A kind without a factory
// has its New, Open and Recent items disabled.
struct EditorFactories {
    using Factory = std::function<std::unique_ptr<RecordEditor>(Globals&)>;
    Factory mobile;
    Factory room;
    Factory object;

    const Factory& of(int wType) const;
};

// The zone number a file name stands for: the text before the first "." (the whole name
// when there is none) as a 32-bit decimal number with an optional sign. "30.wld" and
// "30.old.wld" give 30, "030.wld" gives 30; "abc.wld", "x30.wld" and "30x.wld" give none.
std::optional<std::int32_t> ZoneNumberOf(const QString& bareName);

// `dirAndFile` without as many characters at its end as `fileN` has: for a full file name
// and its bare name, the directory with its trailing separator.
QString NoFileDir(const QString& dirAndFile, const QString& fileN);

// The main window: the menu bar from which the builder creates or opens a zone's room,
// mobile or object file (also from the recent-files list), and the About box. While an
// editor or the About box is open the main window is disabled; closing it closes every
// other window without asking and ends the program.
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

    Globals& globals_;
    EditorFactories editors_;
    QString recentFile_;
    RecentList recent_;
    std::array<QAction*, RecentEntryCount> recentItems_{};
    ChildWindow children_{this};
    std::unique_ptr<formWorldCheck> worldCheck_;
};

} // namespace zw

/*
 * Runs the main window: it builds the menus from a table of window kinds, opens editors with one
 * window a file, and owns them and the tool windows. Menu choices, paths and findings set
 * globals_.worldDir and meet in openFile, which makes the editor, reads the file and passes the
 * window to adopt. The folder has to be set before that, because the file's path is built from it.
 * editorOf is asked first, so an open file comes to the front instead of being read twice.
 * Closing, quitting and the end of the session go through closeOpenWindow, where one refusal stops
 * them.
 */
#include "app/formMain.h"

#include "app/AppInfo.h"
#include "app/formAbout.h"
#include "core/FileRead.h"
#include "core/Recovery.h"
#include "core/TextReader.h"
#include "core/WorldIndex.h"
#include "rooms/windows/formRoom.h"
#include "toolkit/EditingSession.h"
#include "toolkit/Fields.h"
#include "toolkit/FileDialogs.h"
#include "toolkit/FileOnDisk.h"
#include "toolkit/FolderDialect.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"
#include "toolkit/Settings.h"
#include "toolkit/Spelling.h"
#include "worlds/windows/ServerBootRun.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>
#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <cstring>

namespace zw {
namespace {

constexpr QSize MainWindowSize(480, 160);

// Joins "menu", the kind's stem and the item's word; an index of 0 or more is appended, so
// "Recent" with 2 ends in "Recent2". The default of -1 leaves the number off.
QString Name(const char* stem, const char* what, int index = -1) {
    QString name = QStringLiteral("menu") + QLatin1String(stem) + QLatin1String(what);
    if (index >= 0) {
        name += QString::number(index);
    }
    return name;
}

// A file name as a menu caption: its "&" are shown, not taken as access keys.
QString MenuCaption(const QString& fileName) {
    QString caption = fileName;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// Reads the text before the first dot as a whole signed number: "30.wld" gives 30 and "-1.wld"
// gives -1, while "30a.wld" and ".wld" give nothing. Callers treat the empty result as a name that
// cannot be opened.
std::optional<std::int32_t> ZoneNumberOf(const QString& bareName) {
    const qsizetype dot = bareName.indexOf(QLatin1Char('.'));
    const QString head = dot < 0 ? bareName : bareName.left(dot);
    qsizetype digits = 0;
    if (head.startsWith(QLatin1Char('+')) || head.startsWith(QLatin1Char('-'))) {
        digits = 1;
    }
    // `digits` is the place where the digits start, 1 after a sign and 0 otherwise. When it equals
    // the length, the name was empty or a sign alone.
    if (digits == head.size()) {
        return std::nullopt;
    }
    for (qsizetype i = digits; i < head.size(); ++i) {
        // Comparing with '0' and '9' directly refuses the digits of other scripts, which a general
        // digit test would let pass.
        if (head[i] < QLatin1Char('0') || head[i] > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const qlonglong value = head.toLongLong(&ok);
    // The number is read as 64 bits so that the 32-bit limits can be tested before the cast:
    // 2147483648 is read correctly and refused here, and a number too long even for 64 bits clears
    // `ok`.
    if (!ok || value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Cuts by length, so the folder keeps its closing slash: "/w/wld/30.wld" without the 6 characters
// of "30.wld" is "/w/wld/". `fileN` has to be the tail of `dirAndFile`. The max keeps the count at
// 0 or more, because left() returns the whole text for a negative one.
QString NoFileDir(const QString& dirAndFile, const QString& fileN) {
    return dirAndFile.left(std::max<qsizetype>(0, dirAndFile.size() - fileN.size()));
}

formMain::formMain(Globals& globals, std::vector<WindowKind> kinds, QString recentFile)
    : globals_(globals), kinds_(std::move(kinds)), recentFile_(std::move(recentFile)),
      recent_(static_cast<int>(kinds_.size())),
      recentItems_(kinds_.size() * RecentPerKind, nullptr) {
    setObjectName(QStringLiteral("formMain"));
    // Lets code that knows only the globals ask for the references window. The function captures
    // this window, so the destructor takes it back out.
    globals_.showReferences = [this](const std::string& path, WorldKind kind, std::int32_t vnum) {
        openReferences(path, kind, vnum);
    };
    setCentralWidget(new QWidget(this));
    buildMenus();
    setFixedSize(MainWindowSize);

    setWindowTitle(AppInfo::caption());
    // Has to follow buildMenus: it ends in showRecent, which writes to each recent item, and until
    // the menus are built those slots are null.
    LoadRecent();
    globals_.ChProgDir();

    // The filter on the application object lets eventFilter stop a quit that does not come through
    // this window's own close box.
    qApp->installEventFilter(this);
    // The desktop's session is ending: an editor with unsaved edits asks first, and a No
    // cancels the logout.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        // The order of the two tests matters: without leave to interact, no editor may put up a
        // question, so closeOpenWindow is not called at all.
        if (session.allowsInteraction() && !closeOpenWindow()) {
            session.cancel();
        }
    });
    // Back at the program, its open files are looked at on disk: another program may have
    // changed one meanwhile.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive) {
            globals_.documents->checkDisk();
        }
    });
}

formMain::~formMain() {
    // The editors go before the check window, which their files may still tell of changes.
    editors_.clear();
    globals_.showReferences = nullptr;
}

void formMain::buildMenus() {
    // The position in `kinds_` is the kind's number throughout: in LoadEditor, openFile and the
    // recent list. A kind without an editor therefore still gets its menu, with its items
    // disabled, and the numbers of the others do not shift.
    for (int kind = 0; kind < static_cast<int>(kinds_.size()); ++kind) {
        const WindowKind& def = kinds_[static_cast<std::size_t>(kind)];
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(def.caption));
        menu->setObjectName(Name(def.stem, ""));
        menu->setToolTipsVisible(true); // a Recent item's tooltip is its file's full path
        const bool available = static_cast<bool>(def.makeEditor);

        QAction* newItem = menu->addAction(QString::fromLatin1(def.newCaption));
        newItem->setObjectName(Name(def.stem, "New"));
        QAction* openItem = menu->addAction(QString::fromLatin1(def.openCaption));
        openItem->setObjectName(Name(def.stem, "Open"));
        for (const KindCommand& command : def.commands) {
            QAction* item = menu->addAction(QString::fromLatin1(command.caption));
            item->setObjectName(Name(def.stem, command.name));
            // Works out whether a command can be used now: its kind needs an editor and its own
            // test, if it has one, must agree. It runs at once, before the menu shows and after
            // each command, so an item does not stay in an outdated state.
            const auto enable = [this, item, available, enabled = command.enabled] {
                item->setEnabled(available && (!enabled || enabled(*this)));
            };
            enable();
            commandEnablers_.push_back(enable);
            connect(menu, &QMenu::aboutToShow, item, enable);
            connect(item, &QAction::triggered, this, [this, run = command.run] {
                run(*this);
                // One command can change what another one's test depends on, so the commands of
                // all kinds are looked at again, not just this one.
                commandsChanged();
            });
        }
        menu->addSeparator()->setObjectName(Name(def.stem, "Sep1"));
        // The recent items are made once, hidden, and only relabelled by showRecent. A click
        // carries the place in the list and not a path, so it opens whatever stands at that place
        // at the time.
        for (int i = 0; i < RecentPerKind; ++i) {
            QAction* item = menu->addAction(QString());
            item->setObjectName(Name(def.stem, "Recent", i));
            item->setVisible(false);
            item->setEnabled(available);
            recentItems_[static_cast<std::size_t>(RecentList::place(kind, i))] = item;
            if (available) {
                connect(item, &QAction::triggered, this,
                        [this, kind, i] { LoadEditor(kind, false, false, i); });
            }
        }
        if (available) {
            connect(newItem, &QAction::triggered, this,
                    [this, kind] { LoadEditor(kind, true, true, 0); });
            connect(openItem, &QAction::triggered, this,
                    [this, kind] { LoadEditor(kind, false, true, 0); });
        } else {
            // This build has no editor for the kind.
            newItem->setEnabled(false);
            openItem->setEnabled(false);
        }
    }

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("menuTools"));
    QAction* checkWorld = tools->addAction(QStringLiteral("Check World..."));
    checkWorld->setObjectName(QStringLiteral("menuToolsCheckWorld"));
    connect(checkWorld, &QAction::triggered, this, [this] { openWorldCheck(); });
    QAction* bootCheck = tools->addAction(QStringLiteral("Boot in Server..."));
    bootCheck->setObjectName(QStringLiteral("menuToolsBootCheck"));
    connect(bootCheck, &QAction::triggered, this, [this] { openBootCheck(); });
    QAction* worldMap = tools->addAction(QStringLiteral("World Map..."));
    worldMap->setObjectName(QStringLiteral("menuToolsWorldMap"));
    connect(worldMap, &QAction::triggered, this, [this] { openWorldMap(); });
    QAction* moveZone = tools->addAction(QStringLiteral("Move Zone..."));
    moveZone->setObjectName(QStringLiteral("menuToolsMoveZone"));
    connect(moveZone, &QAction::triggered, this, [this] { openMoveZone(); });
    tools->addSeparator();
    QAction* spelling = tools->addAction(QStringLiteral("Check &Spelling"));
    spelling->setObjectName(QStringLiteral("menuToolsSpelling"));
    spelling->setCheckable(true);
    // The box is set before the toggled signal is connected, so showing the stored state does not
    // count as the user switching it.
    spelling->setChecked(SpellChecker::IsEnabled());
    if (!SpellChecker::Shared().hasDictionary()) {
        spelling->setEnabled(false);
        spelling->setToolTip(QStringLiteral("No English hunspell dictionary is installed."));
    }
    connect(spelling, &QAction::toggled, this, [](bool on) { SpellChecker::SetEnabled(on); });

    windowMenu_ = menuBar()->addMenu(QStringLiteral("&Window"));
    windowMenu_->setObjectName(QStringLiteral("menuWindow"));
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { showWindowMenu(); });
    showWindowMenu();

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    QAction* about = help->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("menuHelpAbout"));
    connect(about, &QAction::triggered, this, [this] { openAbout(); });
}

// Rebuilds the menu from the windows visible at this moment, each time it is about to show: each
// editor followed by its companion windows, then the world check, then the kept windows. No other
// code has to report a window that opened, closed or changed its title.
void formMain::showWindowMenu() {
    windowMenu_->clear();
    std::vector<QWidget*> open;
    for (FileWindow* editor : openEditors()) {
        open.push_back(editor);
        // The editor's own windows beside it (its map).
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // A companion window has no parent and names its editor in the "zwOwner" property. A
            // window without the property yields null there and so matches no editor.
            if (top != editor && top->isVisible() && top->parent() == nullptr &&
                top->property("zwOwner").value<QObject*>() == editor) {
                open.push_back(top);
            }
        }
    }
    if (worldCheck_ && worldCheck_->isVisible()) {
        open.push_back(worldCheck_.get());
    }
    for (const auto& window : kept_) {
        if (window->isVisible()) {
            open.push_back(window.get());
        }
    }
    int index = 0;
    for (QWidget* window : open) {
        QString caption = window->windowTitle();
        if (auto* editor = qobject_cast<FileWindow*>(window)) {
            caption += QStringLiteral(" \u2014 ") + QDir::toNativeSeparators(editor->filePath());
        }
        QAction* item = windowMenu_->addAction(MenuCaption(caption));
        item->setObjectName(QStringLiteral("menuWindow") + QString::number(index++));
        // The window can be deleted while its menu item still exists. The QPointer turns null
        // then, and the click does nothing.
        QPointer<QWidget> target(window);
        connect(item, &QAction::triggered, this, [target] {
            if (target) {
                bringToFront(target);
            }
        });
    }
    if (open.empty()) {
        QAction* none = windowMenu_->addAction(QStringLiteral("No Open Windows"));
        none->setObjectName(QStringLiteral("menuWindowNone"));
        none->setEnabled(false);
    }
}

void formMain::bringToFront(QWidget* window) {
    window->show();
    // Only the minimized bit is cleared, so a window that was maximized before it was minimized
    // comes back maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void formMain::LoadRecent() {
    // Without a world folder the program's own folder stands in, so later code that builds paths
    // from worldDir has a folder to work with.
    if (globals_.worldDir.isEmpty()) {
        globals_.worldDir = globals_.progDir;
    }
    globals_.ChProgDir();
    LoadRecentFile(recentFile_, recent_);
    showRecent();
}

void formMain::UpdateRecent(int recType, const QString& recDir, const QString& title) {
    recent_.Update(recType, recDir, title);
    showRecent();
    // The list lives in the user's configuration folder; a list that cannot be written
    // there is kept for this run and never stands between the builder and the file.
    (void)SaveRecentFile(recentFile_, recent_);
}

void formMain::showRecent() {
    for (int kind = 0; kind < recent_.kindCount(); ++kind) {
        for (int i = 0; i < RecentPerKind; ++i) {
            QAction* item = recentItems_[static_cast<std::size_t>(RecentList::place(kind, i))];
            item->setText(MenuCaption(recent_.menuText(kind, i)));
            item->setToolTip(recent_.visible(kind, i) ? recent_.fullPath(kind, i) : QString());
            item->setVisible(recent_.visible(kind, i));
        }
    }
}

void formMain::cannotOpen(const QString& fileName, const QString& reason) {
    ShowMessage(this, AppInfo::title(), fileName + QStringLiteral(" cannot be opened.\n") + reason);
}

// The About box goes first; otherwise the visible editor adopted last is taken, which is why the
// search runs from the back. Null means that neither is there.
ZoneWindow* formMain::openWindow() const {
    if (ZoneWindow* about = about_.get()) {
        return about;
    }
    for (auto it = editors_.rbegin(); it != editors_.rend(); ++it) {
        if ((*it)->isVisible()) {
            return it->get();
        }
    }
    return nullptr;
}

// Returns a list of its own, in the order the editors were adopted. editorOf and closeOpenWindow
// build on it, so a hidden editor is neither reused for its file nor asked before closing.
std::vector<FileWindow*> formMain::openEditors() const {
    std::vector<FileWindow*> open;
    for (const auto& editor : editors_) {
        if (editor->isVisible()) {
            open.push_back(editor.get());
        }
    }
    return open;
}

FileWindow* formMain::editorOf(const QString& path) const {
    // Both paths go through the same conversion and key before they are compared; comparing their
    // spellings would miss a file reached by a differently written path.
    const std::string key = DocumentManager::Key(ToFsPath(path));
    for (FileWindow* editor : openEditors()) {
        if (DocumentManager::Key(ToFsPath(editor->filePath())) == key) {
            return editor;
        }
    }
    return nullptr;
}

// Takes ownership of the editor and shows it. When the window reports its end, the handler finds
// it again by its plain pointer, as its position in the list may have moved since.
FileWindow* formMain::adopt(std::unique_ptr<FileWindow> editor) {
    FileWindow* shown = editor.get();
    connect(shown, &ZoneWindow::windowFinished, this, [this, shown] {
        const auto it = std::find_if(editors_.begin(), editors_.end(),
                                     [shown](const auto& e) { return e.get() == shown; });
        if (it != editors_.end()) {
            // The window may still be inside one of its own handlers.
            it->release()->deleteLater();
            // release() has left an empty pointer in this slot. Erasing it at once matters,
            // because openEditors calls into each entry without testing it for null.
            editors_.erase(it);
        }
        // With the last editor gone, the current directory leaves the world folder and returns to
        // the program's own.
        if (editors_.empty()) {
            globals_.ChProgDir();
        }
    });
    editors_.push_back(std::move(editor));
    bringToFront(shown);
    return shown;
}

// Turns a menu choice into a folder and a zone number, from the file dialog when `notRecent` is
// set and otherwise from place `recNum` of the recent list. From there it brings an open file to
// the front, starts a new one, or reads the existing one. A cancelled dialog or a name without a
// number leaves the world folder unchanged.
void formMain::LoadEditor(int wType, bool newZ, bool notRecent, int recNum) {
    if (wType < 0 || wType >= static_cast<int>(kinds_.size()) ||
        !kinds_[static_cast<std::size_t>(wType)].makeEditor) {
        return;
    }
    const WindowKind& launch = kinds_[static_cast<std::size_t>(wType)];
    const QString extension = QString::fromLatin1(launch.extension);
    const QString mustBeginWithZone =
        QStringLiteral("The file name must begin with the zone number, as in 30%1.").arg(extension);

    FileDialogRequest request;
    request.initialDir = dialogFolder(wType);
    std::int32_t zone = 0;
    QString chosenName; // the bare name chosen in the dialog, for the recent list
    Dialect dialect = Dialect::Circle;
    if (notRecent) {
        request.title = QString::fromLatin1(newZ ? launch.newTitle : launch.openTitle);
        request.filter = QString::fromLatin1(launch.filter);
        if (newZ && launch.circleFilter) {
            // New offers both dialects, the one of the folder's files first.
            const QString circle = QString::fromLatin1(launch.circleFilter);
            const QString tba = QString::fromLatin1(launch.tbaFilter);
            request.filters = {circle, tba};
            // NewFileDialect may find nothing to go by. Its empty result does not equal Tba, so
            // the Circle filter is offered in that case.
            request.filterOfFolder = [this, wType, circle, tba](const QString& folder) {
                return NewFileDialect(kinds_, static_cast<std::size_t>(wType), folder) ==
                               Dialect::Tba
                           ? tba
                           : circle;
            };
            request.filter = request.filterOfFolder(request.initialDir);
        }
        request.defaultSuffix = extension;
        request.saveStyle = newZ;
        request.confirmOverwrite = newZ;
        const std::optional<FileChoice> choice = FileDialogs().choose(this, request);
        if (!choice) {
            return;
        }
        // Remembered before the name is checked, so a refused name still leaves this folder for a
        // later dialog to start in.
        lastFolder_ = NoFileDir(choice->fullName, choice->bareName);
        const std::optional<std::int32_t> number = ZoneNumberOf(choice->bareName);
        if (!number) {
            cannotOpen(choice->bareName, mustBeginWithZone);
            return;
        }
        zone = *number;
        // The folder's files, or the world's, tell the new file's dialect, whatever filter
        // the dialog shows; only where no file tells does the filter chosen decide.
        const Dialect chosen =
            launch.tbaFilter && choice->filter == QString::fromLatin1(launch.tbaFilter)
                ? Dialect::Tba
                : Dialect::Circle;
        dialect = newZ ? NewFileDialect(kinds_, static_cast<std::size_t>(wType), lastFolder_)
                             .value_or(chosen)
                       : chosen;
        globals_.worldDir = lastFolder_;
        chosenName = choice->bareName;
    } else {
        // An unused place has neither a name nor a folder, so it is turned away before either is
        // read.
        if (recNum < 0 || recNum >= RecentPerKind || !recent_.visible(wType, recNum)) {
            return;
        }
        const QString& name = recent_.caption(wType, recNum);
        const std::optional<std::int32_t> number = ZoneNumberOf(name);
        if (!number) {
            cannotOpen(name, mustBeginWithZone);
            return;
        }
        zone = *number;
        globals_.worldDir = recent_.directory(wType, recNum);
        lastFolder_ = globals_.worldDir;
    }

    // Folder and name are joined without a separator here and in openFile, so worldDir has to end
    // in a slash.
    const QString zoneFile = QString::number(zone) + extension;
    // This also covers New: choosing a file that is already open brings its window to the front
    // instead of starting an empty one beside it.
    if (FileWindow* open = editorOf(globals_.worldDir + zoneFile)) {
        // One window a file: the one open comes to the front.
        if (notRecent) {
            UpdateRecent(wType, globals_.worldDir, chosenName);
        }
        bringToFront(open);
        return;
    }
    QDir::setCurrent(globals_.worldDir);
    if (newZ) {
        std::unique_ptr<FileWindow> editor = launch.makeEditor(globals_);
        // Every kind's folder of the servers' layout has an index the server loads it by.
        offerIndex(zoneFile);
        editor->NewFile(zone);
        editor->setNewFileDialect(dialect);
        if (notRecent) {
            // A new file enters the recent list at once; nothing is read for it, so there is no
            // result to wait for as there is below.
            UpdateRecent(wType, globals_.worldDir, chosenName);
        }
        adopt(std::move(editor));
        return;
    }
    if (openFile(wType, zone) && notRecent) {
        // Only a file that opened enters the recent list.
        UpdateRecent(wType, globals_.worldDir, chosenName);
    }
}

// Opens the file of `zone` in worldDir for a kind that has an editor; callers check both numbers
// and set the folder first. Null means that the file could not be read and that the user has
// already been told, so callers just return.
FileWindow* formMain::openFile(int wType, std::int32_t zone) {
    const WindowKind& kind = kinds_[static_cast<std::size_t>(wType)];
    const QString path =
        globals_.worldDir + QString::number(zone) + QString::fromLatin1(kind.extension);
    // LoadEditor has made this test already, but openKindFile has not, so the rule of one window a
    // file is kept here.
    if (FileWindow* open = editorOf(path)) {
        bringToFront(open);
        return open;
    }
    std::unique_ptr<FileWindow> editor = kind.makeEditor(globals_);
    if (const Status read = editor->LoadFile(zone); !read) {
        // The path is taken from the editor before reset() destroys it. The window is gone before
        // the message appears, so no half-read editor is left behind.
        const QString file = QDir::toNativeSeparators(editor->filePath());
        editor.reset();
        if (editors_.empty()) {
            globals_.ChProgDir();
        }
        cannotOpen(file, ToDisplay(FormatError(read.error())));
        return nullptr;
    }
    editor->showStart();
    return adopt(std::move(editor));
}

// Finds the kind by the text after the last dot, matching upper and lower case exactly, and the
// zone by the name's start: "30.wld" gives the kind with extension ".wld" and zone 30. It reports
// a failure itself, so the caller adds no message.
std::optional<std::pair<int, std::int32_t>> formMain::kindAndZone(const QString& fileName) {
    const QFileInfo info(fileName);
    const QString extension = QLatin1Char('.') + info.suffix();
    const auto kind = std::find_if(kinds_.begin(), kinds_.end(), [&extension](const WindowKind& k) {
        return extension == QLatin1String(k.extension) && k.makeEditor;
    });
    if (kind == kinds_.end()) {
        cannotOpen(fileName, QStringLiteral("ZoneWright has no editor for this kind of file."));
        return std::nullopt;
    }
    const std::optional<std::int32_t> zone = ZoneNumberOf(info.fileName());
    if (!zone) {
        cannotOpen(fileName, QStringLiteral("The file name must begin with the zone number."));
        return std::nullopt;
    }
    // The distance from the start of the table is the kind's number, as openFile expects it.
    return std::pair{static_cast<int>(kind - kinds_.begin()), *zone};
}

FileWindow* formMain::openPath(const QString& fileName, bool fresh) {
    const std::optional<std::pair<int, std::int32_t>> found = kindAndZone(fileName);
    if (!found) {
        return nullptr;
    }
    const QFileInfo info(fileName);
    // Tested before worldDir is touched, so bringing an open window to the front leaves the
    // current folder alone.
    if (FileWindow* open = editorOf(info.absoluteFilePath())) {
        bringToFront(open);
        return open;
    }
    const auto [wType, zone] = *found;
    // absolutePath() gives no closing slash for an ordinary folder, and the editor's path is
    // joined without adding one.
    globals_.worldDir = info.absolutePath() + QLatin1Char('/');
    QDir::setCurrent(globals_.worldDir);
    // A fresh file is not read and does not enter the recent list. It takes the dialect that the
    // folder's files show, and Circle when they show none.
    if (fresh) {
        std::unique_ptr<FileWindow> editor =
            kinds_[static_cast<std::size_t>(wType)].makeEditor(globals_);
        editor->NewFile(zone);
        editor->setNewFileDialect(
            NewFileDialect(kinds_, static_cast<std::size_t>(wType), globals_.worldDir)
                .value_or(Dialect::Circle));
        return adopt(std::move(editor));
    }
    FileWindow* editor = openFile(wType, zone);
    if (editor) {
        UpdateRecent(wType, globals_.worldDir, info.fileName());
    }
    return editor;
}

// Goes through the recovery files one by one. A file that cannot be read is removed with a
// message, one whose run has not ended is left alone, and for the rest the user chooses. Each
// restored record is put into the editor of its file, opened here if need be.
void formMain::offerRecovery() {
    if (globals_.recoveryDir.isEmpty()) {
        return;
    }
    for (const std::string& found : RecoveryFilesIn(ToFsPath(globals_.recoveryDir))) {
        const Result<std::string> bytes = ReadWholeFile(found);
        // A failed read and a failed parse end in the same result type, so one branch below deals
        // with both.
        const Result<Recovery> read = bytes ? ParseRecovery(bytes.value(), BareFileName(found))
                                            : Result<Recovery>(bytes.error());
        if (!read) {
            QFile::remove(FromFsPath(found));
            ShowMessage(this, QString(),
                        QStringLiteral("Unsaved edits kept before ZoneWright ended cannot be "
                                       "read, and are dropped.\n") +
                            ToDisplay(FormatError(read.error())));
            continue;
        }
        const Recovery& recovery = read.value();
        // A program still running keeps its own.
        if (!globals_.runEnded(QString::fromStdString(recovery.run))) {
            continue;
        }
        const QString file = QDir::toNativeSeparators(FromFsPath(recovery.file));
        const QString record =
            QStringLiteral("%1 %2%3")
                .arg(QString::fromStdString(recovery.kind))
                .arg(recovery.vnum)
                .arg(recovery.index < 0 ? QStringLiteral(" (a new record)") : QString());
        const bool restore = AskYesNo(
            this, QStringLiteral("Restore Unsaved Edits"),
            QStringLiteral("ZoneWright ended without saving the edits to %1 of %2.\nRestore Them?")
                .arg(record, file));
        // Chosen: the file goes either way, and a restored window keeps its own again.
        QFile::remove(FromFsPath(found));
        if (!restore) {
            continue;
        }
        // Edits of a new file that was never saved come back on a new file.
        const QString path = FromFsPath(recovery.file);
        FileWindow* editor = openPath(path, !QFileInfo::exists(path));
        if (!editor) {
            continue;
        }
        auto* session = dynamic_cast<EditingSession*>(editor);
        // openPath may return a window that was open before and holds edits of its own, for
        // instance from an earlier file in this loop; these are not overwritten. The session is
        // tested for null before it is used, as not every FileWindow has to be one.
        if (editor->isChanged() || !session ||
            !session->restoreWorkingCopy({recovery.vnum, recovery.index, recovery.text})) {
            ShowMessage(
                this, QString(),
                QStringLiteral("The edits to %1 of %2 cannot be restored.").arg(record, file));
        }
    }
    // The locks that runs which crashed without unsaved edits left behind go too.
    for (const QString& lock :
         QDir(globals_.recoveryDir).entryList({QStringLiteral("*.lock")}, QDir::Files)) {
        // completeBaseName drops only the last extension, so a run name containing dots stays
        // whole. The answer is not needed; the call is made for its effect on the lock.
        globals_.runEnded(QFileInfo(lock).completeBaseName());
    }
}

// Prefers the folder of this kind's latest file, then the folder used last for any kind, then the
// home folder. A folder that no longer exists is passed over.
QString formMain::dialogFolder(int wType) const {
    // The empty text is tested separately because QDir takes it as the current directory, which
    // would count as existing.
    const auto usable = [](const QString& dir) { return !dir.isEmpty() && QDir(dir).exists(); };
    if (recent_.visible(wType, 0) && usable(recent_.directory(wType, 0))) {
        return recent_.directory(wType, 0);
    }
    if (usable(lastFolder_)) {
        return lastFolder_;
    }
    return QDir::homePath();
}

// Asks only when there is something to add: a folder without an index, an index that cannot be
// read, or one that lists the file already ends this without a word.
void formMain::offerIndex(const QString& fileName) {
    const QString index = globals_.worldDir + QStringLiteral("index");
    if (!QFileInfo(index).isFile()) {
        return;
    }
    const std::string path = QFile::encodeName(QDir::toNativeSeparators(index)).toStdString();
    const Result<std::string> listed = ReadWholeFile(path);
    const std::string name = QFile::encodeName(fileName).toStdString();
    if (!listed || IndexLists(listed.value(), name)) {
        return;
    }
    if (!AskYesNo(this, QStringLiteral("Add to Index"),
                  QStringLiteral("The server loads only the files its index lists, and the index "
                                 "of this folder does not list %1.\nAdd %1 to the index? (The "
                                 "server stops at boot while a listed file is missing.)")
                      .arg(fileName))) {
        return;
    }
    // The index as it was goes into the file history, as every file written does.
    const Status kept = globals_.documents->versions()
                            ? globals_.documents->versions()->keep(path, listed.value())
                            : Status(Done{});
    // A failed copy into the history does not hold back the change. It is reported only once the
    // index was really changed, since an unchanged index has lost no earlier state.
    if (const Status added = AddFileToIndex(path, name); !added) {
        ShowMessage(this, AppInfo::title(),
                    QStringLiteral("The index was not changed.\n") +
                        ToDisplay(FormatError(added.error())));
    } else if (!kept) {
        ShowNotKept(this, kept.error());
    }
}

// Asks the open windows to close and returns true only when none refused. closeEvent, the quit
// filter and the end of the session rely on that answer to go on or stop.
bool formMain::closeOpenWindow() {
    if (ZoneWindow* about = about_.get(); about && !about->closeOnRequest()) {
        return false;
    }
    // A window that closes here leaves `kept_` only on a later turn of the event loop, through the
    // timer in keepWindow. Removing it at once would change the list under this loop.
    for (const auto& window : kept_) {
        if (window->isVisible() && !window->closeOnRequest()) {
            return false;
        }
    }
    // Each editor in turn is asked, as its own close box would ask; a No keeps every
    // editor open. Only then do they close.
    const std::vector<FileWindow*> open = openEditors();
    for (FileWindow* editor : open) {
        if (editor->isChanged()) {
            // The window comes to the front before its question, so the user sees which edits are
            // meant.
            bringToFront(editor);
        }
        if (!editor->mayClose()) {
            return false;
        }
    }
    // The loop walks the copied list because each closing editor erases itself from `editors_`
    // through adopt's handler. The pointers stay valid meanwhile, as deleteLater puts off the
    // deletion.
    for (FileWindow* editor : open) {
        editor->closeAsked();
    }
    return true;
}

QString formMain::lastWorld() const {
    // The folder of the last file opened; for a file of the servers' layout (wld/30.wld)
    // the world folder above it.
    QDir last(globals_.worldDir);
    // Steps up one level at most: "/w/wld" becomes "/w", and a folder whose name is not in the
    // table stays as it is. The break keeps a parent that happens to bear a kind's name from being
    // left as well.
    for (const WorldKindInfo& info : WorldKinds) {
        if (last.dirName() == QString::fromLatin1(info.folder)) {
            last.cdUp();
            break;
        }
    }
    return last.absolutePath();
}

// Opens a zone's file by the kind's stem for callers that do not know the kind's number. `folder`
// has to end in a slash, as openFile joins it directly to the name. An unknown stem returns null
// without a message, while a failed read has been reported by openFile.
FileWindow* formMain::openKindFile(const char* stem, const QString& folder, int zone) {
    const auto kind = std::find_if(kinds_.begin(), kinds_.end(), [stem](const WindowKind& k) {
        // The stems are C strings, so their characters are compared; equal text need not have
        // equal addresses.
        return std::strcmp(k.stem, stem) == 0 && k.makeEditor;
    });
    if (kind == kinds_.end()) {
        return nullptr;
    }
    const int wType = static_cast<int>(kind - kinds_.begin());
    globals_.worldDir = folder;
    lastFolder_ = folder;
    QDir::setCurrent(folder);
    FileWindow* editor = openFile(wType, zone);
    if (editor) {
        UpdateRecent(wType, folder, QString::number(zone) + QString::fromLatin1(kind->extension));
    }
    return editor;
}

void formMain::commandsChanged() {
    for (const auto& enable : commandEnablers_) {
        enable();
    }
}

// Closes the editors of these files one after another and stops at the first refusal, bringing
// that window to the front. Editors closed before it stay closed. Paths that no editor has open
// are skipped, so true means that none of them is open any more.
bool formMain::closeEditorsOf(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (FileWindow* editor = editorOf(FromFsPath(path))) {
            if (!editor->closeOnRequest()) {
                bringToFront(editor);
                return false;
            }
        }
    }
    return true;
}

void formMain::keepWindow(std::unique_ptr<ZoneWindow> window) {
    ZoneWindow* shown = window.get();
    connect(shown, &ZoneWindow::windowFinished, this, [this, shown] {
        // Let go once the window's own handling of its end is over.
        QTimer::singleShot(0, this, [this, shown] {
            std::erase_if(kept_, [shown](const auto& w) { return w.get() == shown; });
        });
    });
    kept_.push_back(std::move(window));
    shown->show();
    bringToFront(shown);
}

QString formMain::chooseWorldFolder(const QString& title) {
    FileDialogRequest request;
    request.title = title;
    request.initialDir = lastWorld();
    request.folder = true;
    const std::optional<FileChoice> choice = FileDialogs().choose(this, request);
    // An empty text stands for a cancelled dialog, and the callers test for it before doing
    // anything else.
    return choice ? choice->fullName : QString();
}

void formMain::openWorldCheck() {
    const QString folder = chooseWorldFolder(QStringLiteral("Check World"));
    if (folder.isEmpty()) {
        return;
    }
    if (const Status checked = showWorldCheck()->check(folder); !checked) {
        cannotOpen(folder, ToDisplay(FormatError(checked.error())));
    }
}

formWorldCheck* formMain::showWorldCheck() {
    // Made at the first use and kept, so the connection below is made once and a change is not
    // reported twice. With the check window as the connection's context, Qt ends it when that
    // window is destroyed.
    if (!worldCheck_) {
        worldCheck_ = std::make_unique<formWorldCheck>(
            [this](const Finding& finding) { openFinding(finding); });
        // The check follows every change of an open file: its findings are the world's
        // as it now stands.
        connect(globals_.documents.get(), &DocumentManager::fileChanged, worldCheck_.get(),
                [this](OpenFile* file) { worldCheck_->fileChanged(file->path()); });
    }
    worldCheck_->show();
    worldCheck_->raise();
    return worldCheck_.get();
}

void formMain::openWorldMap() {
    const QString folder = chooseWorldFolder(QStringLiteral("World Map"));
    if (folder.isEmpty()) {
        return;
    }
    if (!worldMap_) {
        worldMap_ = std::make_unique<formWorldMap>();
        connect(worldMap_.get(), &formWorldMap::zoneOpened, this,
                [this](const QString& roomFile) { openZoneMap(roomFile); });
    }
    worldMap_->show();
    worldMap_->raise();
    worldMap_->showWorld(folder);
}

// Shows the map of a room file, opening its editor first when there is none. Unlike openFinding,
// it leaves the recent list as it is.
void formMain::openZoneMap(const QString& roomFile) {
    const auto kind = std::find_if(kinds_.begin(), kinds_.end(), [](const WindowKind& k) {
        return k.worldKind == WorldKind::Rooms && k.makeEditor;
    });
    const QFileInfo info(roomFile);
    const std::optional<std::int32_t> zone = ZoneNumberOf(info.fileName());
    if (kind == kinds_.end() || !zone) {
        cannotOpen(roomFile, QStringLiteral("The file name must begin with the zone number."));
        return;
    }
    FileWindow* editor = editorOf(roomFile);
    if (!editor) {
        globals_.worldDir = info.absolutePath() + QLatin1Char('/');
        QDir::setCurrent(globals_.worldDir);
        editor = openFile(static_cast<int>(kind - kinds_.begin()), *zone);
        if (!editor) {
            return;
        }
    }
    // The file may be open in a window of another type; then there is no map to open and nothing
    // further happens.
    if (auto* rooms = dynamic_cast<formRoom*>(editor)) {
        rooms->openMap();
    }
}

void formMain::openBootCheck() {
    // One run at a time: a new run replaces `bootRun_` further down, which destroys the one before
    // it.
    if (bootRun_ && bootRun_->running()) {
        ShowMessage(this, QStringLiteral("Boot in Server"),
                    QStringLiteral("A boot is running already: its findings come first."));
        return;
    }
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    QString server = settings.value(QStringLiteral("boot/serverFolder")).toString();
    // The saved folder is checked on each call, since the program may have gone from it since. A
    // newly chosen folder is saved only after it has passed the same check.
    if (ServerBootRun::ProgramOf(server).isEmpty()) {
        FileDialogRequest request;
        request.title = QStringLiteral("Choose the Folder of Your Server (with bin/circle)");
        request.initialDir = server.isEmpty() ? QDir::homePath() : server;
        request.folder = true;
        const std::optional<FileChoice> chosen = FileDialogs().choose(this, request);
        if (!chosen) {
            return;
        }
        if (ServerBootRun::ProgramOf(chosen->fullName).isEmpty()) {
            cannotOpen(chosen->fullName,
                       QStringLiteral("The folder holds no server program bin/circle."));
            return;
        }
        server = chosen->fullName;
        settings.setValue(QStringLiteral("boot/serverFolder"), server);
    }
    const QString world = chooseWorldFolder(QStringLiteral("Boot in Server"));
    if (world.isEmpty()) {
        return;
    }
    // What the editors hold, in place of the files on disk.
    std::vector<std::pair<std::string, std::string>> documents;
    for (const std::shared_ptr<OpenFile>& file : globals_.documents->files()) {
        if (const Result<std::string> text = file->format()) {
            documents.emplace_back(file->path(), text.value());
        }
    }
    bootRun_ = std::make_unique<ServerBootRun>();
    formWorldCheck* window = showWorldCheck();
    // Connected before the start, so a run that ends quickly is still heard. The handler reads
    // `bootRun_`, which still holds this run, because no other can be started while it is running.
    connect(bootRun_.get(), &ServerBootRun::finished, window, [this, window, world] {
        window->showBoot(world, bootRun_->findings(), bootRun_->summary());
    });
    window->showBooting(world);
    if (const Status started = bootRun_->start(server, world, documents); !started) {
        // The window already says that a boot is under way, so a failed start has to replace that
        // with an empty result.
        window->showBoot(world, {}, QStringLiteral("not booted"));
        cannotOpen(world, ToDisplay(FormatError(started.error())));
    }
}

void formMain::openMoveZone() {
    const QString world = chooseWorldFolder(QStringLiteral("Move Zone"));
    if (world.isEmpty()) {
        return;
    }
    if (!moveZone_) {
        // The tool receives two functions in place of the document manager: one answers whether a
        // path is open here, the other has the open files compared with the disk. They are passed
        // once, and later calls only set the world and the server.
        moveZone_ = std::make_unique<formMoveZone>(
            [this](const std::string& path) { return globals_.documents->find(path) != nullptr; },
            [this] { globals_.documents->checkDisk(); });
    }
    moveZone_->setWorld(world);
    // The builder's own server, as Boot in Server knows it: its code names records too.
    const QString server = QSettings(SettingsPath(), QSettings::IniFormat)
                               .value(QStringLiteral("boot/serverFolder"))
                               .toString();
    if (!server.isEmpty()) {
        moveZone_->offerServer(server);
    }
    moveZone_->show();
    bringToFront(moveZone_.get());
}

void formMain::openReferences(const std::string& path, WorldKind kind, std::int32_t vnum) {
    // The world of a file of the servers' layout (wld/30.wld) is the folder above it.
    QDir folder = QFileInfo(FromFsPath(path)).absoluteDir();
    for (const WorldKindInfo& info : WorldKinds) {
        if (folder.dirName() == QString::fromLatin1(info.folder)) {
            folder.cdUp();
            break;
        }
    }
    if (!references_) {
        references_ =
            std::make_unique<formReferences>([this](const Finding& place) { openFinding(place); });
        // The list follows every change of an open file of its world.
        connect(globals_.documents.get(), &DocumentManager::fileChanged, references_.get(),
                [this](OpenFile* file) { references_->fileChanged(file->path()); });
    }
    const std::string world = folder.absolutePath().toStdString();
    // The window is shown only after the list was made, so a failure leaves just the message and
    // not an empty window.
    if (const Status shown = references_->showReferences(world, kind, vnum); !shown) {
        cannotOpen(folder.absolutePath(), ToDisplay(FormatError(shown.error())));
        return;
    }
    references_->show();
    bringToFront(references_.get());
}

// Brings the user to the place a finding names. A file that is not open is opened and enters the
// recent list, an open one without edits is shown at the place, and one with unsaved edits only
// comes to the front.
void formMain::openFinding(const Finding& finding) {
    if (finding.file.empty()) {
        return; // about the world as a whole (a server's line that names no file)
    }
    const auto kind = std::find_if(kinds_.begin(), kinds_.end(), [&finding](const WindowKind& k) {
        return k.worldKind == finding.kind && k.makeEditor;
    });
    const QString fileName = FromFsPath(finding.file);
    if (kind == kinds_.end()) {
        cannotOpen(fileName, QStringLiteral("ZoneWright has no editor for this kind of file."));
        return;
    }
    const int wType = static_cast<int>(kind - kinds_.begin());
    const QFileInfo info(fileName);
    const std::optional<std::int32_t> zone = ZoneNumberOf(info.fileName());
    if (!zone) {
        cannotOpen(fileName, QStringLiteral("The file name must begin with the zone number."));
        return;
    }
    FileWindow* editor = editorOf(fileName);
    if (!editor) {
        globals_.worldDir = info.absolutePath() + QLatin1Char('/');
        QDir::setCurrent(globals_.worldDir);
        editor = openFile(wType, *zone);
        if (!editor) {
            return;
        }
        UpdateRecent(wType, globals_.worldDir, info.fileName());
    } else if (editor->isChanged()) {
        // The window keeps the builder's edits; it comes to the front as it is.
        bringToFront(editor);
        return;
    }
    editor->showFinding(finding);
    bringToFront(editor);
}

void formMain::openAbout() {
    about_.open(std::make_unique<formAbout>());
}

bool formMain::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application sees the events of its other objects too, so the target and the
    // type are tested first; closeOpenWindow, which may put up questions, runs only for a real
    // quit. Returning true keeps the event from the application, and the program goes on.
    if (watched == qApp && event->type() == QEvent::Quit && !closeOpenWindow()) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void formMain::closeEvent(QCloseEvent* event) {
    // Nothing is saved here: the editors write only at Save and Delete.
    if (!closeOpenWindow()) {
        event->ignore();
        return;
    }
    // From here on no window is asked again, as closeOpenWindow has the consent of all that were
    // visible.
    about_.closeAll();
    for (auto& editor : editors_) {
        editor->forceClose();
    }
    // The tool windows are made without a parent, so they do not close along with this one. Each
    // exists only if it was used, hence the tests for null.
    if (worldCheck_) {
        worldCheck_->close();
    }
    if (worldMap_) {
        worldMap_->forceClose();
    }
    if (references_) {
        references_->close();
    }
    if (moveZone_) {
        moveZone_->close();
    }
    QMainWindow::closeEvent(event);
}

} // namespace zw

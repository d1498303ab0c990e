#include "app/formMain.h"

#include "app/AppInfo.h"
#include "app/formAbout.h"
#include "core/Document.h"
#include "core/TextReader.h"
#include "core/WorldIndex.h"
#include "mobiles/records/MobileWriter.h"
#include "objects/records/ObjectWriter.h"
#include "rooms/records/RoomWriter.h"
#include "toolkit/Fields.h"
#include "toolkit/FileDialogs.h"
#include "toolkit/FolderDialect.h"
#include "toolkit/Messages.h"
#include "toolkit/NewFileDialect.h"
#include "toolkit/Paths.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>

namespace zw {
namespace {

// One file menu of the menu bar; the menus stand in the order of the recent-list kinds.
struct MenuDef {
    const char* stem;        // "Mobile": menuMobile, menuMobileNew, ...
    const char* caption;     // "&Mobile"
    const char* newCaption;  // "&New Mobile File"
    const char* openCaption; // "&Open Mobile File"
};
constexpr std::array<MenuDef, RecentKindCount> Menus{{
    {"Mobile", "&Mobile", "&New Mobile File", "&Open Mobile File"},
    {"Room", "&Room", "&New Room File", "&Open Room File"},
    {"Object", "&Object", "&New Object File", "&Open Object File"},
    {"Shop", "&Shop", "&New Shop File", "&Open Shop File"},
    {"Zone", "&Zone", "&New Zone File", "Open Zone File"},
}};

// The file dialog's settings for each editor kind.
struct LaunchDef {
    const char* extension; // also the dialog's default extension
    const char* newTitle;
    const char* openTitle;
    const char* filter; // description, bar, pattern
    // New's filters, one per dialect: the dialect of the new file.
    const char* circleFilter;
    const char* tbaFilter;
};
constexpr std::array<LaunchDef, RecentKindCount> LaunchDefs{{
    {".mob", "New Mobile File", "Open Mobile File", "Mobile files (*.mob)|*.mob",
     "CircleMUD 3 mobile files (*.mob)|*.mob", "tbaMUD mobile files (*.mob)|*.mob"},
    {".wld", "New World File", "Open World File", "World files (*.wld)|*.wld",
     "CircleMUD 3 room files (*.wld)|*.wld", "tbaMUD room files (*.wld)|*.wld"},
    {".obj", "New Object File", "Open Object File", "Object files (*.obj)|*.obj",
     "CircleMUD 3 object files (*.obj)|*.obj", "tbaMUD object files (*.obj)|*.obj"},
    // The shop and zone editors choose a new file's dialect on their window.
    {".shp", "New Shop File", "Open Shop File", "Shop files (*.shp)|*.shp", nullptr, nullptr},
    {".zon", "New Zone File", "Open Zone File", "Zone files (*.zon)|*.zon", nullptr, nullptr},
}};

// The dialect of the files of `kind` in `folder` that have records.
template <typename Record>
Dialect FolderDialect(const RecordKind<Record>& kind, const QString& folder) {
    return zw::FolderDialect(folder, kind.extension, [&kind](const std::string& path) {
        const Result<Document<Record>> read = LoadDocument(kind, path);
        return read && read.value().size() > 0 ? std::optional(read.value().dialect) : std::nullopt;
    });
}

Dialect FolderDialect(int wType, const QString& folder) {
    switch (wType) {
    case MobileEditor:
        return FolderDialect(MobileFile, folder);
    case RoomEditor:
        return FolderDialect(RoomFile, folder);
    default:
        return FolderDialect(ObjectFile, folder);
    }
}

constexpr QSize MainWindowSize(480, 160);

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

bool EditorFactories::has(int wType) const {
    if (wType == ShopEditor) {
        return static_cast<bool>(shop);
    }
    if (wType == ZoneEditor) {
        return static_cast<bool>(zone);
    }
    return wType >= 0 && wType < EditorTypeCount && static_cast<bool>(of(wType));
}

const EditorFactories::Factory& EditorFactories::of(int wType) const {
    switch (wType) {
    case MobileEditor:
        return mobile;
    case RoomEditor:
        return room;
    default:
        return object;
    }
}

std::optional<std::int32_t> ZoneNumberOf(const QString& bareName) {
    const qsizetype dot = bareName.indexOf(QLatin1Char('.'));
    const QString head = dot < 0 ? bareName : bareName.left(dot);
    qsizetype digits = 0;
    if (head.startsWith(QLatin1Char('+')) || head.startsWith(QLatin1Char('-'))) {
        digits = 1;
    }
    if (digits == head.size()) {
        return std::nullopt;
    }
    for (qsizetype i = digits; i < head.size(); ++i) {
        if (head[i] < QLatin1Char('0') || head[i] > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const qlonglong value = head.toLongLong(&ok);
    if (!ok || value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

QString NoFileDir(const QString& dirAndFile, const QString& fileN) {
    return dirAndFile.left(std::max<qsizetype>(0, dirAndFile.size() - fileN.size()));
}

formMain::formMain(Globals& globals, EditorFactories editors, QString recentFile)
    : globals_(globals), editors_(std::move(editors)), recentFile_(std::move(recentFile)) {
    setObjectName(QStringLiteral("formMain"));
    setCentralWidget(new QWidget(this));
    buildMenus();
    setFixedSize(MainWindowSize);

    setWindowTitle(AppInfo::caption());
    LoadRecent();
    globals_.ChProgDir();

    // The desktop's session is ending: an editor with unsaved edits asks first, and a No
    // cancels the logout.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (session.allowsInteraction() && !closeOpenWindow()) {
            session.cancel();
        }
    });
}

formMain::~formMain() = default;

void formMain::buildMenus() {
    for (int kind = 0; kind < RecentKindCount; ++kind) {
        const MenuDef& def = Menus[kind];
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(def.caption));
        menu->setObjectName(Name(def.stem, ""));
        const bool available = editors_.has(kind);

        QAction* newItem = menu->addAction(QString::fromLatin1(def.newCaption));
        newItem->setObjectName(Name(def.stem, "New"));
        QAction* openItem = menu->addAction(QString::fromLatin1(def.openCaption));
        openItem->setObjectName(Name(def.stem, "Open"));
        menu->addSeparator()->setObjectName(Name(def.stem, "Sep1"));
        for (int i = 0; i < RecentPerKind; ++i) {
            QAction* item = menu->addAction(QString());
            item->setObjectName(Name(def.stem, "Recent", i));
            item->setVisible(false);
            item->setEnabled(available);
            recentItems_[RecentList::place(kind, i)] = item;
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

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("menuHelp"));
    QAction* about = help->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("menuHelpAbout"));
    connect(about, &QAction::triggered, this, [this] { openAbout(); });
}

void formMain::LoadRecent() {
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
    for (int kind = 0; kind < RecentKindCount; ++kind) {
        for (int i = 0; i < RecentPerKind; ++i) {
            QAction* item = recentItems_[RecentList::place(kind, i)];
            item->setText(MenuCaption(recent_.caption(kind, i)));
            item->setVisible(recent_.visible(kind, i));
        }
    }
}

void formMain::cannotOpen(const QString& fileName, const QString& reason) {
    ShowMessage(this, AppInfo::title(), fileName + QStringLiteral(" cannot be opened.\n") + reason);
}

void formMain::LoadEditor(int wType, bool newZ, bool notRecent, int recNum) {
    if (!editors_.has(wType)) {
        return;
    }
    const LaunchDef& launch = LaunchDefs[static_cast<std::size_t>(wType)];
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
            request.filterOfFolder = [wType, circle, tba](const QString& folder) {
                return FolderDialect(wType, folder) == Dialect::Tba ? tba : circle;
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
        lastFolder_ = NoFileDir(choice->fullName, choice->bareName);
        const std::optional<std::int32_t> number = ZoneNumberOf(choice->bareName);
        if (!number) {
            cannotOpen(choice->bareName, mustBeginWithZone);
            return;
        }
        zone = *number;
        dialect = launch.tbaFilter && choice->filter == QString::fromLatin1(launch.tbaFilter)
                      ? Dialect::Tba
                      : Dialect::Circle;
        globals_.worldDir = lastFolder_;
        chosenName = choice->bareName;
    } else {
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

    QDir::setCurrent(globals_.worldDir);
    if (wType == ZoneEditor || wType == ShopEditor) {
        std::unique_ptr<ZoneFileWindow> editor =
            (wType == ZoneEditor ? editors_.zone : editors_.shop)(globals_);
        if (newZ) {
            editor->NewFile(zone);
        } else if (const Status read = editor->LoadFile(zone); !read) {
            const QString file = QDir::toNativeSeparators(editor->filePath());
            editor.reset();
            globals_.ChProgDir();
            cannotOpen(file, ToDisplay(FormatError(read.error())));
            return;
        }
        // Only a file that opened enters the recent list.
        if (notRecent) {
            UpdateRecent(wType, globals_.worldDir, chosenName);
        }
        children_.open(std::move(editor));
        return;
    }
    std::unique_ptr<RecordEditor> editor = editors_.of(wType)(globals_);
    const QString zoneFile = QString::number(zone) + extension;
    if (newZ) {
        offerIndex(zoneFile);
        editor->NewFile(zone);
        if (auto* dialectChoice = dynamic_cast<NewFileDialect*>(editor.get())) {
            dialectChoice->setNewFileDialect(dialect);
        }
    } else {
        if (const Status read = editor->LoadFile(zone); !read) {
            // The editor has reset its table; nothing is open, so the program directory
            // is current again.
            const QString file = QDir::toNativeSeparators(editor->filePath());
            editor.reset();
            globals_.ChProgDir();
            cannotOpen(file, ToDisplay(FormatError(read.error())));
            return;
        }
        editor->LoadRecord(0);
    }
    // Only a file that opened enters the recent list.
    if (notRecent) {
        UpdateRecent(wType, globals_.worldDir, chosenName);
    }
    children_.open(std::move(editor));
}

QString formMain::dialogFolder(int wType) const {
    const auto usable = [](const QString& dir) { return !dir.isEmpty() && QDir(dir).exists(); };
    if (recent_.visible(wType, 0) && usable(recent_.directory(wType, 0))) {
        return recent_.directory(wType, 0);
    }
    if (usable(lastFolder_)) {
        return lastFolder_;
    }
    return QDir::homePath();
}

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
    if (const Status added = AddFileToIndex(path, name); !added) {
        ShowMessage(this, AppInfo::title(),
                    QStringLiteral("The index was not changed.\n") +
                        ToDisplay(FormatError(added.error())));
    }
}

bool formMain::closeOpenWindow() {
    ZoneWindow* open = children_.get();
    return !open || open->closeOnRequest();
}

void formMain::openWorldCheck() {
    // The folder of the last file opened; for a file of the servers' layout (wld/30.wld)
    // the world folder above it.
    QDir last(globals_.worldDir);
    for (const WorldKindInfo& info : WorldKinds) {
        if (last.dirName() == QString::fromLatin1(info.folder)) {
            last.cdUp();
            break;
        }
    }
    FileDialogRequest request;
    request.title = QStringLiteral("Check World");
    request.initialDir = last.absolutePath();
    request.folder = true;
    const std::optional<FileChoice> choice = FileDialogs().choose(this, request);
    if (!choice) {
        return;
    }
    if (!worldCheck_) {
        worldCheck_ = std::make_unique<formWorldCheck>(
            [this](const Finding& finding) { openFinding(finding); });
    }
    worldCheck_->show();
    worldCheck_->raise();
    if (const Status checked = worldCheck_->check(choice->fullName); !checked) {
        cannotOpen(choice->fullName, ToDisplay(FormatError(checked.error())));
    }
}

void formMain::openFinding(const Finding& finding) {
    int wType = -1;
    switch (finding.kind) {
    case WorldKind::Rooms:
        wType = RoomEditor;
        break;
    case WorldKind::Mobiles:
        wType = MobileEditor;
        break;
    case WorldKind::Objects:
        wType = ObjectEditor;
        break;
    default:
        break;
    }
    const QString fileName = FromFsPath(finding.file);
    if (wType < 0 || !editors_.of(wType)) {
        cannotOpen(fileName, QStringLiteral("ZoneWright has no editor for this kind of file."));
        return;
    }
    if (children_.get() != nullptr) {
        ShowMessage(worldCheck_.get(), AppInfo::title(),
                    QStringLiteral("Close the open window first: one editor is open at a time."));
        return;
    }
    const QFileInfo info(fileName);
    const std::optional<std::int32_t> zone = ZoneNumberOf(info.fileName());
    if (!zone) {
        cannotOpen(fileName, QStringLiteral("The file name must begin with the zone number."));
        return;
    }
    globals_.worldDir = info.absolutePath() + QLatin1Char('/');
    QDir::setCurrent(globals_.worldDir);
    std::unique_ptr<RecordEditor> editor = editors_.of(wType)(globals_);
    if (const Status read = editor->LoadFile(*zone); !read) {
        const QString file = QDir::toNativeSeparators(editor->filePath());
        editor.reset();
        globals_.ChProgDir();
        cannotOpen(file, ToDisplay(FormatError(read.error())));
        return;
    }
    UpdateRecent(wType, globals_.worldDir, info.fileName());
    QDir::setCurrent(globals_.worldDir);
    const int record =
        finding.record >= 0 && finding.record < editor->recordCount() ? finding.record : 0;
    editor->LoadRecord(record);
    children_.open(std::move(editor));
}

void formMain::openAbout() {
    children_.open(std::make_unique<formAbout>());
}

void formMain::closeEvent(QCloseEvent* event) {
    // Nothing is saved here: the editors write only at Save and Delete.
    if (!closeOpenWindow()) {
        event->ignore();
        return;
    }
    children_.closeAll();
    if (worldCheck_) {
        worldCheck_->close();
    }
    QMainWindow::closeEvent(event);
}

} // namespace zw

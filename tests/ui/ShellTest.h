#pragma once

// What the main window, recent files and About box tests share: a small record editor
// that stands in for the three editor windows, and a fixture that starts the main window
// with its program directory, world folders and recent.dat in a fresh temporary folder.

#include "app/ProgramKinds.h"
#include "app/formMain.h"
#include "mobiles/records/MobileWriter.h"
#include "objects/records/ObjectWriter.h"
#include "quests/windows/formQuest.h"
#include "rooms/records/RoomWriter.h"
#include "shops/windows/formShop.h"
#include "support/FolderFiles.h"
#include "support/UiTest.h"
#include "toolkit/Fields.h"
#include "toolkit/Globals.h"
#include "toolkit/RecordEditor.h"
#include "triggers/windows/formTrigger.h"
#include "zones/windows/formZone.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace zw::test {

// An editor with a VNum and a name field over one kind of record, built on the shared
// record editor workflow.
template <typename Record> class StandInEditor final : public DocumentEditor<Record> {
public:
    using Base = DocumentEditor<Record>;

    StandInEditor(Globals& globals, SessionKind kind, const RecordKind<Record>& file,
                  std::string Record::*name)
        : Base(globals, std::move(kind), file), name_(name) {
        textName_ = new QLineEdit(this);
        textName_->setObjectName(QStringLiteral("textName"));
        QObject::connect(textName_, &QLineEdit::textEdited, this, [this] { this->HasChanged(); });
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(this->frameSelect_);
        layout->addWidget(this->frameVNum_);
        layout->addWidget(textName_);
        for (QPushButton* b :
             {this->buttonNew_, this->buttonSave_, this->buttonEdit_, this->buttonDelete_,
              this->buttonClearAll_, this->buttonCancel_, this->buttonDone_}) {
            layout->addWidget(b);
        }
        layout->addWidget(this->statusLine_);
        this->setDefaultSize();
    }

    void ClearAll() override {
        this->textVNum_->clear();
        textName_->clear();
        this->HasChanged();
    }

protected:
    void fillFields() override {
        this->textVNum_->setText(QString::number(this->working_.vnum));
        textName_->setText(ToDisplay(this->working_.*name_));
    }
    void storeFields() override {
        this->working_.vnum = this->vnumField();
        this->working_.*name_ = FromDisplay(textName_->text());
    }
    QString itemLine(int index) const override {
        return QString::number(this->record(index).vnum) + QLatin1Char('\t') +
               ToDisplay(this->record(index).*name_);
    }

private:
    std::string Record::*name_;
    QLineEdit* textName_;
};

inline SessionKind StandInKind(const char* word, const char* extension) {
    const QString w = QString::fromLatin1(word);
    return SessionKind{w,
                       QStringLiteral("form") + w,
                       w + QStringLiteral(" Editor"),
                       QStringLiteral("list") + w + QStringLiteral("Select"),
                       QStringLiteral("frame") + w + QStringLiteral("Select"),
                       w + QStringLiteral(" Select"),
                       QString::fromLatin1(extension)};
}

// The editors a test's main window makes, by kind; a kind without one has its New, Open
// and Recent items disabled.
struct EditorFactories {
    using Factory = std::function<std::unique_ptr<FileWindow>(Globals&)>;
    Factory mobile;
    Factory room;
    Factory object;
    Factory shop;
    Factory zone;
    Factory trigger;
    Factory quest;
};

// The program's kinds table with the editors of `editors`.
inline std::vector<WindowKind> KindsWith(const EditorFactories& editors) {
    std::vector<WindowKind> kinds = ProgramKinds();
    const EditorFactories::Factory* made[] = {&editors.mobile, &editors.room, &editors.object,
                                              &editors.shop,   &editors.zone, &editors.trigger,
                                              &editors.quest};
    // A kind of the table without a factory here has no editor.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        kinds[i].makeEditor = i < std::size(made) ? *made[i] : nullptr;
    }
    return kinds;
}

// Stand-ins named formMobile, formRoom and formObject for the three record kinds, and the
// shop, zone, trigger and quest editors themselves.
inline EditorFactories StandInEditors() {
    EditorFactories editors;
    editors.mobile = [](Globals& g) -> std::unique_ptr<RecordEditor> {
        return std::make_unique<StandInEditor<MobileRecord>>(g, StandInKind("Mobile", ".mob"),
                                                             MobileFile, &MobileRecord::shortDesc);
    };
    editors.room = [](Globals& g) -> std::unique_ptr<RecordEditor> {
        return std::make_unique<StandInEditor<RoomRecord>>(g, StandInKind("Room", ".wld"), RoomFile,
                                                           &RoomRecord::name);
    };
    editors.object = [](Globals& g) -> std::unique_ptr<RecordEditor> {
        return std::make_unique<StandInEditor<ObjectRecord>>(g, StandInKind("Object", ".obj"),
                                                             ObjectFile, &ObjectRecord::shortDesc);
    };
    editors.shop = [](Globals& g) -> std::unique_ptr<FileWindow> {
        return std::make_unique<formShop>(g);
    };
    editors.zone = [](Globals& g) -> std::unique_ptr<FileWindow> {
        return std::make_unique<formZone>(g);
    };
    editors.trigger = [](Globals& g) -> std::unique_ptr<FileWindow> {
        return std::make_unique<formTrigger>(g);
    };
    editors.quest = [](Globals& g) -> std::unique_ptr<FileWindow> {
        return std::make_unique<formQuest>(g);
    };
    return editors;
}

// Two rooms of zone 30, as a builder's file holds them.
inline const std::string TwoRooms = "#3000\r\n"
                                    "The Reading Room~\r\n"
                                    "A small room.\r\n"
                                    "~\r\n"
                                    "30 cdeh 0\r\n"
                                    "S\r\n"
                                    "#3001\r\n"
                                    "The Temple~\r\n"
                                    "A temple.\r\n"
                                    "~\r\n"
                                    "30 0 0\r\n"
                                    "S\r\n"
                                    "$\r\n";

// The program directory is prog/, the world files lie in wld/ (and other folders the
// tests make), recent.dat in config/ZoneWright/: never beside the program.
class ShellTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        QStandardPaths::setTestModeEnabled(true);
        startDir_ = QDir::currentPath();
        QDir(dir_.path()).mkpath(QStringLiteral("prog"));
        QDir(dir_.path()).mkpath(QStringLiteral("wld"));
        globals_.progDir = path(QStringLiteral("prog"));
        globals_.worldDir = globals_.progDir + QLatin1Char('/');
    }
    void TearDown() override {
        main_.reset();
        UiTest::TearDown();
        QDir::setCurrent(startDir_);
    }

    QString recentPath() const { return path(QStringLiteral("config/ZoneWright/recent.dat")); }
    std::string recentBytes() const {
        return readFile(QStringLiteral("config/ZoneWright/recent.dat"));
    }
    // A folder of the temporary folder with its trailing separator.
    QString folder(const QString& name) const {
        QDir(dir_.path()).mkpath(name);
        return path(name) + QLatin1Char('/');
    }

    formMain* startMain(EditorFactories editors = StandInEditors()) {
        main_ = std::make_unique<formMain>(globals_, KindsWith(editors), recentPath());
        main_->show();
        Settle();
        return main_.get();
    }

    // Chooses a menu item as a builder can: only when the window, its menu and the item
    // are enabled and the item is shown. False (and nothing done) otherwise.
    bool trigger(const QString& name) {
        auto* action = main_ ? main_->findChild<QAction*>(name) : nullptr;
        EXPECT_NE(action, nullptr) << "no menu item " << name.toStdString();
        if (!action) {
            return false;
        }
        QMenu* menu = nullptr;
        for (QMenu* m : main_->findChildren<QMenu*>()) {
            if (m->actions().contains(action)) {
                menu = m;
            }
        }
        const bool reachable = main_->isEnabled() && menu && menu->isEnabled() &&
                               menu->menuAction()->isEnabled() && action->isEnabled() &&
                               action->isVisible() && !action->isSeparator();
        if (!reachable) {
            return false;
        }
        action->trigger();
        Settle();
        return true;
    }

    // Starts the main window and opens `name` of the folder `folderName` through the menu
    // item `item`; the window of that objectName that shows it, or nullptr.
    template <typename W>
    W* openFileThrough(const char* item, const char* folderName, const QString& name,
                       const char* window) {
        const QString inFolder = QString::fromLatin1(folderName);
        folder(inFolder);
        startMain();
        if (!openThrough(QString::fromLatin1(item), path(inFolder + QLatin1Char('/') + name))) {
            return nullptr;
        }
        return FindWindowAs<W>(QString::fromLatin1(window));
    }
    // Whether the check box or option of that name on `window` is ticked.
    static bool Ticked(QWidget* window, const char* name) {
        auto* box = Child<QAbstractButton>(window, QString::fromLatin1(name));
        return box && box->isChecked();
    }
    // The text of the line edit, or of the several-line text box, of that name.
    static QString FieldText(QWidget* window, const char* name) {
        auto* field = Child<QLineEdit>(window, QString::fromLatin1(name));
        return field ? field->text() : QString();
    }
    static QString BoxText(QWidget* window, const char* name) {
        auto* text = Child<QPlainTextEdit>(window, QString::fromLatin1(name));
        return text ? text->toPlainText() : QString();
    }

    // Opens a file through a menu item and the file dialog.
    bool openThrough(const QString& item, const QString& fullName) {
        files_.choose(fullName);
        return trigger(item);
    }

    QAction* item(const QString& name) const { return main_->findChild<QAction*>(name); }

    // A copy of the world folder `from` as the folder `name` of the temporary folder,
    // writable as a builder's own; its path.
    std::filesystem::path copyWorld(const std::filesystem::path& from, const QString& name) {
        const std::filesystem::path copy(path(name).toStdString());
        std::filesystem::copy(from, copy, std::filesystem::copy_options::recursive);
        MakeWritable(copy);
        return copy;
    }
    // A copy of the stock CircleMUD world as the folder "world"; false when ZW_WORLD_DIR
    // names none.
    bool copyStockWorld() {
        const char* stock = std::getenv("ZW_WORLD_DIR");
        if (stock == nullptr ||
            !std::filesystem::is_directory(std::filesystem::path(stock) / "zon")) {
            return false;
        }
        copyWorld(stock, QStringLiteral("world"));
        return true;
    }

    static QString canonical(const QString& dir) { return QDir(dir).canonicalPath(); }

    Globals globals_;
    std::unique_ptr<formMain> main_;
    QString startDir_;
};

} // namespace zw::test

// The About box: what it shows, how it closes, its link labels, and the search for the
// system-information tool in the registry and on the PATH.

#include "ShellTest.h"
#include "app/SystemInfo.h"
#include "app/formAbout.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QUrl>
#include <cstring>
#include <map>

namespace zw::test {
namespace {

// A registry held in memory, with the same results as the Windows functions.
class MemoryRegistry final : public Registry {
public:
    // An instance installs itself for as long as it lives. The destructor passes nullptr rather
    // than the instance installed before it, so a second MemoryRegistry made inside a test does
    // not bring the first one back when it goes.
    MemoryRegistry() { SetRegistry(this); }
    ~MemoryRegistry() override { SetRegistry(nullptr); }

    // Creates the key on first use and overwrites a value of the same name. The type and bytes are
    // stored as given, with no check that they fit each other, so a test can hold any combination.
    void set(const char* key, const char* value, std::uint32_t type, const QByteArray& bytes) {
        keys_[key][value] = {type, bytes};
    }
    // A registry string may be stored with or without its closing NUL, and the byte count tells
    // them apart: "x" gives 2 bytes with withNul and 1 without.
    void setString(const char* key, const char* value, const char* text, bool withNul) {
        QByteArray bytes(text);
        if (withNul) {
            bytes.append('\0');
        }
        set(key, value, Registry::String, bytes);
    }

    // The root is ignored, so all roots share one set of keys, and the sub key must match byte for
    // byte, including case. When it is missing, `key` is left untouched and no handle is counted
    // as open.
    long OpenKey(Root, const QByteArray& subKey, Key& key) override {
        if (!keys_.count(subKey)) {
            return FileNotFound;
        }
        key = next_++;
        open_[key] = subKey;
        return Success;
    }
    // On entry `length` is the room in `buffer`, and on success it is the number of bytes copied.
    // The handle must come from OpenKey and still be open, since at() throws for one that is not.
    long QueryValue(Key key, const QByteArray& valueName, std::uint32_t& type, char* buffer,
                    std::uint32_t& length) override {
        const auto& values = keys_.at(open_.at(key));
        const auto found = values.find(valueName);
        if (found == values.end()) {
            return FileNotFound;
        }
        const QByteArray& bytes = found->second.second;
        // A value that just fills the buffer still succeeds. A longer one reports the size it
        // needs in `length` and leaves `buffer` and `type` unwritten, so a caller may not read
        // them after MoreData.
        if (static_cast<std::uint32_t>(bytes.size()) > length) {
            length = static_cast<std::uint32_t>(bytes.size());
            return MoreData;
        }
        std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        length = static_cast<std::uint32_t>(bytes.size());
        type = found->second.first;
        return Success;
    }
    // Closing a handle that is not open does nothing, so a double close goes unnoticed, while a
    // forgotten close shows in openKeys().
    void CloseKey(Key key) override { open_.erase(key); }

    std::size_t openKeys() const { return open_.size(); }

private:
    // Sub key, then value name, then the type and the raw bytes.
    std::map<QByteArray, std::map<QByteArray, std::pair<std::uint32_t, QByteArray>>> keys_;
    // The handles not yet closed, each with the sub key it was opened on. Opening the same key
    // twice gives two entries.
    std::map<Key, QByteArray> open_;
    // Counts up from 1 and is not wound back on close, so a stale handle cannot match a later one.
    Key next_ = 1;
};

// A desktop that records what it is asked to start and open.
class RecordingDesktop final : public Desktop {
public:
    // Installed and removed like MemoryRegistry: the last one constructed is in use, and its
    // destructor leaves nullptr behind.
    RecordingDesktop() { SetDesktop(this); }
    ~RecordingDesktop() override { SetDesktop(nullptr); }

    // The path is recorded before the outcome is known, so `started` also lists attempts that
    // failed.
    bool StartProgram(const QString& path) override {
        started << path;
        return programs.contains(path);
    }
    void OpenAddress(const QUrl& address) override { opened << address; }
    // Uses the same list as StartProgram, so in these tests a file that exists is also one that
    // starts.
    bool FileExists(const QString& path) override { return programs.contains(path); }
    // A name that is not in the map gives an empty string, which stands for not found.
    QString FindProgram(const QString& name) override { return onPath.value(name); }

    QStringList programs;          // the files that exist and start
    QMap<QString, QString> onPath; // program name -> full path
    QStringList started;
    QList<QUrl> opened;
};

// The PATH value under this key holds the full name of the tool, while MSINFO under LocationKey
// holds only its folder. MemoryRegistry compares exactly, so both spellings must equal what the
// code under test asks for.
const char* const MsInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* const LocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// The two members are constructed before SetUp runs and destroyed after TearDown has reset the
// main window, so they stay installed for as long as any window of the test exists.
class AboutTest : public ShellTest {
protected:
    // Returns null when the box did not open, so callers assert on the result before using it.
    QWidget* openAbout() {
        startMain();
        EXPECT_TRUE(trigger(QStringLiteral("menuHelpAbout")));
        return FindWindow(QStringLiteral("formAbout"));
    }

    MemoryRegistry registry_;
    RecordingDesktop desktop_;
};

// A missing label gives an empty string too, so a check that the text is not empty also catches a
// label that is not there.
QString LabelText(QWidget* window, const char* name) {
    auto* label = Child<QLabel>(window, QString::fromLatin1(name));
    return label ? label->text() : QString();
}

TEST_F(AboutTest, ShowsTheProgramAndItsMakers) {
    QWidget* about = openAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(main_->isEnabled());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About ZoneWright"));
    EXPECT_EQ(about->minimumSize(), about->maximumSize()) << "the box has a fixed size";
    EXPECT_EQ(LabelText(about, "labelAppName"), QStringLiteral("ZoneWright"));
    EXPECT_EQ(LabelText(about, "labelAppVersion"), QStringLiteral("Version 0.3.1"));

    const std::pair<const char*, const char*> frames[] = {
        {"formAppInfo", "Application Info"},
        {"frameAboutInfo", "Program and Author Info"},
        {"formCompanyInfo", "Company Info"}};
    for (const auto& [name, caption] : frames) {
        auto* frame = Child<QGroupBox>(about, QString::fromLatin1(name));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), QString::fromLatin1(caption));
    }
    for (const char* name : {"labelAppName", "labelAppVersion"}) {
        EXPECT_EQ(Child<QLabel>(about, QString::fromLatin1(name))->parent()->objectName(),
                  QStringLiteral("formAppInfo"));
    }
    for (const char* name : {"labelDesc", "labelAuthor", "labelEMail", "labelWebSite"}) {
        EXPECT_EQ(Child<QLabel>(about, QString::fromLatin1(name))->parent()->objectName(),
                  QStringLiteral("frameAboutInfo"));
        EXPECT_FALSE(LabelText(about, name).isEmpty()) << name;
    }
    for (const char* name : {"labelCompanyName", "labelCompanyEMail", "labelCompanyWebSite"}) {
        EXPECT_EQ(Child<QLabel>(about, QString::fromLatin1(name))->parent()->objectName(),
                  QStringLiteral("formCompanyInfo"));
        EXPECT_FALSE(LabelText(about, name).isEmpty()) << name;
    }
    EXPECT_FALSE(LabelText(about, "formCopyright").isEmpty());
    // Tests the one bit, because alignment() also carries the vertical flags.
    EXPECT_TRUE(Child<QLabel>(about, QStringLiteral("formCopyright"))->alignment() &
                Qt::AlignHCenter);
    EXPECT_FALSE(Child<QLabel>(about, QStringLiteral("picApp"))->pixmap().isNull());
    EXPECT_EQ(Child<QAbstractButton>(about, QStringLiteral("buttonOk"))->text(),
              QStringLiteral("&Ok"));
    EXPECT_EQ(Child<QAbstractButton>(about, QStringLiteral("buttonSysInfo"))->text(),
              QStringLiteral("&System Info..."));
    SavePicture(about, QStringLiteral("formAbout"));
}

// `prefix` is what the address has in front of the label's text. It is empty for the web site
// labels, whose text must therefore be a complete address by itself.
struct LinkCase {
    const char* label;
    QColor colour;
    const char* prefix;
};

TEST_F(AboutTest, LinkLabelsAreUnderlinedAndHandTheirAddressToTheDesktop) {
    QWidget* about = openAbout();
    ASSERT_NE(about, nullptr);
    const LinkCase cases[] = {{"labelEMail", QColor(0, 0, 128), "mailto:"},
                              {"labelCompanyEMail", QColor(0, 0, 128), "mailto:"},
                              {"labelWebSite", QColor(0, 0, 255), ""},
                              {"labelCompanyWebSite", QColor(0, 0, 255), ""}};
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.label);
        auto* label = Child<QLabel>(about, QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->font().underline());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colour);
        // Emptied for each label, so that a size of 1 proves this click opened exactly one
        // address.
        desktop_.opened.clear();
        QTest::mouseClick(label, Qt::LeftButton);
        ASSERT_EQ(desktop_.opened.size(), 1);
        EXPECT_EQ(desktop_.opened[0], QUrl(QString::fromLatin1(c.prefix) + label->text()));
    }
    EXPECT_EQ(messages_.count(), 0u);
}

// All four ways run against one main window. trigger() refuses a disabled window, so each round
// also depends on the previous one having enabled it again.
TEST_F(AboutTest, OkEnterAndEscapeCloseTheBoxAndEnableTheMainWindow) {
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"Ok", [](QWidget* about) { Click(about, QStringLiteral("buttonOk")); }},
        {"Enter",
         [](QWidget* about) {
             // Enter answers OK wherever the focus is, also on the System Info button.
             auto* sysInfo = Child<QWidget>(about, QStringLiteral("buttonSysInfo"));
             // Puts the focus on the button where Enter would do the most harm: if it were pressed
             // instead of OK, the tool would appear in desktop_.started, which is checked after
             // the loop.
             sysInfo->setFocus();
             Key(sysInfo, Qt::Key_Return);
         }},
        {"Escape", [](QWidget* about) { Key(about, Qt::Key_Escape); }},
        {"frame", [](QWidget* about) { about->close(); }},
    };
    startMain();
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(trigger(QStringLiteral("menuHelpAbout")));
        QWidget* about = FindWindow(QStringLiteral("formAbout"));
        ASSERT_NE(about, nullptr);
        EXPECT_FALSE(main_->isEnabled());
        close(about);
        Settle();
        // Looks the window up again by name instead of using `about`, which may no longer point to
        // a living window after closing.
        EXPECT_EQ(FindWindow(QStringLiteral("formAbout")), nullptr);
        EXPECT_TRUE(main_->isEnabled());
        EXPECT_EQ(main_->openWindow(), nullptr);
    }
    EXPECT_TRUE(desktop_.started.isEmpty()) << "Enter on System Info must not start the tool";
    EXPECT_EQ(messages_.count(), 0u);
}

TEST_F(AboutTest, ClosingTheMainWindowClosesTheBox) {
    ASSERT_NE(openAbout(), nullptr);
    main_->close();
    Settle();
    EXPECT_EQ(FindWindow(QStringLiteral("formAbout")), nullptr);
}

// `text` is what the output argument must hold afterwards, and `ok` the return value. The two are
// separate because a read can succeed and still give an empty text.
struct ValueCase {
    const char* what;
    std::uint32_t type;
    QByteArray bytes;
    bool ok;
    const char* text;
};

// Numbers are stored low byte first and shown in hexadecimal after &h: 2b 1a 00 00 is 0x1A2B, and
// 00 01 00 00 is 0x100. The byte arrays holding zeros need their explicit length, since QByteArray
// would otherwise stop at the first zero. The path has 15 characters, so a length of 16 takes in
// the closing NUL. A type that is neither string nor number succeeds with an empty text, while
// 1025 bytes must fail.
TEST(GetKeyValue, ReadsOneValueAsText) {
    const ValueCase cases[] = {
        {"string with NUL", Registry::String, QByteArray("C:\\MSINFO32.EXE", 16), true,
         "C:\\MSINFO32.EXE"},
        {"string without NUL", Registry::String, QByteArray("C:\\MSINFO32.EXE"), true,
         "C:\\MSINFO32.EXE"},
        {"empty string", Registry::String, QByteArray(1, '\0'), true, ""},
        {"number", Registry::DWord, QByteArray("\x2b\x1a\x00\x00", 4), true, "&h1A2B"},
        {"number ending in a zero byte", Registry::DWord, QByteArray("\x00\x01\x00\x00", 4), true,
         "&h100"},
        {"other type", 3, QByteArray("\x01\x02", 2), true, ""},
        {"too long for the buffer", Registry::String, QByteArray(1025, 'x'), false, ""},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryRegistry registry;
        registry.set("Key", "Value", c.type, c.bytes);
        // Starts with a text that no case expects, so the comparison shows that GetKeyValue sets
        // its output on failure as well as on success.
        QString text = QStringLiteral("left over");
        EXPECT_EQ(GetKeyValue(registry, Registry::Root::LocalMachine, QStringLiteral("Key"),
                              QStringLiteral("Value"), text),
                  c.ok);
        EXPECT_EQ(text, QString::fromLatin1(c.text));
        EXPECT_EQ(registry.openKeys(), 0u) << "the key is closed again";
    }

    // Two different failures follow: a key that cannot be opened, and a key that opens but lacks
    // the value. Only the second takes a handle, so the final openKeys() check covers closing it
    // on the failing path.
    MemoryRegistry registry;
    registry.setString("Key", "Other", "x", true);
    QString text = QStringLiteral("left over");
    EXPECT_FALSE(GetKeyValue(registry, Registry::Root::LocalMachine, QStringLiteral("Missing"),
                             QStringLiteral("Value"), text));
    EXPECT_EQ(text, QString());
    text = QStringLiteral("left over");
    EXPECT_FALSE(GetKeyValue(registry, Registry::Root::LocalMachine, QStringLiteral("Key"),
                             QStringLiteral("Value"), text));
    EXPECT_EQ(text, QString());
    EXPECT_EQ(registry.openKeys(), 0u);
}

// `arrange` fills a registry and a desktop that start out empty. `started` and `unavailable` are
// independent: a tool can be tried, fail and so lead to the message.
struct SysInfoCase {
    const char* what;
    std::function<void(MemoryRegistry&, RecordingDesktop&)> arrange;
    QStringList started; // what was started, or tried
    bool unavailable;    // the message is shown
};

TEST_F(AboutTest, SystemInfoStartsTheToolTheRegistryOrThePathNames) {
    const QString tool = QStringLiteral("C:\\Program Files\\Common Files\\MSINFO32.EXE");
    const QString folder = QStringLiteral("C:\\Program Files\\Common Files\\MSInfo");
    const SysInfoCase cases[] = {
        {"neither key", [](MemoryRegistry&, RecordingDesktop&) {}, {}, true},
        {"the first key, stored with its NUL",
         [&](MemoryRegistry& r, RecordingDesktop& d) {
             r.setString(MsInfoKey, "PATH", tool.toLatin1().constData(), true);
             d.programs << tool;
         },
         {tool},
         false},
        {"the first key, stored without a NUL",
         [&](MemoryRegistry& r, RecordingDesktop& d) {
             r.setString(MsInfoKey, "PATH", tool.toLatin1().constData(), false);
             d.programs << tool;
         },
         {tool},
         false},
        {"the first key names a tool that does not start",
         [&](MemoryRegistry& r, RecordingDesktop&) {
             // The tool is left out of `programs`, so StartProgram records it and returns false.
             // The expected result is one attempt followed by the message.
             r.setString(MsInfoKey, "PATH", tool.toLatin1().constData(), true);
         },
         {tool},
         true},
        {"the first key holds a number",
         [](MemoryRegistry& r, RecordingDesktop&) {
             // A number is turned into text like any other value, so 0x10 becomes "&h10" and is
             // tried as if it were a program name.
             r.set(MsInfoKey, "PATH", Registry::DWord, QByteArray("\x10\x00\x00\x00", 4));
         },
         {QStringLiteral("&h10")},
         true},
        {"only the second key, with the tool in its folder",
         [&](MemoryRegistry& r, RecordingDesktop& d) {
             r.setString(LocationKey, "MSINFO", folder.toLatin1().constData(), true);
             // The registry gives only the folder, so the file name has to be appended before the
             // tool is looked for.
             d.programs << folder + QStringLiteral("\\MSINFO32.EXE");
         },
         {folder + QStringLiteral("\\MSINFO32.EXE")},
         false},
        {"only the second key, without the tool in its folder",
         [&](MemoryRegistry& r, RecordingDesktop& d) {
             r.setString(LocationKey, "MSINFO", folder.toLatin1().constData(), true);
             // The hardinfo entry is a decoy: once the second key exists, a folder without the
             // tool ends the search with the message, and nothing from the PATH may be started.
             d.onPath[QStringLiteral("hardinfo")] = QStringLiteral("/usr/bin/hardinfo");
         },
         {},
         true},
        {"no key, tools on the PATH: the first of the list",
         [](MemoryRegistry&, RecordingDesktop& d) {
             // This tool comes first both in insertion and in alphabetical order, and both tools
             // would start. Expecting kinfocenter therefore shows that the order of the searched
             // list decides.
             d.onPath[QStringLiteral("gnome-system-monitor")] =
                 QStringLiteral("/usr/bin/gnome-system-monitor");
             d.onPath[QStringLiteral("kinfocenter")] = QStringLiteral("/usr/bin/kinfocenter");
             d.programs << QStringLiteral("/usr/bin/kinfocenter")
                        << QStringLiteral("/usr/bin/gnome-system-monitor");
         },
         {QStringLiteral("/usr/bin/kinfocenter")},
         false},
    };
    // The box is opened once, before the doubles of each case are installed, so the button must
    // use whichever registry and desktop are in place at the moment of the click.
    QWidget* about = openAbout();
    ASSERT_NE(about, nullptr);
    for (const SysInfoCase& c : cases) {
        SCOPED_TRACE(c.what);
        // These replace registry_ and desktop_ of the fixture and leave nullptr installed at the
        // end of each pass. Code added after the loop cannot count on the fixture's doubles being
        // in use.
        MemoryRegistry registry;
        RecordingDesktop desktop;
        c.arrange(registry, desktop);
        // Drops the message of the previous case, so that the counts below belong to this click
        // alone.
        messages_.clear();
        ASSERT_TRUE(Click(about, QStringLiteral("buttonSysInfo")));
        EXPECT_EQ(desktop.started, c.started);
        if (c.unavailable) {
            ASSERT_EQ(messages_.count(), 1u);
            EXPECT_EQ(messages_.last().title, QStringLiteral("ZoneWright"));
            EXPECT_EQ(messages_.last().text, Unavailable);
            EXPECT_EQ(messages_.last().buttons, MessageButtons::Ok);
        } else {
            EXPECT_EQ(messages_.count(), 0u);
        }
        EXPECT_EQ(registry.openKeys(), 0u);
        EXPECT_TRUE(FindWindow(QStringLiteral("formAbout"))) << "the box stays open";
    }
}

} // namespace
} // namespace zw::test

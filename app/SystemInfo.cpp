/*
 * Reads registry values as text and starts a system-information program, both through objects that
 * can be swapped. Two file-level pointers name the registry and desktop in use and start out on
 * the built-in pair. StartSysInfo fetches both once, asks GetKeyValue for two registry entries in
 * turn, and searches the PATH only when neither is found. With the built-in registry both lookups
 * fail, so the PATH search decides.
 */
#include "app/SystemInfo.h"

#include "app/AppInfo.h"
#include "toolkit/Messages.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <array>

namespace zw {
namespace {

// This platform keeps no registry: every key is missing.
class NoRegistry final : public Registry {
public:
    long OpenKey(Root, const QByteArray&, Key&) override { return FileNotFound; }
    long QueryValue(Key, const QByteArray&, std::uint32_t&, char*, std::uint32_t&) override {
        return FileNotFound;
    }
    void CloseKey(Key) override {}
};

class QtDesktop final : public Desktop {
public:
    bool StartProgram(const QString& path) override {
        // The path is passed as the program itself with an empty argument list, so spaces in it do
        // not split it. True says that the process was started, not how it ended.
        return !path.isEmpty() && QProcess::startDetached(path, {});
    }
    void OpenAddress(const QUrl& address) override { QDesktopServices::openUrl(address); }
    bool FileExists(const QString& path) override { return QFileInfo(path).isFile(); }
    QString FindProgram(const QString& name) override {
        return QStandardPaths::findExecutable(name);
    }
};

NoRegistry productionRegistry;
// The pointer does not own its target: an object installed by SetRegistry or SetDesktop has to
// outlive its use or be replaced first.
Registry* currentRegistry = &productionRegistry;
QtDesktop productionDesktop;
Desktop* currentDesktop = &productionDesktop;

constexpr std::uint32_t ValueBufferSize = 1024;

} // namespace

Registry& TheRegistry() {
    return *currentRegistry;
}

void SetRegistry(Registry* registry) {
    currentRegistry = registry ? registry : &productionRegistry;
}

Desktop& TheDesktop() {
    return *currentDesktop;
}

void SetDesktop(Desktop* desktop) {
    currentDesktop = desktop ? desktop : &productionDesktop;
}

bool GetKeyValue(Registry& registry, Registry::Root root, const QString& keyName,
                 const QString& valueName, QString& keyVal) {
    Registry::Key key = 0;
    if (registry.OpenKey(root, keyName.toLocal8Bit(), key) != Registry::Success) {
        keyVal.clear();
        return false;
    }
    std::array<char, ValueBufferSize> buffer{};
    std::uint32_t length = ValueBufferSize;
    std::uint32_t type = 0;
    // `length` goes in as the buffer's capacity and comes back as the value's size. The second
    // test refuses a size beyond the buffer, which the copy below would read past; exactly 1024
    // bytes still pass. The key is open from here on, so each way out closes it.
    if (registry.QueryValue(key, valueName.toLocal8Bit(), type, buffer.data(), length) !=
            Registry::Success ||
        length > ValueBufferSize) {
        keyVal.clear();
        registry.CloseKey(key);
        return false;
    }
    QByteArray data(buffer.data(), static_cast<qsizetype>(length));
    // The number branch reads these untouched bytes, since a zero byte at the end of a number
    // belongs to it and is no terminator.
    const QByteArray raw = data;
    // Only one NUL is dropped, and a string stored without one stays whole. An empty value is
    // tested first because back() needs a byte.
    if (!data.isEmpty() && data.back() == '\0') {
        data.chop(1);
    }
    if (type == Registry::String) {
        keyVal = QString::fromLocal8Bit(data);
    } else if (type == Registry::DWord) {
        std::uint32_t number = 0;
        // The lowest byte comes first: 10 02 00 00 gives 0x210 and the text "&h210". The cast to
        // unsigned char keeps a byte of 0x80 or more from spreading its sign into the higher bits,
        // and bytes missing from a short value count as zero.
        for (qsizetype i = 0; i < raw.size() && i < 4; ++i) {
            number |= static_cast<std::uint32_t>(static_cast<unsigned char>(raw[i])) << (8 * i);
        }
        keyVal = QStringLiteral("&h") + QString::number(number, 16).toUpper();
    } else {
        // An unknown type still returns true, because the value itself was read.
        keyVal.clear();
    }
    registry.CloseKey(key);
    return true;
}

QStringList SystemInfoPrograms() {
    // Dedicated system profilers first, then the desktops' own information centres.
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("lshw-gtk"), QStringLiteral("gnome-system-monitor")};
}

bool StartSysInfo(QWidget* parent) {
    Registry& registry = TheRegistry();
    Desktop& desktop = TheDesktop();
    // The first source that answers settles the result: when an entry is found but its program
    // does not start, the later sources are not tried.
    const auto started = [&]() -> bool {
        QString path;
        if (GetKeyValue(registry, Registry::Root::LocalMachine,
                        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                        QStringLiteral("PATH"), path)) {
            return desktop.StartProgram(path);
        }
        QString folder;
        if (GetKeyValue(registry, Registry::Root::LocalMachine,
                        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                        QStringLiteral("MSINFO"), folder)) {
            const QString program = folder + QStringLiteral("\\MSINFO32.EXE");
            return desktop.FileExists(program) && desktop.StartProgram(program);
        }
        // No registry entry: the tools a desktop of this platform offers.
        for (const QString& name : SystemInfoPrograms()) {
            if (const QString program = desktop.FindProgram(name); !program.isEmpty()) {
                return desktop.StartProgram(program);
            }
        }
        return false;
    }();
    if (!started) {
        ShowMessage(parent, AppInfo::title(),
                    QStringLiteral("System Information Is Unavailable At This Time"));
    }
    return started;
}

} // namespace zw

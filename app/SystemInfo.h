#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

class QUrl;
class QWidget;

namespace zw {

// The registry read functions the system-information lookup uses, shaped like the
// Windows ones (RegOpenKeyEx, RegQueryValueEx, RegCloseKey): 0 means success, any other
// result a failure.
class Registry {
public:
    using Key = std::uintptr_t;
    enum class Root { LocalMachine };
    // Value types.
    static constexpr std::uint32_t String = 1; // REG_SZ
    static constexpr std::uint32_t DWord = 4;  // REG_DWORD, little-endian
    // Results.
    static constexpr long Success = 0;
    static constexpr long FileNotFound = 2;
    static constexpr long MoreData = 234; // the value does not fit the buffer

    virtual ~Registry() = default;
    // Opens `subKey` under `root` for reading.
    virtual long OpenKey(Root root, const QByteArray& subKey, Key& key) = 0;
    // Copies the value's bytes into `buffer`, `length` bytes long on the way in; on success
    // `type` is the value's type and `length` its length in bytes, a string's terminating
    // NUL included when it was stored with one.
    virtual long QueryValue(Key key, const QByteArray& valueName, std::uint32_t& type, char* buffer,
                            std::uint32_t& length) = 0;
    virtual void CloseKey(Key key) = 0;
};

// What the About box asks of the desktop.
class Desktop {
public:
    virtual ~Desktop() = default;
    // Starts the program at `path` in a normal window; false when it cannot be started.
    virtual bool StartProgram(const QString& path) = 0;
    // Hands an address to the desktop's handler (mail program, web browser).
    virtual void OpenAddress(const QUrl& address) = 0;
    virtual bool FileExists(const QString& path) = 0;
    // The full path of the program `name` found on the PATH, or an empty text.
    virtual QString FindProgram(const QString& name) = 0;
};

// The registry and desktop in use: production has no registry on this platform (every
// key is missing) and uses Qt's process, file and desktop services; the UI tests install
// their own (not owned; nullptr puts production back).
Registry& TheRegistry();
void SetRegistry(Registry* registry);
Desktop& TheDesktop();
void SetDesktop(Desktop* desktop);

// Reads the value `valueName` of the key `keyName` under `root` as text into `keyVal`.
// A string value gives its text (without a terminating NUL), a 32-bit number "&h" and its
// hexadecimal digits, any other type an empty text. False, with an empty text, when the
// key cannot be opened or the value cannot be read into a buffer of 1024 bytes.
bool GetKeyValue(Registry& registry, Registry::Root root, const QString& keyName,
                 const QString& valueName, QString& keyVal);

// The system-information programs looked for on the PATH, in this order, when the
// registry names none.
QStringList SystemInfoPrograms();

// Starts the system-information tool: the one the registry names, else the first of
// SystemInfoPrograms() on the PATH; otherwise says "System Information Is Unavailable At
// This Time". True when a tool was started.
bool StartSysInfo(QWidget* parent);

} // namespace zw

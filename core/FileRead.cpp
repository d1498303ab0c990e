/*
 * Reads a regular file whole into memory, within a size limit, and can stamp its bytes so that a
 * later call tells whether they changed. ReadWholeFile, ReadFileWithStamp and ChangedSince all go
 * through ReadRegularFile, which has one body for POSIX and one for Windows; the flag it takes
 * decides whether the bytes are hashed. Each body checks the kind and size before it reads, then
 * holds the bytes that arrived to the limit again. Failures come back as an Error inside the
 * Result. No state outlives a call.
 */
#include "core/FileRead.h"

#include "core/FileError.h"

#include <cerrno>
#include <optional>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#endif

namespace zw {

// The XOR comes before the multiplication, as FNV-1a requires; the product wraps modulo 2^64,
// which is well defined for an unsigned type. No bytes at all give the starting value, not 0.
std::uint64_t HashBytes(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0xFF would widen to a negative number and flip the
        // upper bits too; the cast keeps it at 255 on every platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

namespace {

Error TooLarge(const std::string& path, std::uint64_t size) {
    return Error{BareFileName(path), 0,
                 "cannot read the file: it holds " + std::to_string(size) +
                     " bytes, more than the 64 MB (" + std::to_string(MaxFileBytes) +
                     " bytes) a file may hold"};
}

Error NotRegular(const std::string& path, const char* what) {
    return Error{BareFileName(path), 0,
                 std::string("cannot read the file: it is ") + what +
                     ", not a regular file; only regular files are read"};
}

} // namespace

#ifndef _WIN32

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO (named pipe)";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "of an unknown kind";
}

// Why the file that `info` describes is not read, if it is not.
std::optional<Error> Refusal(const std::string& path, const struct stat& info) {
    // The kind is judged before the size, since st_size measures file content only for a regular
    // file. A file of exactly MaxFileBytes passes; one byte more is refused.
    if (!S_ISREG(info.st_mode)) {
        return NotRegular(path, KindOf(info.st_mode));
    }
    if (static_cast<std::uint64_t>(info.st_size) > MaxFileBytes) {
        return TooLarge(path, static_cast<std::uint64_t>(info.st_size));
    }
    return std::nullopt;
}

// Owns one open descriptor, so that every early return in ReadRegularFile closes it. Copying is
// deleted because two owners would close the same number twice. A negative number, from a failed
// open, is held but not closed.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

Result<FileData> ReadRegularFile(const std::string& path, bool withHash) {
    // The kind is known before the file is opened: opening a FIFO for reading waits for
    // a writer, and a device may never end.
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        return SystemError(path, "cannot open the file", errno);
    }
    if (auto refused = Refusal(path, before)) {
        return *refused;
    }
    // Non-blocking, in case the name was replaced by a FIFO since; the kind is then
    // checked again on what was opened.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return SystemError(path, "cannot open the file", errno);
    }
    // fstat asks about the descriptor, so kind, size and time belong to the very file that was
    // opened, even if the name now leads to another.
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return SystemError(path, "cannot read the file", errno);
    }
    if (auto refused = Refusal(path, info)) {
        return *refused;
    }

    FileData file;
    // The size only spares reallocations; the loop below reads until the end of the file, so a
    // file that shrinks or grows is still taken as it is.
    file.data.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            // A signal arrived before any byte was read: nothing is lost, and the same read is
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            return SystemError(path, "cannot read the file", errno);
        }
        if (got == 0) {
            break;
        }
        file.data.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read stops at the limit too.
        if (file.data.size() > MaxFileBytes) {
            // The check follows each append, so the text can pass the limit by at most one buffer,
            // 65536 bytes, before the read is given up.
            return TooLarge(path, file.data.size());
        }
    }
    // The size counts the bytes actually read, so it always agrees with the hash of the same
    // bytes; the time comes from the fstat made before reading.
    file.stamp.size = file.data.size();
    file.stamp.mtimeNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                         static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    if (withHash) {
        file.stamp.hash = HashBytes(file.data);
    }
    return file;
}

// Whether the name no longer leads to anything.
bool Gone(const std::string& path) {
    // Only a missing name or a path component that is no folder counts as gone. Another failure,
    // such as a denied permission, gives false, so ChangedSince goes on to the read and returns
    // its error. stat follows links, so a dangling link is gone too.
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

} // namespace

#else

namespace {

Result<FileData> ReadRegularFile(const std::string& path, bool withHash) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) {
        return Error{BareFileName(path), 0, "cannot open the file: " + ec.message()};
    }
    if (status.type() == fs::file_type::directory) {
        return NotRegular(path, "a folder");
    }
    if (status.type() != fs::file_type::regular) {
        return NotRegular(path, "not a file");
    }
    // A size that cannot be told does not stop the read: the limit is applied again to the bytes
    // read.
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > MaxFileBytes) {
        return TooLarge(path, size);
    }
    // Binary mode keeps "\r\n" as two bytes; text mode would change both the size and the hash.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return SystemError(path, "cannot open the file", errno);
    }
    FileData file;
    file.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return SystemError(path, "cannot read the file", errno);
    }
    if (file.data.size() > MaxFileBytes) {
        return TooLarge(path, file.data.size());
    }
    file.stamp.size = file.data.size();
    const auto written = fs::last_write_time(path, ec);
    // Without a time, mtimeNs stays 0; ChangedSince does not look at it.
    if (!ec) {
        file.stamp.mtimeNs =
            std::chrono::duration_cast<std::chrono::nanoseconds>(written.time_since_epoch())
                .count();
    }
    if (withHash) {
        file.stamp.hash = HashBytes(file.data);
    }
    return file;
}

// When the system cannot tell whether the file exists, ec is set and the answer is false, which
// leaves the error to the read that follows.
bool Gone(const std::string& path) {
    std::error_code ec;
    return !std::filesystem::exists(path, ec) && !ec;
}

} // namespace

#endif

Result<std::string> ReadWholeFile(const std::string& path) {
    Result<FileData> file = ReadRegularFile(path, false);
    if (!file) {
        return file.error();
    }
    // Moved out of the local result, so that up to 64 MB are not copied.
    return std::move(file.value().data);
}

Result<FileData> ReadFileWithStamp(const std::string& path) {
    return ReadRegularFile(path, true);
}

// Gone is asked first, because the read would report a missing file as an error instead of a
// change. Otherwise the whole file is read and hashed again: an edit from "abc" to "abd" keeps the
// size at 3 and shows only in the hash.
Result<bool> ChangedSince(const std::string& path, const FileStamp& stamp) {
    if (Gone(path)) {
        return true;
    }
    const Result<FileData> now = ReadRegularFile(path, true);
    if (!now) {
        return now.error();
    }
    return now.value().stamp.size != stamp.size || now.value().stamp.hash != stamp.hash;
}

} // namespace zw

#include "core/AtomicWrite.h"

#include "core/FileError.h"

#include <cerrno>
#include <cstdio>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <filesystem>
#include <fstream>
#endif

namespace zw {

#ifndef _WIN32

namespace {

// The folder part of `path`, "." for a bare name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// How many links a chain may have before it counts as a loop (the system's own limit).
constexpr int MostLinks = 40;

// The file a chain of symbolic links starting at `path` ends at; `path` itself when it is
// no link. The end need not exist (a link to a file not yet written).
Result<std::string> LinkTarget(const std::string& path) {
    std::string current = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        if (links == MostLinks) {
            return SystemError(path, "cannot write the file", ELOOP);
        }
        // A link's size is its length on most file systems, 0 on some: grow until the
        // text fits with room to spare.
        std::string target(static_cast<std::size_t>(info.st_size) + 64, '\0');
        for (;;) {
            const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
            if (length < 0) {
                return SystemError(path, "cannot follow the link", errno);
            }
            if (static_cast<std::size_t>(length) < target.size()) {
                target.resize(static_cast<std::size_t>(length));
                break;
            }
            target.resize(target.size() * 2);
        }
        current = target.starts_with('/') ? target : FolderOf(current) + "/" + target;
    }
}

// Flushes the folder's entry of the renamed file to disk. Some file systems cannot sync
// a folder (EINVAL); the rename is then as safe as they make it.
int SystemSyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const int reason = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return reason;
}

int (*SyncFolder)(const std::string& folder) = SystemSyncFolder;

// Writes all of `content`; 0, or the system's reason it could not.
int WriteAll(int fd, std::string_view content) {
    const char* next = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t wrote = ::write(fd, next, left);
        if (wrote < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        next += wrote;
        left -= static_cast<std::size_t>(wrote);
    }
    return 0;
}

} // namespace

void SetFolderSyncForTesting(int (*sync)(const std::string& folder)) {
    SyncFolder = sync ? sync : SystemSyncFolder;
}

Status WriteFileAtomically(const std::string& path, std::string_view content, Error* unconfirmed) {
    const Result<std::string> resolved = LinkTarget(path);
    if (!resolved) {
        return resolved.error();
    }
    const std::string& target = resolved.value();

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) {
            return SystemError(path, "cannot replace the file", EISDIR);
        }
        if (!S_ISREG(old.st_mode)) {
            return Error{BareFileName(path), 0,
                         "cannot replace the file: it is not a regular file (a FIFO, a device "
                         "or a socket) and is left as it is"};
        }
        // The permissions say the file is not to be changed, even where the system would
        // let this user replace it (the folder is writable, or the user is root).
        constexpr const char* readOnly = "the file is read-only, so it was not replaced";
        if (::access(target.c_str(), W_OK) != 0 && errno != ENOENT) {
            return SystemError(path, readOnly, errno);
        }
        if ((old.st_mode & 0222) == 0) {
            return Error{BareFileName(path), 0,
                         std::string(readOnly) + ": nobody has permission to write it"};
        }
    }

    // The temporary file lies in the target's folder, so that the rename cannot cross
    // file systems.
    std::string temp = target + ".zw-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return SystemError(path, "cannot write the file", errno);
    }
    bool open = true;
    auto fail = [&](const char* doing, int reason) {
        if (open) {
            ::close(fd);
        }
        ::unlink(temp.c_str());
        return Status(SystemError(path, doing, reason));
    };

    // mkstemp creates the file for its owner only; give it the old file's permissions and
    // owner, or the permissions a new file would get.
    mode_t mode = 0;
    if (exists) {
        mode = old.st_mode & 07777;
        // Only root may give a file away; others may still give it the old group when
        // they belong to it, and otherwise keep what the system gave the new file.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            if (errno != EPERM) {
                return fail("cannot write the file", errno);
            }
            if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0 && errno != EPERM) {
                return fail("cannot write the file", errno);
            }
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // After fchown, which clears the set-user and set-group bits.
    if (::fchmod(fd, mode) != 0) {
        return fail("cannot write the file", errno);
    }

    if (const int reason = WriteAll(fd, content); reason != 0) {
        return fail("cannot write the file", reason);
    }
    if (::fsync(fd) != 0) {
        return fail("cannot write the file", errno);
    }
    open = false;
    if (::close(fd) != 0) {
        return fail("cannot write the file", errno);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        return fail("cannot replace the file", errno);
    }
    if (const int reason = SyncFolder(FolderOf(target)); reason != 0) {
        Error error = SystemError(
            path, "the file was replaced, but its folder could not be flushed to disk", reason);
        if (!unconfirmed) {
            return error;
        }
        *unconfirmed = std::move(error);
    }
    return Done{};
}

#else

void SetFolderSyncForTesting(int (*)(const std::string&)) {}

Status WriteFileAtomically(const std::string& path, std::string_view content, Error*) {
    const std::string temp = path + ".zw-tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            return SystemError(path, "cannot write the file", errno);
        }
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            const int reason = errno;
            out.close();
            std::remove(temp.c_str());
            return SystemError(path, "cannot write the file", reason);
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        return Error{BareFileName(path), 0, "cannot replace the file: " + ec.message()};
    }
    return Done{};
}

#endif

Status WriteFormatted(const std::string& path, const Result<std::string>& formatted) {
    if (!formatted) {
        Error error = formatted.error();
        error.file = BareFileName(path);
        return error;
    }
    return WriteFileAtomically(path, formatted.value());
}

} // namespace zw

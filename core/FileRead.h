#pragma once

#include "core/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zw {

// The largest file read. A world file is a few hundred kilobytes; a file this large is
// not one, and reading it whole would only exhaust the memory.
inline constexpr std::uint64_t MaxFileBytes = 64ull * 1024 * 1024;

// Reads a whole file into memory. Only a regular file (or a link to one) is read: a
// folder, a FIFO, a device or a socket is refused at once, without waiting on it, and so
// is a file larger than MaxFileBytes, with its size in the message. Every error names the
// file and the reason (the system's, where it gave one).
Result<std::string> ReadWholeFile(const std::string& path);

// What a file held when it was read, to tell later whether another program changed it.
// The hash is a 64-bit FNV-1a of the bytes (HashBytes).
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t mtimeNs = 0; // modification time, nanoseconds since 1970
    std::uint64_t hash = 0;

    bool operator==(const FileStamp&) const = default;
};

struct FileData {
    std::string data;
    FileStamp stamp;
};

// ReadWholeFile, together with the stamp of the bytes read.
Result<FileData> ReadFileWithStamp(const std::string& path);

// Whether the file at `path` no longer holds what `stamp` describes: true when it is gone
// or its size or the hash of its bytes differs. The modification time alone does not
// count: a git checkout, a copy or a backup touches it without changing a byte, and a
// builder would be asked about changes there are none of. A file that cannot be read
// (no permission, no longer a regular file) is an error, not an answer.
Result<bool> ChangedSince(const std::string& path, const FileStamp& stamp);

// The 64-bit FNV-1a hash of `bytes`.
std::uint64_t HashBytes(std::string_view bytes);

} // namespace zw

#pragma once

#include "core/Result.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// One kept version of a file: its bytes as they were just before a write replaced them.
struct KeptVersion {
    std::string path;                               // the file that holds the kept bytes
    std::int64_t number = 0;                        // counts up over the versions of one file
    std::chrono::system_clock::time_point replaced; // when the write replaced them
};

// The history of the files the editor writes: before a write replaces a file, its bytes
// as they were go into a folder of their own under `root`, one folder per file (named by
// the file's name and a hash of its absolute path, which the folder's `path` file holds
// in full). Each version is a file named by its number and the time it was replaced
// (`000012-20270104T061758.123Z.wld`). A file keeps its newest MaxVersions versions; the
// older ones are removed as new ones come.
class FileVersions {
public:
    static constexpr int MaxVersions = 20;

    explicit FileVersions(std::string root) : root_(std::move(root)) {}

    const std::string& root() const { return root_; }
    // The folder of the versions of the file at `path`.
    std::string folderOf(const std::string& path) const;

    // Keeps `bytes` as the version of the file at `path` that a write replaces at `when`,
    // and removes the versions past MaxVersions. The error names the history folder and
    // the system's reason.
    Status keep(const std::string& path, std::string_view bytes,
                std::chrono::system_clock::time_point when = std::chrono::system_clock::now());
    // The kept versions of the file at `path`, newest first; none when nothing was kept.
    std::vector<KeptVersion> versions(const std::string& path) const;

private:
    std::string root_;
};

// The bytes of a kept version.
Result<std::string> ReadVersion(const KeptVersion& version);

} // namespace zw

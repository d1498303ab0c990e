#pragma once

// A folder of files as one value: for tests that write a small world and compare every
// file of it after a change.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace zw::test {

// Writes each file of `files` (a path below `root`, its bytes) under `root`, making the
// folders it needs.
inline void WriteFolder(const std::filesystem::path& root,
                        const std::map<std::string, std::string>& files) {
    for (const auto& [name, bytes] : files) {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
}

// Makes every file and folder below `root` writable by its owner, as a builder's own copy of
// a world is (the stock worlds' files are read-only).
inline void MakeWritable(const std::filesystem::path& root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
}

// Every file below `root`, by its path below `root`, and its bytes.
inline std::map<std::string, std::string> FolderFiles(const std::filesystem::path& root) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            found[std::filesystem::relative(entry.path(), root).string()] = {
                std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
    }
    return found;
}

} // namespace zw::test

#pragma once

// Helpers the core tests share. Header-only: every tests/core/*.cpp is a test program of
// its own.

#include "core/LoadInfo.h"
#include "core/Result.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace zw::test {

namespace fs = std::filesystem;

// The bytes of a file ("" when it cannot be read).
inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Expects `message`; an `expected` ending in "..." gives only its beginning.
inline void ExpectMessage(const std::string& message, const std::string& expected) {
    if (expected.ends_with("...")) {
        EXPECT_TRUE(message.starts_with(expected.substr(0, expected.size() - 3))) << message;
    } else {
        EXPECT_EQ(message, expected);
    }
}

// The text a writer formatted; a refusal fails the test and gives "".
inline std::string Written(const Result<std::string>& text) {
    EXPECT_TRUE(text.ok()) << FormatError(text.error());
    return text.ok() ? text.value() : std::string();
}

// `lf` with every line break in CR LF.
inline std::string WithCrlf(std::string_view lf) {
    std::string crlf;
    for (char c : lf) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return crlf;
}

// `lf` with every other line break, the first one included, in CR LF.
inline std::string WithMixedLineEnds(std::string_view lf) {
    std::string mixed;
    bool odd = false;
    for (char c : lf) {
        mixed += c == '\n' && (odd = !odd) ? std::string("\r\n") : std::string(1, c);
    }
    return mixed;
}

// A fresh empty folder of this name in the system's temporary folder, removed with all
// it holds when the test is done with it.
class TempDir {
public:
    explicit TempDir(const std::string& name) : path_(fs::temp_directory_path() / name) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// The folder of the server's stock files of one kind ("wld", "mob", "obj") under
// ZW_WORLD_DIR; nullopt when ZW_WORLD_DIR is not set.
inline std::optional<fs::path> StockFolder(const char* kind) {
    const char* world = std::getenv("ZW_WORLD_DIR");
    if (world == nullptr) {
        return std::nullopt;
    }
    return fs::path(world) / kind;
}

// The world files of `folder` whose names end in "." and `extension`, by name.
inline std::vector<fs::path> WorldFiles(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == "." + extension) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// How many records a world file holds by its own lines: the lines beginning with "#"
// before the first line that begins with "$".
inline int RecordLinesBeforeDollar(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    int hashes = 0;
    while (std::getline(in, line) && !line.starts_with('$')) {
        hashes += line.starts_with('#') ? 1 : 0;
    }
    return hashes;
}

// What a reader put into `table` (`read` is its LoadInfo) written with `format`, read
// back into the reset table `again` with `parse` and written again: as many records and
// the same text. Returns the text written first. `format(table, info)` gives the
// writer's Result, `parse(text, name, table)` the reader's.
template <typename Table, typename Parse, typename Format>
std::string ExpectRewriteIsStable(Table& table, const LoadInfo& read, Table& again,
                                  const std::string& name, Parse parse, Format format) {
    const std::string written = Written(format(table, read));
    const Result<LoadInfo> reread = parse(written, name, again);
    EXPECT_TRUE(reread.ok()) << FormatError(reread.error());
    if (!reread.ok()) {
        return written;
    }
    EXPECT_EQ(reread.value().count, read.count);
    EXPECT_EQ(Written(format(again, reread.value())), written);
    return written;
}

// The entries of `folder` (a write leaves no temporary file behind it).
inline std::ptrdiff_t EntryCount(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

// A write into a folder that does not exist: refused, naming the file `name` and saying
// why.
inline void ExpectMissingFolderRefused(const Status& failed, const std::string& name) {
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().file, name);
    EXPECT_NE(failed.error().message.find("No such file or directory"), std::string::npos)
        << failed.error().message;
}

// Every stock file of `kind` ("mob", "obj"; see StockFolder), read with `load` into the
// table `fresh()` gives, holds as many records as "#" lines before the "$" and is written
// back stably (ExpectRewriteIsStable, with `parse` and `format`). Skips the test when
// ZW_WORLD_DIR is not set; `what` names the files in the skip.
template <typename Fresh, typename Load, typename Parse, typename Format>
void ExpectStockFilesRewriteStably(const char* kind, const char* what, Fresh fresh, Load load,
                                   Parse parse, Format format) {
    const auto folder = StockFolder(kind);
    if (!folder || !fs::is_directory(*folder)) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set: the server's " << what << " files were not read";
    }
    const auto files = WorldFiles(*folder, kind);
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.string());
        auto table = fresh();
        const auto read = load(path.string(), *table);
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        EXPECT_EQ(read.value().count, RecordLinesBeforeDollar(path));
        auto again = fresh();
        ExpectRewriteIsStable(*table, read.value(), *again, path.filename().string(), parse,
                              format);
    }
    EXPECT_GT(files.size(), 0u);
}

} // namespace zw::test

#pragma once

// Helpers the core tests share. Header-only: every tests/core/*.cpp is a test program of
// its own.

#include "core/Document.h"
#include "core/Result.h"
#include "core/TextReader.h"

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

// How many records a world file holds by its own lines: the lines beginning with "#" and
// a digit before the first line that begins with "$" (54.wld draws frames of "#=" lines
// in a description).
inline int RecordLinesBeforeDollar(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    int hashes = 0;
    while (std::getline(in, line) && !line.starts_with('$')) {
        hashes += line.size() > 1 && line[0] == '#' && line[1] >= '0' && line[1] <= '9' ? 1 : 0;
    }
    return hashes;
}

// `text` read with `kind`'s reader as the file `name`; a refusal fails the test and gives
// an empty document.
template <typename Record>
Document<Record> Parsed(const RecordKind<Record>& kind, std::string_view text,
                        const std::string& name = "30.wld") {
    Result<Document<Record>> read = kind.parse(text, name);
    EXPECT_TRUE(read.ok()) << FormatError(read.error());
    return read.ok() ? std::move(read.value()) : Document<Record>{};
}

// A document of `records` that were not read from a file, as the editor makes new ones.
template <typename Record>
Document<Record> NewDocument(std::vector<Record> records, LineEnd lineEnd = LineEnd::LF) {
    Document<Record> document;
    document.lineEnd = lineEnd;
    for (Record& record : records) {
        document.entries.push_back(Entry<Record>{std::move(record), 0, 0, false});
    }
    return document;
}

// The records of two documents are the same, in the same order.
template <typename Record>
void ExpectSameRecords(const Document<Record>& a, const Document<Record>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(a[i] == b[i]) << "record " << i + 1 << " differs";
    }
}

// `document` written in the canonical form for `zone`, read back as the file `name` and
// written again: the same records and the same text. Returns the text written first.
template <typename Record>
std::string ExpectRewriteIsStable(const RecordKind<Record>& kind, const Document<Record>& document,
                                  const std::string& name, int zone) {
    const std::string written = Written(FormatDocument(kind, document, zone, WriteForm::Canonical));
    const Result<Document<Record>> reread = kind.parse(written, name);
    EXPECT_TRUE(reread.ok()) << FormatError(reread.error());
    if (!reread.ok()) {
        return written;
    }
    EXPECT_EQ(reread.value().size(), document.size());
    EXPECT_EQ(Written(FormatDocument(kind, reread.value(), zone, WriteForm::Canonical)), written);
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

// Every stock file of `kind` from the folder `folder` ("wld", "mob", "obj"; see
// StockFolder) reads, holds as many records as "#" lines before the "$", is written back
// as read byte for byte, and in the canonical form stably (ExpectRewriteIsStable). Skips
// the test when ZW_WORLD_DIR is not set.
template <typename Record>
void ExpectStockFilesRewriteStably(const RecordKind<Record>& kind, const char* folder) {
    const auto stock = StockFolder(folder);
    if (!stock || !fs::is_directory(*stock)) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set: the server's " << kind.name
                     << " files were not read";
    }
    const auto files = WorldFiles(*stock, folder);
    for (const fs::path& path : files) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        const Result<Document<Record>> read = LoadDocument(kind, path.string());
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        EXPECT_EQ(read.value().size(), RecordLinesBeforeDollar(path));
        EXPECT_EQ(Written(FormatDocument(kind, read.value(), std::atoi(name.c_str()))),
                  ReadBytes(path));
        ExpectRewriteIsStable(kind, read.value(), name, std::atoi(name.c_str()));
    }
    EXPECT_GT(files.size(), 0u);
}

} // namespace zw::test

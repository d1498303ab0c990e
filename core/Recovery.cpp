/*
 * Turns a Recovery into plain text and back, and names and finds the files that hold such texts.
 * FormatRecovery and ParseRecovery share one fixed order of lines, so a change to one needs the
 * same change in the other. RecoveryFileName ends its names in Extension, by which RecoveryFilesIn
 * picks files out again.
 */
#include "core/Recovery.h"

#include "core/FileError.h"
#include "core/FileRead.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace zw {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FirstLine = "ZoneWright recovery 1";
constexpr std::string_view Extension = ".recovery";

// Takes only a text that is a number to its last byte: "3001" and "-1" pass; "3001x", "+1", "" and
// a number too large for `Number` fail.
template <typename Number> bool ReadNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

} // namespace

// Values go out unescaped, so file, kind and run must hold no line break; the record's text may,
// because it comes last.
std::string FormatRecovery(const Recovery& recovery) {
    std::string text(FirstLine);
    text += "\nfile " + recovery.file;
    text += "\nkind " + recovery.kind;
    text += "\nrecord " + std::to_string(recovery.vnum);
    text += "\nindex " + std::to_string(recovery.index);
    text += "\nrun " + recovery.run;
    text += "\n\n";
    text += recovery.text;
    return text;
}

Result<Recovery> ParseRecovery(std::string_view bytes, const std::string& name) {
    Recovery recovery;
    int line = 0;
    auto next = [&](std::string_view& out) {
        // Without an LF nothing is taken and `line` stays, so an error about a missing line names
        // the last whole line, or 0.
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            return false;
        }
        out = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        ++line;
        return true;
    };
    auto fail = [&](const std::string& expected) {
        return Error{name, line, "expected " + expected};
    };
    std::string_view text;
    if (!next(text) || text != FirstLine) {
        return fail("\"" + std::string(FirstLine) + "\"");
    }
    // The last branch below reads any word not named before it into `index`: a word added here
    // needs its own branch.
    const char* const words[] = {"file", "kind", "record", "index", "run"};
    for (const char* word : words) {
        const std::string prefix = std::string(word) + " ";
        if (!next(text) || !text.starts_with(prefix)) {
            return fail("the line \"" + prefix + "...\"");
        }
        const std::string_view value = text.substr(prefix.size());
        const std::string_view what(word);
        if (what == "file") {
            recovery.file = value;
        } else if (what == "kind") {
            recovery.kind = value;
        } else if (what == "run") {
            recovery.run = value;
        } else if (what == "record" ? !ReadNumber(value, recovery.vnum)
                                    : !ReadNumber(value, recovery.index)) {
            return fail("a number after \"" + prefix + "\"");
        }
    }
    if (recovery.file.empty()) {
        return fail("the path of the file after \"file \"");
    }
    if (!next(text) || !text.empty()) {
        return fail("an empty line before the record");
    }
    recovery.text = bytes;
    return recovery;
}

std::string RecoveryFileName(const std::string& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (!error) {
        // Resolves links and dots, so that two spellings of one path give one name.
        const fs::path canonical = fs::weakly_canonical(absolute, error);
        absolute = error ? absolute.lexically_normal() : canonical;
    }
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(HashBytes(absolute.string())));
    return BareFileName(absolute.string()) + "-" + hash + std::string(Extension);
}

std::vector<std::string> RecoveryFilesIn(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error;
    // An entry whose type cannot be told is passed over: increment() sets `error` anew before the
    // loop tests it.
    for (fs::directory_iterator entries(folder, error), end; !error && entries != end;
         entries.increment(error)) {
        if (entries->path().extension() == Extension && entries->is_regular_file(error)) {
            found.push_back(entries->path().string());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace zw

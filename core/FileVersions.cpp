/*
 * Keeps old copies of files on disk, one folder per file, and lists them back. folderOf turns a
 * path into its folder, and keep and versions both go through it, so they meet in the same place.
 * The file names are the only index: keep writes a number and a time into each name and
 * ParseVersionName takes them out again, so the two formats have to change together. keep also
 * calls versions itself, to number the new copy and to find the ones to drop.
 */
#include "core/FileVersions.h"

#include "core/AtomicWrite.h"
#include "core/FileError.h"
#include "core/FileRead.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace zw {

namespace fs = std::filesystem;

namespace {

// The path as the system knows the file, however it is spelt.
std::string Absolute(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    // The failure is not reported: the path is used as given, and the history then depends on that
    // spelling.
    if (error) {
        return path;
    }
    // weakly_canonical resolves links and dots in the part of the path that exists and leaves a
    // missing tail in place, so a file not yet on disk gets a path too. A link and its target come
    // out alike and share one history.
    const fs::path canonical = fs::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : canonical).string();
}

// "20270104T061758.123Z": the time in UTC, to the millisecond.
std::string TimeStamp(std::chrono::system_clock::time_point when) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
#ifdef _WIN32
    gmtime_s(&utc, &seconds);
#else
    gmtime_r(&seconds, &utc);
#endif
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(ms % 1000));
    return text;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day last; January and February belong to
    // the year before. For 1970-01-01 y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and
    // 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Fails when the text is too short or when from_chars stops before count characters, at a letter
// or a dot.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) {
        return false;
    }
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + count, value);
    return error == std::errc() && end == first + count;
}

// A version's file name: its number and the time TimeStamp wrote, or false.
bool ParseVersionName(std::string_view name, KeptVersion& version) {
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0) {
        return false;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, number);
    if (error != std::errc() || end != name.data() + dash) {
        return false;
    }
    const std::string_view stamp = name.substr(dash + 1);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, milli = 0;
    // Digits checks its own bounds, but the plain indexing from stamp[8] on needs the size test
    // before it. What follows the 'Z' is not looked at, since keep puts the file's extension
    // there.
    if (!Digits(stamp, 0, 4, year) || !Digits(stamp, 4, 2, month) || !Digits(stamp, 6, 2, day) ||
        stamp.size() < 20 || stamp[8] != 'T' || !Digits(stamp, 9, 2, hour) ||
        !Digits(stamp, 11, 2, minute) || !Digits(stamp, 13, 2, second) || stamp[15] != '.' ||
        !Digits(stamp, 16, 3, milli) || stamp[19] != 'Z' || month < 1 || month > 12 || day < 1 ||
        day > 31) {
        return false;
    }
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t ms = (((days * 24 + hour) * 60 + minute) * 60 + second) * 1000 + milli;
    version.number = number;
    version.replaced = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::milliseconds(ms)));
    return true;
}

Error HistoryError(const std::string& folder, const std::string& doing,
                   const std::error_code& error) {
    return Error{BareFileName(folder), 0, doing + ": " + error.message()};
}

} // namespace

std::string FileVersions::folderOf(const std::string& path) const {
    const std::string absolute = Absolute(path);
    char hash[17];
    // Sixteen hex digits and the closing zero fill the buffer exactly. The hash tells apart files
    // of one name in different folders.
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(HashBytes(absolute)));
    return (fs::path(root_) / (BareFileName(absolute) + "-" + hash)).string();
}

Status FileVersions::keep(const std::string& path, std::string_view bytes,
                          std::chrono::system_clock::time_point when) {
    const std::string folder = folderOf(path);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return HistoryError(folder, "cannot make the history folder", error);
    }
    const std::string pathFile = (fs::path(folder) / "path").string();
    // The name "path" has no dash, so ParseVersionName turns it down and this file is not listed
    // or removed as a version.
    if (!fs::exists(pathFile, error)) {
        if (Status named = WriteFileAtomically(pathFile, Absolute(path) + "\n"); !named) {
            return named;
        }
    }
    // Listed before the new copy is written, so front() is the newest of the older ones and has
    // the highest number.
    std::vector<KeptVersion> kept = versions(path);
    const std::int64_t number = kept.empty() ? 1 : kept.front().number + 1;
    char counter[24];
    std::snprintf(counter, sizeof counter, "%06lld", static_cast<long long>(number));
    const std::string extension = fs::path(path).extension().string();
    const std::string name = std::string(counter) + "-" + TimeStamp(when) + extension;
    if (Status written = WriteFileAtomically((fs::path(folder) / name).string(), bytes); !written) {
        return written;
    }
    // The newest stays; the oldest past the limit go.
    for (std::size_t i = MaxVersions - 1; i < kept.size(); ++i) {
        // With 20 versions already there, index 19 is the first to go, which leaves 19 and the new
        // one. A failed removal does not fail the call; the leftover is listed again at the next
        // keep and tried again.
        fs::remove(kept[i].path, error);
    }
    return Done{};
}

std::vector<KeptVersion> FileVersions::versions(const std::string& path) const {
    std::vector<KeptVersion> found;
    std::error_code error;
    fs::directory_iterator entries(folderOf(path), error);
    // A file with no history has no folder, so failing to open one gives an empty list, not an
    // error.
    if (error) {
        return found;
    }
    for (const fs::directory_entry& entry : entries) {
        KeptVersion version;
        if (entry.is_regular_file(error) &&
            ParseVersionName(entry.path().filename().string(), version)) {
            version.path = entry.path().string();
            found.push_back(std::move(version));
        }
    }
    // A directory is listed in no set order, and keep relies on the newest coming first.
    std::sort(found.begin(), found.end(),
              [](const KeptVersion& a, const KeptVersion& b) { return a.number > b.number; });
    return found;
}

Result<std::string> ReadVersion(const KeptVersion& version) {
    return ReadWholeFile(version.path);
}

} // namespace zw

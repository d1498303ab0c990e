#pragma once

// Checks shared by the fuzz targets. A failed check prints what broke and aborts, which
// libFuzzer reports as a crash and saves the input.

#include "core/Limits.h"
#include "core/LoadInfo.h"
#include "core/Result.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace zw::fuzz {

inline const std::string FileName = "30.fuzz";

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// A refusal names the file, a line and what was wrong.
inline void CheckRefusal(const Error& error) {
    if (error.file != FileName || error.line < 1 || error.message.empty()) {
        std::fprintf(stderr, "check failed: a refusal without file, line or message: %s\n",
                     FormatError(error).c_str());
        std::abort();
    }
}

// The text the writer produced reads back, with as many records.
inline void CheckReadBack(const Result<LoadInfo>& reloaded, int count) {
    if (!reloaded) {
        std::fprintf(stderr, "check failed: written text does not read back: %s\n",
                     FormatError(reloaded.error()).c_str());
        std::abort();
    }
    Check(reloaded.value().count == count, "written text reads back with another count");
}

// Writing what was read back gives the text that was read.
inline void CheckSameText(const Result<std::string>& rewritten, const std::string& text) {
    if (!rewritten) {
        std::fprintf(stderr, "check failed: read-back records cannot be written: %s\n",
                     FormatError(rewritten.error()).c_str());
        std::abort();
    }
    if (rewritten.value() != text) {
        std::fprintf(stderr, "check failed: second write differs from the first\n");
        std::abort();
    }
}

// The check of one input, the same for each reader. Every input is read into a table in
// its reset state; a refusal must name the file and a line and leave the table reset.
// What loaded is written again, and that text must read back to the same text.
// The tables are allocated once: allocating some hundred kilobytes afresh for each input
// would cost more than the read.
template <typename Table, typename ResetFn, typename ParseFn, typename FormatFn, typename IsResetFn>
int CheckRoundTrip(const std::uint8_t* data, std::size_t size, ResetFn reset, ParseFn parse,
                   FormatFn format, IsResetFn isReset) {
    static const auto table = std::make_unique<Table>();
    static const auto again = std::make_unique<Table>();
    reset(*table);
    const auto loaded = parse(Bytes(data, size), FileName, *table);
    if (!loaded) {
        CheckRefusal(loaded.error());
        Check(isReset(*table), "a refused file left data in the table");
        return 0;
    }
    const int count = loaded.value().count;
    Check(count >= 0 && count <= TableCapacity, "record count out of range");
    const auto text = format(*table, count, loaded.value().lineEnd);
    if (!text) {
        return 0;
    }

    reset(*again);
    const auto reloaded = parse(text.value(), FileName, *again);
    CheckReadBack(reloaded, count);
    const auto rewritten = format(*again, count, loaded.value().lineEnd);
    CheckSameText(rewritten, text.value());
    return 0;
}

// The same check for a reader that returns a document (`parse(bytes, fileName)` gives a
// Result of it, `format(document)` its text, `count(document)` its number of records).
// A refusal must name the file and a line; what loaded is written, read back with as
// many records and written again to the same text.
template <typename ParseFn, typename FormatFn, typename CountFn>
int CheckDocumentRoundTrip(const std::uint8_t* data, std::size_t size, ParseFn parse,
                           FormatFn format, CountFn count) {
    const auto loaded = parse(Bytes(data, size), FileName);
    if (!loaded) {
        CheckRefusal(loaded.error());
        return 0;
    }
    const auto text = format(loaded.value());
    if (!text) {
        return 0;
    }
    const auto reloaded = parse(text.value(), FileName);
    if (!reloaded) {
        std::fprintf(stderr, "check failed: written text does not read back: %s\n",
                     FormatError(reloaded.error()).c_str());
        std::abort();
    }
    Check(count(reloaded.value()) == count(loaded.value()),
          "written text reads back with another count");
    CheckSameText(format(reloaded.value()), text.value());
    return 0;
}

} // namespace zw::fuzz

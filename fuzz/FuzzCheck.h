#pragma once

// Checks shared by the fuzz targets. A failed check prints what broke and aborts, which
// libFuzzer reports as a crash and saves the input.

#include "core/LoadInfo.h"
#include "core/Result.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

} // namespace zw::fuzz

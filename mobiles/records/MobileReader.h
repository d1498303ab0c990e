#pragma once

#include "core/Result.h"
#include "mobiles/records/MobileRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zw {

// Reads a mobile file (its whole text in `data`; `fileName` names it in errors) in the
// dialect its lines show (ReadEitherDialect): tbaMUD's flags line of four action and four
// affect flag fields, its saving-throw E-specs and its trigger lines after a mobile are
// its own. The number lines are read as the servers' sscanf scans them: one it cannot scan
// (dice "1d6", "1D6+1") is refused with its words, as are a type other than S or E and an
// E-spec block that no line "E" ends; what it leaves after a line's last number, and an
// E-spec line of a keyword the server does not know, are noted (Document::notes) and kept.
// Each record keeps the bytes it was read from.
Result<MobileDocument> ParseMobiles(std::string_view data, const std::string& fileName);
// The same keeping the texts or not (Texts::Skipped: every text field empty; Texts::Names:
// all but the short description).
Result<MobileDocument> ParseMobiles(std::string_view data, const std::string& fileName,
                                    Texts texts);

// The same by the grammar of `dialect` alone.
Result<MobileDocument> ParseMobilesIn(std::string_view data, const std::string& fileName,
                                      Dialect dialect);
Result<MobileDocument> LoadMobiles(const std::string& path);

// The value the server of `dialect` takes from the E-spec line `line` (whole, with any
// blanks before it) for `spec`: the number after the colon as atoi reads it, held in the
// spec's range; nothing when the line is none of `spec`'s (the text before its first colon
// is not the keyword, in any case, or it has no colon). `rest` (when given) is set to what
// follows the number, which the server ignores.
std::optional<std::int16_t> ESpecValue(std::string_view line, const ESpec& spec, Dialect dialect,
                                       std::string_view* rest = nullptr);

} // namespace zw

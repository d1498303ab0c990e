#pragma once

#include "core/Result.h"
#include "mobiles/records/MobileRecord.h"

#include <string>
#include <string_view>

namespace zw {

// Reads a mobile file (its whole text in `data`; `fileName` names it in errors) in the
// dialect its lines show (ReadEitherDialect): tbaMUD's flags line of four action and four
// affect flag fields, its saving-throw E-specs and its trigger lines after a mobile are
// its own. A number line with fewer or more pieces than its form has, and an E-spec line
// of a keyword the server does not know, are refused. Each record keeps the bytes it was
// read from.
Result<MobileDocument> ParseMobiles(std::string_view data, const std::string& fileName);
// The same keeping the texts or not (Texts::Skipped: every text field empty; Texts::Names:
// all but the short description).
Result<MobileDocument> ParseMobiles(std::string_view data, const std::string& fileName,
                                    Texts texts);

// The same by the grammar of `dialect` alone.
Result<MobileDocument> ParseMobilesIn(std::string_view data, const std::string& fileName,
                                      Dialect dialect);
Result<MobileDocument> LoadMobiles(const std::string& path);

} // namespace zw

#pragma once

#include "core/Result.h"
#include "mobiles/records/MobileRecord.h"

#include <string>
#include <string_view>

namespace zw {

// Reads a mobile file (its whole text in `data`; `fileName` names it in errors). Each
// record keeps the bytes it was read from.
Result<MobileDocument> ParseMobiles(std::string_view data, const std::string& fileName);
Result<MobileDocument> LoadMobiles(const std::string& path);

} // namespace zw

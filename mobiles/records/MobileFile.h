#pragma once

#include "core/LineEnd.h"
#include "core/Result.h"
#include "mobiles/records/MobileRecord.h"
#include "core/LoadInfo.h"

#include <string>
#include <string_view>

namespace zw {

Result<LoadInfo> ParseMobiles(std::string_view data, const std::string& fileName,
                              MobileTable& table);
Result<LoadInfo> LoadMobiles(const std::string& path, MobileTable& table);

// An empty actionFlags or affectFlags is written as "0" and set to "0" in the record.
Result<std::string> FormatMobiles(MobileTable& table, int count, LineEnd lineEnd);
Status WriteMobiles(const std::string& path, MobileTable& table, int count, LineEnd lineEnd);

} // namespace zw

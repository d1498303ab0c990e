/*
 * Declares text-level and path-level calls for reading an object table and writing it back;
 * parsing takes the caller's table by reference, and failures come back as Result or Status.
 */
#pragma once

#include "core/LineEnd.h"
#include "core/Result.h"
#include "objects/records/ObjectRecord.h"
#include "core/LoadInfo.h"

#include <string>
#include <string_view>

namespace zw {

Result<LoadInfo> ParseObjects(std::string_view data, const std::string& fileName,
                              ObjectTable& table);
Result<LoadInfo> LoadObjects(const std::string& path, ObjectTable& table);

Result<std::string> FormatObjects(const ObjectTable& table, int count, LineEnd lineEnd);
Status WriteObjects(const std::string& path, const ObjectTable& table, int count, LineEnd lineEnd);

} // namespace zw

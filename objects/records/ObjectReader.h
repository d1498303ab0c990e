#pragma once

#include "core/Result.h"
#include "objects/records/ObjectRecord.h"

#include <string>
#include <string_view>

namespace zw {

// Reads an object file (its whole text in `data`; `fileName` names it in errors). Each
// record keeps the bytes it was read from.
Result<ObjectDocument> ParseObjects(std::string_view data, const std::string& fileName);
Result<ObjectDocument> LoadObjects(const std::string& path);

} // namespace zw

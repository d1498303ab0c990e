#pragma once

#include "core/Result.h"
#include "objects/records/ObjectRecord.h"

#include <string>
#include <string_view>

namespace zw {

// Reads an object file (its whole text in `data`; `fileName` names it in errors) in the
// dialect its lines show (ReadEitherDialect): tbaMUD's type line of four effect, wear and
// affect flag fields (or of one affect field), its level and timer after the rent and its
// trigger lines among the extra descriptions and applies are its own. A number line with
// fewer or more pieces than its form has is refused. Each record keeps the bytes it was
// read from.
Result<ObjectDocument> ParseObjects(std::string_view data, const std::string& fileName);
// The same keeping the texts or not (Texts::Skipped: every text field empty; Texts::Names:
// all but the short description).
Result<ObjectDocument> ParseObjects(std::string_view data, const std::string& fileName,
                                    Texts texts);

// The same by the grammar of `dialect` alone.
Result<ObjectDocument> ParseObjectsIn(std::string_view data, const std::string& fileName,
                                      Dialect dialect);
Result<ObjectDocument> LoadObjects(const std::string& path);

} // namespace zw

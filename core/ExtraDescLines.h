#pragma once

#include "core/Dialect.h"
#include "core/ExtraDesc.h"
#include "core/TextReader.h"

#include <string>
#include <string_view>

namespace zw {

// The extra descriptions of a room or an object as their files hold them: "E" blocks
// after the record's other lines.

// Whether an entry may stand in a record: it needs keywords, or no player could look at
// it. The editor's dialog and the writer both keep this rule.
inline bool ExtraDescUsable(const ExtraDescRecord& extra) {
    return !extra.keywords.empty();
}

// The first problem that keeps them from being written, or "": more entries than a
// record can hold (`holder` names the record: "a room", "an object"), an empty keyword
// list, or a "~" in a keyword list or a text ("the keywords of extra description 2 hold a
// '~', ...").
std::string ExtraDescsProblem(const ExtraDescs& extras, std::string_view holder, Dialect dialect);

// The blocks: an "E" line, the keywords as a tilde text, the text as a description.
void WriteExtraDescs(TextWriter& out, const ExtraDescs& extras);

} // namespace zw

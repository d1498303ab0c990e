#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zw {

// What the world checks say of one record an editor is about to save: the error-level
// findings its Save would create, in words, for the Save's question. A record numbered
// `vnum` saved into the file `bareName` ("30.wld") of `folder` (the file's own folder, flat
// or a kind's folder of the servers' layout) would be a duplicate when another file of
// the same extension in that folder holds a record of that number: the server then finds
// only one of them.
std::vector<std::string> SaveErrors(const std::string& folder, const std::string& bareName,
                                    std::int32_t vnum);

} // namespace zw

#pragma once

namespace zw {

// Extra descriptions (rooms and objects) and applies (objects) one record may hold in
// the editor and in a file it reads.
inline constexpr int MaxUsedSubRecords = 127;

// The applies an object may have for the servers: a 7th stops the boot ("Too many A
// fields").
inline constexpr int ServerApplyLimit = 6;

} // namespace zw

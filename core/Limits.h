#pragma once

namespace zw {

// Places in each of the three record tables (indices 0 to 100).
inline constexpr int TableCapacity = 101;

// The editors admit at most this many records in a zone; the table's last place is
// never filled by an editor.
inline constexpr int EditorRecordLimit = 100;

// Places for extra descriptions (rooms and objects) and applies (objects) in one
// record. The entries in use form a run from index 0 that the writer ends at the first
// empty entry, so at most MaxSubRecords - 1 of them can be written.
inline constexpr int MaxSubRecords = 128;
inline constexpr int MaxUsedSubRecords = MaxSubRecords - 1;

} // namespace zw

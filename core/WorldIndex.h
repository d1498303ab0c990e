#pragma once

#include "core/Result.h"

#include <string>
#include <string_view>

namespace zw {

// The index file of a world folder ("wld/index", "mob/index", ...) names the files the
// server loads from that folder: its words, separated by blanks or line breaks, up to
// the first word that begins with "$". The server reads nothing after that word.

// Whether the index lists `fileName` ("45.wld") before its "$".
bool IndexLists(std::string_view index, std::string_view fileName);

// The index with `fileName` on a line of its own, ended by the index's own line break
// (that of its first line; "\n" when it has none), at its place in zone-number order:
// just before the first listed name that begins with a higher number, or just before the
// "$" word when none does or `fileName` begins with no number. Names that begin with no
// number (comments, odd lines) are passed over. Every other byte is kept. An index without a "$"
// word is refused: the server would read past its end.
Result<std::string> AddToIndex(std::string_view index, std::string_view fileName);

// Reads the index at `path`, adds `fileName` as AddToIndex does and writes the index
// back atomically. The error names the index and the reason.
Status AddFileToIndex(const std::string& path, std::string_view fileName);

} // namespace zw

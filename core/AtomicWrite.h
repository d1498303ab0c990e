#pragma once

#include "core/Result.h"

#include <string>
#include <string_view>

namespace zw {

// Writes `content` to `path` atomically: a temporary file beside the file is written,
// flushed and renamed over it, so that at every moment either the old or the new file is
// there, whole. A symbolic link stays a link: the file at the end of its chain is the one
// replaced. The new file keeps the old one's permissions and, where the system allows it,
// its owner and group. A file nobody may write (no write permission for this user, or
// none for anyone) and a name that is not a regular file are refused and left as they
// are. On any failure the old file is untouched, no temporary file is left, and the error
// names the file and the reason.
//
// Once the file is replaced, its folder is flushed so that the rename itself is on disk.
// When that fails the file has been replaced all the same: with `unconfirmed` given, the
// write is done and the reason goes there; without it, it is an error.
Status WriteFileAtomically(const std::string& path, std::string_view content,
                           Error* unconfirmed = nullptr);

// For tests: the function that flushes a folder (0, or the system's reason it could not);
// nullptr puts back the system's.
void SetFolderSyncForTesting(int (*sync)(const std::string& folder));

// Writes the text a writer formatted for the file at `path` atomically; a record the
// writer refused comes back as its error, with the file's name filled in.
Status WriteFormatted(const std::string& path, const Result<std::string>& formatted);

} // namespace zw

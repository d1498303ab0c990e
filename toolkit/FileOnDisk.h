#pragma once

#include "core/FileRead.h"
#include "core/Result.h"

#include <QString>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace zw {

// What an open file knows of itself on disk: what it held when it was last read or
// written here, so that a write never goes over a change another program made unasked.
class FileOnDisk {
public:
    // Reads the file at `path` and remembers what it held.
    Result<std::string> read(const std::string& path);
    // Remembers what the file at `path` holds now, or that there is none: a file the New
    // dialog offered for replacing is replaced by the first Save unless it changes first.
    void take(const std::string& path);
    // Remembers that the file now holds `bytes`, just written here.
    void wrote(std::string_view bytes);
    // Forgets the file: a new file, of which nothing on disk was read or written here.
    void forget() { stamp_.reset(); }
    // Whether anything of the file was read or written here.
    bool known() const { return stamp_.has_value(); }

    // Whether the file at `path` needs no question before a write: it is gone, it cannot
    // be read (the write then says why), or it still holds what was read or written here.
    // Its size and bytes count, not its time: a checkout that rewrites the same bytes is
    // no change.
    bool unchanged(const std::string& path) const;

private:
    std::optional<FileStamp> stamp_;
};

// "The file was not saved." and the writer's error.
void ShowNotSaved(QWidget* window, const Error& error);
// "The file was saved, but the system could not confirm that it is on disk." and why: the
// file was replaced, its folder not flushed.
void ShowSavedUnconfirmed(QWidget* window, const Error& error);
// "The file was saved but could not be read back." and the reader's error.
void ShowNotReadBack(QWidget* window, const Error& error);
// "The file was saved, but its previous version could not be kept in the file history."
// and why.
void ShowNotKept(QWidget* window, const Error& error);

} // namespace zw

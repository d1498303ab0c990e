/*
 * Remembers the size and hash of a file's bytes so that a later write can tell whether the file
 * has changed since. read, take and wrote set the stamp, and unchanged reads the file again to
 * compare; the functions below word the outcomes of a save for the builder.
 */
#include "toolkit/FileOnDisk.h"

#include "core/FileError.h"
#include "toolkit/EditorHabits.h"
#include "toolkit/Fields.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"

namespace zw {

Result<std::string> FileOnDisk::read(const std::string& path) {
    Result<FileData> data = ReadFileWithStamp(path);
    if (!data) {
        // A failed read leaves the earlier stamp in place, whereas take clears it.
        return data.error();
    }
    stamp_ = data.value().stamp;
    return std::move(data.value().data);
}

void FileOnDisk::take(const std::string& path) {
    const Result<FileData> data = ReadFileWithStamp(path);
    stamp_ = data ? std::optional<FileStamp>(data.value().stamp) : std::nullopt;
}

void FileOnDisk::wrote(std::string_view bytes) {
    FileStamp stamp;
    stamp.size = bytes.size();
    // Computed from memory, without reading the file again, so HashBytes has to agree with the
    // hash ReadFileWithStamp puts in its stamp.
    stamp.hash = HashBytes(bytes);
    stamp_ = stamp;
}

bool FileOnDisk::unchanged(const std::string& path) const {
    const Result<FileData> onDisk = ReadFileWithStamp(path);
    if (!onDisk) {
        return true;
    }
    const FileStamp& now = onDisk.value().stamp;
    // Without a stamp a readable file counts as changed, so a write over a file never read here is
    // not waved through.
    return stamp_ && now.size == stamp_->size && now.hash == stamp_->hash;
}

void ShowNotSaved(QWidget* window, const Error& error) {
    ShowMessage(window, QString(),
                QStringLiteral("The file was not saved.\n") + ToDisplay(FormatError(error)));
}

void ShowSavedUnconfirmed(QWidget* window, const Error& error) {
    ShowMessage(window, QString(),
                QStringLiteral("The file was saved, but the system could not confirm that it is "
                               "on disk.\n") +
                    ToDisplay(FormatError(error)));
}

void ShowNotReadBack(QWidget* window, const Error& error) {
    ShowMessage(window, QString(),
                QStringLiteral("The file was saved but could not be read back.\n") +
                    ToDisplay(FormatError(error)));
}

void ShowNotKept(QWidget* window, const Error& error) {
    ShowMessage(window, QString(),
                QStringLiteral("The file was saved, but its previous version could not be kept "
                               "in the file history.\n") +
                    ToDisplay(FormatError(error)));
}

} // namespace zw

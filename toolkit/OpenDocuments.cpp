/*
 * Keeps an open file's document, its history and its bytes on disk in step. A window makes a
 * change in the document and commits it: the file is written, then the step enters the history and
 * changed() goes out, which the manager passes on as fileChanged. When the write is refused or
 * fails, the change is taken back out of the document. Undo and redo follow the same path, across
 * several files when their steps share a link. The manager holds weak pointers under resolved
 * paths, so listing a file does not keep it open.
 */
#include "toolkit/OpenDocuments.h"

#include "core/AtomicWrite.h"
#include "core/FileRead.h"
#include "toolkit/EditorHabits.h"
#include "toolkit/Messages.h"
#include "toolkit/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace zw {

OpenFile::OpenFile(std::string path, QString kindName)
    : path_(std::move(path)), kindName_(std::move(kindName)) {}

OpenFile::~OpenFile() = default;

QString OpenFile::displayPath() const {
    return QDir::toNativeSeparators(FromFsPath(path_));
}

QString OpenFile::fileName() const {
    return FromFsPath(BareFileName(path_));
}

// A file with no known disk state has nothing to compare with and counts as unchanged here, while
// write() still asks before it replaces a file of that name.
bool OpenFile::changedOnDisk() const {
    return disk_.known() && !disk_.unchanged(path_);
}

void OpenFile::announce(const DocumentChange& change) {
    emit changed(change);
}

OpenFile::Write OpenFile::write(QWidget* window) {
    if (!disk_.unchanged(path_)) {
        if (!disk_.known()) {
            // A new file whose name a file on disk already has: the first write would
            // replace that whole file.
            return AskYesNo(window, QStringLiteral("Replace Existing File"),
                            QStringLiteral("%1 already exists.\nReplace It With This New File?")
                                .arg(fileName()))
                       ? writeNow(window)
                       : Write::NotWritten;
        }
        bool reloadWanted = false;
        // The callback only notes the choice. Reading the file at this point would replace the
        // document before the caller has taken its change back.
        if (!OverwriteChangedFile(window, fileName(), [&] { reloadWanted = true; })) {
            return reloadWanted ? Write::ReloadWanted : Write::NotWritten;
        }
    }
    return writeNow(window);
}

// Writes without asking about the disk, so takeStep and CommitTogether can also put files back
// with it. Done means the file was replaced: a version not kept or a text not read back is
// reported, but does not undo the write.
OpenFile::Write OpenFile::writeNow(QWidget* window) {
    const Result<std::string> text = format();
    // The bytes the write replaces go into the history once it has replaced them; a write
    // that leaves the file as it is keeps none.
    std::optional<std::string> replaced;
    if (text && versions_) {
        if (Result<std::string> old = ReadWholeFile(path_); old && old.value() != text.value()) {
            replaced = std::move(old.value());
        }
    }
    Error unconfirmed;
    // A document that does not format takes the same way out as a failed write, with the file
    // untouched.
    const Status written =
        text ? WriteFileAtomically(path_, text.value(), &unconfirmed) : Status(text.error());
    if (!written) {
        Error error = written.error();
        error.file = BareFileName(path_);
        ShowNotSaved(window, error);
        return Write::NotWritten;
    }
    // Noted before any message is shown: a message box runs the event loop, where the watcher
    // could otherwise take this write for another program's.
    disk_.wrote(text.value());
    if (!unconfirmed.message.empty()) {
        // The file was replaced: the document is what it holds now.
        ShowSavedUnconfirmed(window, unconfirmed);
    }
    if (replaced) {
        if (const Status kept = versions_->keep(path_, *replaced); !kept) {
            ShowNotKept(window, kept.error());
        }
    }
    if (const Status read = readBack(text.value()); !read) {
        ShowNotReadBack(window, read.error());
    }
    return Write::Done;
}

bool OpenFile::commit(QWidget* window, HistoryStep step, const std::function<void()>& reload) {
    const Write written = write(window);
    if (written != Write::Done) {
        // Undone before a reload, since the step's undo belongs to the document as changed, not to
        // one read afresh.
        step.undo();
        if (written == Write::ReloadWanted) {
            reload();
        }
        return false;
    }
    // Read now, as the step is moved into the history before the change is announced.
    const std::int32_t vnum = step.vnum;
    history_.push(std::move(step));
    announce({DocumentChange::Cause::Edit, vnum});
    return true;
}

// Works in three passes: check that each file can take the step, change every document, then write
// every file. If the third of three files is refused, written is 2: all three histories step the
// other way and the first two files are written again with their earlier contents.
bool OpenFile::takeStep(QWidget* window, bool back, const std::function<void()>& reload) {
    const HistoryStep* step = history_.next(back);
    if (!step) {
        return false;
    }
    // The files the step spans: this one, and those of a change over several files that
    // are still open (a closed file's history is gone with it).
    std::vector<std::shared_ptr<OpenFile>> others;
    if (step->link) {
        for (const std::weak_ptr<OpenFile>& weak : step->link->files) {
            // The locked pointers keep the other files open until the end, even if a window closes
            // while a message box is up.
            std::shared_ptr<OpenFile> other = weak.lock();
            if (!other || other.get() == this) {
                continue;
            }
            const HistoryStep* theirs = other->history_.next(back);
            // The same link means the same change; any other next step has to be dealt with first,
            // or the change would be taken only in part.
            if (!theirs || theirs->link != step->link) {
                ShowMessage(window,
                            back ? QStringLiteral("Cannot Undo") : QStringLiteral("Cannot Redo"),
                            QStringLiteral("\"%1\" changed %2 as well, which has other changes "
                                           "since.\n%3 those changes of %2 first.")
                                .arg(step->text, other->fileName(),
                                     back ? QStringLiteral("Undo") : QStringLiteral("Redo")));
                return false;
            }
            others.push_back(std::move(other));
        }
    }
    std::vector<OpenFile*> files{this};
    for (const std::shared_ptr<OpenFile>& other : others) {
        files.push_back(other.get());
    }
    std::vector<std::int32_t> vnums;
    for (OpenFile* file : files) {
        // The number is read before take(), after which next() points at another step.
        vnums.push_back(file->history_.next(back)->vnum);
        file->history_.take(back);
    }
    std::size_t written = 0;
    Write result = Write::Done;
    for (; written < files.size(); ++written) {
        result = files[written]->write(window);
        if (result != Write::Done) {
            break;
        }
    }
    if (result != Write::Done) {
        for (OpenFile* file : files) {
            file->history_.take(!back);
        }
        for (std::size_t i = 0; i < written; ++i) {
            files[i]->writeNow(window);
        }
        if (result == Write::ReloadWanted) {
            // The caller's reload serves the file it asked about; another file reads itself again
            // and tells its own windows.
            if (files[written] == this) {
                reload();
            } else {
                files[written]->reload();
            }
        }
        return false;
    }
    // Announced once every file is written, so no window hears of a step that is then taken back.
    for (std::size_t i = 0; i < files.size(); ++i) {
        files[i]->announce(
            {back ? DocumentChange::Cause::Undo : DocumentChange::Cause::Redo, vnums[i]});
    }
    return true;
}

bool OpenFile::CommitTogether(QWidget* window, std::vector<Part> parts) {
    // The steps in each history share this link, which refers to the files weakly: strong pointers
    // would let a file's own history keep it open.
    auto link = std::make_shared<StepLink>();
    for (const Part& part : parts) {
        link->files.push_back(part.file);
    }
    std::size_t written = 0;
    Write result = Write::Done;
    for (; written < parts.size(); ++written) {
        result = parts[written].file->write(window);
        if (result != Write::Done) {
            break;
        }
    }
    if (result != Write::Done) {
        // Taken back newest first: a part may stand on the one before it.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            part->step.undo();
        }
        // Runs after the undo above, so the documents hold their earlier contents when they are
        // written back.
        for (std::size_t i = 0; i < written; ++i) {
            parts[i].file->writeNow(window);
        }
        if (result == Write::ReloadWanted) {
            parts[written].file->reload();
        }
        return false;
    }
    for (Part& part : parts) {
        const std::int32_t vnum = part.step.vnum;
        part.step.link = link;
        part.file->history_.push(std::move(part.step));
        part.file->announce({DocumentChange::Cause::Edit, vnum});
    }
    return true;
}

std::vector<KeptVersion> OpenFile::versions() const {
    return versions_ ? versions_->versions(path_) : std::vector<KeptVersion>{};
}

Result<bool> OpenFile::restore(QWidget* window, std::string_view bytes, const QString& text,
                               const std::function<void()>& reload) {
    // On success the document is changed already, so commit() can take it back like any other
    // step; bytes that do not read end here, before the file is touched.
    Result<HistoryStep> step = replaceWith(bytes);
    if (!step) {
        return step.error();
    }
    step.value().text = text;
    return commit(window, std::move(step.value()), reload);
}

Status OpenFile::reload() {
    Status read = readFromDisk();
    if (read) {
        announce({DocumentChange::Cause::Reload, -1});
    }
    return read;
}

DocumentManager::DocumentManager() {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this](const QString& changed) {
        const std::string path = ToFsPath(changed);
        // A file replaced by a rename (as every write here does) is no longer watched.
        watch(path);
        // Writes made here reach this slot too. Their contents match what disk_ noted, so they are
        // not reported as another program's.
        if (const std::shared_ptr<OpenFile> file = find(path); file && file->changedOnDisk()) {
            emit file->diskChanged();
        }
    });
}

DocumentManager::~DocumentManager() = default;

// Gives "world/../30.wld" and "30.wld" one key. A file that does not exist yet still gets one, as
// only the existing part is resolved; on an error the path is used less resolved or as given.
std::string DocumentManager::Key(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) {
        return path;
    }
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, error);
    return (error ? absolute.lexically_normal() : canonical).string();
}

// Returns nullptr for a listed file that has been closed as well. add() erases such entries before
// it appends, so a stale one cannot hide a file opened again.
std::shared_ptr<OpenFile> DocumentManager::find(const std::string& path) const {
    const std::string key = Key(path);
    for (const auto& [openKey, file] : files_) {
        if (openKey == key) {
            return file.lock();
        }
    }
    return nullptr;
}

void DocumentManager::add(const std::shared_ptr<OpenFile>& file) {
    // Files closed since are forgotten, and no longer watched.
    std::erase_if(files_, [this](const auto& open) {
        if (!open.second.expired()) {
            return false;
        }
        watcher_.removePath(FromFsPath(open.first));
        return true;
    });
    files_.emplace_back(Key(file->path()), file);
    file->versions_ = versions_;
    connect(file.get(), &OpenFile::changed, this,
            [this, f = file.get()](const DocumentChange& change) {
                // A write replaces the file: it is watched anew.
                watch(f->path());
                emit fileChanged(f, change);
            });
    watch(file->path());
    emit fileOpened(file.get());
}

std::vector<std::shared_ptr<OpenFile>> DocumentManager::files() const {
    std::vector<std::shared_ptr<OpenFile>> open;
    for (const auto& entry : files_) {
        if (std::shared_ptr<OpenFile> file = entry.second.lock()) {
            open.push_back(std::move(file));
        }
    }
    return open;
}

void DocumentManager::checkDisk() {
    // files() returns a separate list of strong pointers, so a slot that opens or closes a file
    // does not disturb the loop.
    for (const std::shared_ptr<OpenFile>& file : files()) {
        if (file->changedOnDisk()) {
            emit file->diskChanged();
        }
    }
}

void DocumentManager::keepVersionsIn(std::shared_ptr<FileVersions> versions) {
    versions_ = std::move(versions);
    // Covers the files open already; add() hands the same store to later ones.
    for (const std::shared_ptr<OpenFile>& file : files()) {
        file->versions_ = versions_;
    }
}

void DocumentManager::watch(const std::string& path) {
    const QString name = FromFsPath(Key(path));
    // A path is added once, and only while it exists: during a replacement it can be briefly
    // absent.
    if (!watcher_.files().contains(name) && QFileInfo::exists(name)) {
        watcher_.addPath(name);
    }
}

} // namespace zw

#pragma once

#include "core/Dialect.h"
#include "core/FileVersions.h"
#include "core/Result.h"
#include "toolkit/FileOnDisk.h"
#include "toolkit/History.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// What a change of an open file's document touched, as its windows hear of it.
struct DocumentChange {
    enum class Cause {
        Edit,   // a Save, a Delete, a move: the file was written
        Undo,   // a step of the history taken back, the file written
        Redo,   // a step made again, the file written
        Reload, // the file read again (another program changed it, or the builder chose to)
    };
    Cause cause = Cause::Edit;
    // The number of the record the change concerns (a zone file's: the zone's); -1 for a
    // change of the whole file.
    std::int32_t vnum = -1;
};

// One open file: its document (in OpenDocument, by type), what the file held on disk when
// it was last read or written here, its history, and the window that edits it. Every
// window that shows the file holds this one object and hears of each change through
// changed(). Each change is written to the file at once: the document is always what the
// file holds, or what it was refused to become.
class OpenFile : public QObject {
    Q_OBJECT
public:
    OpenFile(std::string path, QString kindName);
    ~OpenFile() override;

    // The file's path as the file system takes it.
    const std::string& path() const { return path_; }
    // The path as the builder reads it, with the system's separators.
    QString displayPath() const;
    // The bare file name ("30.wld").
    QString fileName() const;
    // "Room", "Zone": the kind of file, as the Window menu names it.
    const QString& kindName() const { return kindName_; }

    FileOnDisk& disk() { return disk_; }
    const FileOnDisk& disk() const { return disk_; }
    History& history() { return history_; }
    const History& history() const { return history_; }

    // The window that edits the file, or nullptr.
    QWidget* editor() const { return editor_; }
    void setEditor(QWidget* editor) { editor_ = editor; }

    virtual Dialect dialect() const = 0;
    // The text the file gets: the document as its writer formats it.
    virtual Result<std::string> format() const = 0;
    // Reads the file from disk into the document and clears the history (its steps were
    // of the file as it was); on an error the document stays as it was.
    virtual Status readFromDisk() = 0;

    // Commits `step`, whose change is made in the document already: writes the file and
    // adds the step to the history. When the file is not written (a failed write, or the
    // builder kept another program's change), the change is taken back and false
    // returned; `reload` runs when the builder chose to read the file again.
    bool commit(QWidget* window, HistoryStep step, const std::function<void()>& reload);
    // Takes the history's next step back (`back`) or forward and writes the file; false,
    // with the step not taken, when the file is not written. A step of a change over
    // several files is taken in each of them, and each written, or in none: when another
    // of them has moved on in its history since (its next step is not this change's), the
    // builder is told which file stands in the way.
    bool takeStep(QWidget* window, bool back, const std::function<void()>& reload);

    // One file's part of a change over several files, made in its document already.
    struct Part {
        std::shared_ptr<OpenFile> file;
        HistoryStep step;
    };
    // Commits a change over several files (each once): writes every file and adds each
    // part to its file's history, linked, so that an undo or redo in any of them takes the
    // whole change. When a file is not written, the change is taken back in every file
    // and the files written already are written back; false then (a file whose builder
    // chose to read it again over another program's change is read again).
    static bool CommitTogether(QWidget* window, std::vector<Part> parts);
    // Reads the file again (as readFromDisk) and tells every window.
    Status reload();

    // Whether the file on disk now differs from what was last read or written here.
    bool changedOnDisk() const;

    // The file's kept versions (see DocumentManager::keepVersionsIn), newest first.
    std::vector<KeptVersion> versions() const;
    // Makes the document what `bytes` read as, as one step of the history (`text` names
    // it: "Restore 30.wld of 06:17"), and writes the file as commit() does. An error says
    // why `bytes` do not read; false: the file was not written, the document stays.
    Result<bool> restore(QWidget* window, std::string_view bytes, const QString& text,
                         const std::function<void()>& reload);

    // Tells every window of the file that its document changed.
    void announce(const DocumentChange& change);

signals:
    void changed(const zw::DocumentChange& change);
    // Another program changed the file on disk since it was read or written here.
    void diskChanged();

protected:
    // Runs once `bytes` were written to the file: a document that keeps what it was read
    // from (a zone file's commands: their lines as read and their numbers) reads them
    // again. An error says why the document stays as it was written from.
    virtual Status readBack(std::string_view bytes) = 0;
    // The step that makes the document what `bytes` read as, made already; an error when
    // they do not read.
    virtual Result<HistoryStep> replaceWith(std::string_view bytes) = 0;

private:
    friend class DocumentManager;
    enum class Write { Done, NotWritten, ReloadWanted };
    // Writes the file once another program's change, if any, may be written over.
    Write write(QWidget* window);
    Write writeNow(QWidget* window);

    std::string path_;
    QString kindName_;
    FileOnDisk disk_;
    History history_;
    QPointer<QWidget> editor_;
    // Where the versions a write replaces are kept; none: nowhere.
    std::shared_ptr<FileVersions> versions_;
};

// An open file whose document is a `Doc`, read with `parse` and written with `format`.
template <typename Doc> class OpenDocument : public OpenFile {
public:
    using Parse = std::function<Result<Doc>(std::string_view data, const std::string& fileName)>;
    using Format = std::function<Result<std::string>(const Doc& document)>;

    OpenDocument(std::string path, QString kindName, Parse parse, Format format)
        : OpenFile(std::move(path), std::move(kindName)), parse_(std::move(parse)),
          format_(std::move(format)) {}

    Doc& document() { return document_; }
    const Doc& document() const { return document_; }
    // Reads every write back into the document, which then holds what a read of the file
    // gives (a zone file's commands: their lines as written and their numbers). The
    // history's steps still find the parts they change: a document read back from its
    // own text has its parts where they were.
    void readBackWrites() { readBack_ = true; }

    Dialect dialect() const override { return document_.dialect; }
    Result<std::string> format() const override { return format_(document_); }
    Status readFromDisk() override {
        const Result<std::string> data = disk().read(path());
        if (!data) {
            return data.error();
        }
        Result<Doc> read = parse_(data.value(), fileName().toStdString());
        if (!read) {
            return read.error();
        }
        document_ = std::move(read.value());
        history().clear();
        return Done{};
    }

protected:
    Status readBack(std::string_view bytes) override {
        if (!readBack_) {
            return Done{};
        }
        Result<Doc> read = parse_(bytes, fileName().toStdString());
        if (!read) {
            return read.error();
        }
        document_ = std::move(read.value());
        return Done{};
    }
    Result<HistoryStep> replaceWith(std::string_view bytes) override {
        Result<Doc> read = parse_(bytes, fileName().toStdString());
        if (!read) {
            return read.error();
        }
        // The step keeps both whole documents: a restore may change any record.
        auto before = std::make_shared<const Doc>(std::move(document_));
        auto after = std::make_shared<const Doc>(std::move(read.value()));
        document_ = *after;
        HistoryStep step;
        step.bytes = 2 * bytes.size();
        step.undo = [this, before] { document_ = *before; };
        step.redo = [this, after] { document_ = *after; };
        return step;
    }

private:
    Parse parse_;
    Format format_;
    Doc document_{};
    bool readBack_ = false;
};

// Every file open in the program, each once, by its path: a window that opens a file
// already open shares its document. A file stays open while a window holds it. The
// manager watches the open files on disk and tells their windows when another program
// changes one.
class DocumentManager : public QObject {
    Q_OBJECT
public:
    DocumentManager();
    ~DocumentManager() override;

    // The same file, however its path is spelt: the absolute path with links and "."
    // and ".." resolved as far as the file exists.
    static std::string Key(const std::string& path);

    // The open file at `path`, or nullptr.
    std::shared_ptr<OpenFile> find(const std::string& path) const;
    template <typename Doc> std::shared_ptr<OpenDocument<Doc>> findAs(const std::string& path) {
        return std::dynamic_pointer_cast<OpenDocument<Doc>>(find(path));
    }
    // Adds `file`, which is not open yet.
    void add(const std::shared_ptr<OpenFile>& file);
    // Every open file, in the order opened.
    std::vector<std::shared_ptr<OpenFile>> files() const;

    // Looks at every open file on disk: one another program changed says so
    // (OpenFile::diskChanged).
    void checkDisk();

    // Every write of an open file from now on first keeps the version it replaces in
    // `versions` (a file opened before too); nullptr keeps none.
    void keepVersionsIn(std::shared_ptr<FileVersions> versions);
    // Where the versions are kept, for a write of a file that is not open (an index);
    // nullptr: nowhere.
    FileVersions* versions() const { return versions_.get(); }

signals:
    // The document of `file` changed (any open file).
    void fileChanged(zw::OpenFile* file, const zw::DocumentChange& change);
    // `file` was added: a file opened, or a new one made.
    void fileOpened(zw::OpenFile* file);

private:
    void watch(const std::string& path);

    std::vector<std::pair<std::string, std::weak_ptr<OpenFile>>> files_;
    QFileSystemWatcher watcher_;
    std::shared_ptr<FileVersions> versions_;
};

} // namespace zw

#pragma once

#include "core/Dialect.h"
#include "core/LineEnd.h"
#include "core/Result.h"
#include "core/TextReader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// One record of a world file as the document holds it: the record, and the bytes it was
// read from, so that a record nobody changed is written back exactly as it stood.
template <typename Record> struct Entry {
    Record record;
    // The record's lines as read, with the comment lines that stood before it and their
    // own line breaks; empty for a record that was not read from the file.
    std::string raw;
    // Set when the editor committed a change: the record is written anew, keeping the
    // lines of `raw` that still say the same.
    bool edited = false;
};

// The records of one world file, in file order.
template <typename Record> struct Document {
    Dialect dialect = Dialect::Circle;
    LineEnd lineEnd = NativeLineEnd();
    std::vector<Entry<Record>> entries;
    // The "$" line that ends the records and whatever follows it, as read; empty for a
    // file not yet written, which ends in a plain "$" line.
    std::string tail;

    int size() const { return static_cast<int>(entries.size()); }
    const Record& operator[](int i) const { return entries[static_cast<std::size_t>(i)].record; }
};

// How a kind of world file is read and written: one row per kind, so that the editors,
// the checker and the tests take a kind's row instead of code of their own per kind.
template <typename Record> struct RecordKind {
    const char* name;      // "rooms"
    const char* noun;      // "room": stands in messages
    const char* extension; // ".wld"
    // Reads a whole file's text (`fileName` names it in errors).
    Result<Document<Record>> (*parse)(std::string_view data, const std::string& fileName);
    // The first problem that keeps a record from being written, or "".
    std::string (*problem)(const Record& record);
    // Writes one record in the canonical form; `zone` is the file's zone number.
    void (*format)(TextWriter& out, const Record& record, int zone);
    std::int32_t (*vnum)(const Record& record);
};

// How a document's records are written.
enum class WriteForm {
    Faithful,  // a record not edited as read, an edited one keeping its unchanged lines
    Canonical, // every record in the canonical form
};

// The text of a record written in the canonical form with one line-end style.
template <typename Record>
std::string FormatRecord(const RecordKind<Record>& kind, const Record& record, int zone,
                         LineEnd lineEnd) {
    TextWriter out(lineEnd);
    kind.format(out, record, zone);
    return out.str();
}

// Writes an edited record: the canonical text `fresh`, in which each line that the
// canonical text of the record as read (`before`) also has, at the same place of the
// record, takes the line of `raw` it came from, as it was written there (blanks, signs,
// line break). Comment lines of `raw` are kept where they stood. `before` empty: `fresh`
// as it is.
std::string KeepUnchangedLines(std::string_view raw, std::string_view before,
                               std::string_view fresh);

// The text of `document`. Refuses a record that cannot be written, naming it ("room 3001
// (record 2): ..."); the error's file is empty here.
template <typename Record>
Result<std::string> FormatDocument(const RecordKind<Record>& kind, const Document<Record>& document,
                                   int zone, WriteForm form = WriteForm::Faithful) {
    std::string text;
    for (int i = 0; i < document.size(); ++i) {
        const Entry<Record>& entry = document.entries[static_cast<std::size_t>(i)];
        const bool asRead = form == WriteForm::Faithful && !entry.raw.empty();
        if (asRead && !entry.edited) {
            text += entry.raw;
            continue;
        }
        if (const std::string problem = kind.problem(entry.record); !problem.empty()) {
            return Error{"", 0,
                         std::string(kind.noun) + " " + std::to_string(kind.vnum(entry.record)) +
                             " (record " + std::to_string(i + 1) + "): " + problem};
        }
        std::string fresh = FormatRecord(kind, entry.record, zone, document.lineEnd);
        if (asRead) {
            // The record as read, to tell which of its lines still say the same.
            std::string before;
            Result<Document<Record>> read = kind.parse(entry.raw + "$\n", "");
            if (read && read.value().size() == 1) {
                before = FormatRecord(kind, read.value()[0], zone, document.lineEnd);
            }
            fresh = KeepUnchangedLines(entry.raw, before, fresh);
        }
        text += fresh;
    }
    if (form == WriteForm::Faithful && !document.tail.empty()) {
        text += document.tail;
    } else {
        text += LineBreak(document.lineEnd) == std::string_view("\r\n") ? "$\r\n" : "$\n";
    }
    return text;
}

// Reads the file of `kind` at `path`.
template <typename Record>
Result<Document<Record>> LoadDocument(const RecordKind<Record>& kind, const std::string& path) {
    Result<std::string> data = ReadWholeFile(path);
    if (!data) {
        return data.error();
    }
    return kind.parse(data.value(), BareFileName(path));
}

// Writes `document` to `path` atomically.
template <typename Record>
Status WriteDocument(const RecordKind<Record>& kind, const std::string& path,
                     const Document<Record>& document, int zone,
                     WriteForm form = WriteForm::Faithful) {
    return WriteFormatted(path, FormatDocument(kind, document, zone, form));
}

// Fills `document` with the records `parse` reads, keeping each record's bytes: a record
// runs from the end of the one before it (or the start of the file) to the start of the
// line after its last line.
template <typename Record> struct DocumentBuilder {
    std::string_view data;
    Document<Record> document;
    std::size_t from = 0;

    void Add(Record record, std::size_t end) {
        document.entries.push_back(
            Entry<Record>{std::move(record), std::string(data.substr(from, end - from)), false});
        from = end;
    }
    void End(LineEnd lineEnd) {
        document.lineEnd = lineEnd;
        document.tail = std::string(data.substr(from));
    }
};

} // namespace zw

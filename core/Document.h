#pragma once

#include "core/Dialect.h"
#include "core/LineEnd.h"
#include "core/Result.h"
#include "core/TextReader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// One record of a world file as the document holds it: the record, and the bytes it was
// read from, so that a record nobody changed is written back exactly as it stood.
template <typename Record> struct Entry {
    Record record;
    // Where the record's lines as read stand in the document's source (with the comment
    // lines before them and their own line breaks); length 0 for a record that was not
    // read from the file.
    std::uint32_t rawOffset = 0;
    std::uint32_t rawLength = 0;
    // Set when the editor committed a change: the record is written anew, keeping the
    // lines it was read from that still say the same.
    bool edited = false;
};

// What a read found that the server of the file's dialect loads without refusing it, but
// not as the lines say: the world's checks report it.
struct ReadNote {
    enum class Kind {
        IgnoredPieces, // a line holds pieces after those the server reads, which it ignores
        RepeatedExit,  // a room has two exits in one direction: the server keeps the later
        UnknownESpec,  // a mobile's E-spec line of no keyword the server knows: it logs it
    };
    Kind kind = Kind::IgnoredPieces;
    int line = 0;
    std::int32_t vnum = 0; // the record's number
    std::string message;
};

// The records of one world file, in file order.
template <typename Record> struct Document {
    Dialect dialect = Dialect::Circle;
    LineEnd lineEnd = NativeLineEnd();
    // The bytes before the first record, as read: a shop file's title line; empty for the
    // kinds whose files begin with their first record, and for a file not yet written,
    // which begins with its kind's head line (RecordKind::headLine).
    std::string head;
    std::vector<Entry<Record>> entries;
    // The "$" line that ends the records and whatever follows it, as read; empty for a
    // file not yet written, which ends in its kind's end line (EndLine).
    std::string tail;
    // The text the records were read from (the head and the records; the records' raw
    // offsets count from its start), shared by the copies of the document; null for a
    // document not read from a file.
    std::shared_ptr<const std::string> source;
    // What the read found that the server reads otherwise than the lines say, in file order.
    std::vector<ReadNote> notes;

    int size() const { return static_cast<int>(entries.size()); }
    const Record& operator[](int i) const { return entries[static_cast<std::size_t>(i)].record; }
    // The bytes `entry` was read from; empty for a record not read from the file.
    std::string_view raw(const Entry<Record>& entry) const {
        if (!source || entry.rawLength == 0) {
            return {};
        }
        return std::string_view(*source).substr(entry.rawOffset, entry.rawLength);
    }
};

// Where a new record numbered `vnum` goes in `document` to keep the file in number
// order: just after the last record whose number is lower, or first when none is. In a
// file in order that is before the first record with a number as high or higher; in a
// file out of order it is still after every lower number.
template <typename Record> int InsertPosition(const Document<Record>& document, std::int32_t vnum) {
    int position = 0;
    for (int i = 0; i < document.size(); ++i) {
        if (document[i].vnum < vnum) {
            position = i + 1;
        }
    }
    return position;
}

// The numbers of the records that stand out of order: each record whose number is not
// above that of the record before it, in file order.
template <typename Record> std::vector<std::int32_t> OutOfOrder(const Document<Record>& document) {
    std::vector<std::int32_t> out;
    for (int i = 1; i < document.size(); ++i) {
        if (document[i].vnum <= document[i - 1].vnum) {
            out.push_back(document[i].vnum);
        }
    }
    return out;
}

// How a kind of world file is read and written: one row per kind, so that the editors,
// the checker and the tests take a kind's row instead of code of their own per kind.
template <typename Record> struct RecordKind {
    const char* name;      // "rooms"
    const char* noun;      // "room": stands in messages
    const char* extension; // ".wld"
    // Reads a whole file's text (`fileName` names it in errors), in the dialect its lines
    // show (ReadEitherDialect).
    Result<Document<Record>> (*parse)(std::string_view data, const std::string& fileName);
    // Reads a text by the grammar of `dialect` (a part of a file known to be of it).
    Result<Document<Record>> (*parseIn)(std::string_view data, const std::string& fileName,
                                        Dialect dialect);
    // The first problem that keeps a record from being written in a file of `dialect`, or "".
    std::string (*problem)(const Record& record, Dialect dialect);
    // Writes one record in the canonical form of a file of `dialect`; `zone` is the file's
    // zone number. Rooms, mobiles and objects take their form from their own fields; a
    // shop's factors and item types are written as the dialect's servers write them.
    void (*format)(TextWriter& out, const Record& record, int zone, Dialect dialect);
    std::int32_t (*vnum)(const Record& record);
    // The line that ends a canonical tbaMUD file, as tbaMUD's saver of the kind writes it
    // ("$~", for mobiles "$"), and the one that ends a canonical CircleMUD file ("$", for
    // shops "$~").
    const char* tbaEndLine;
    const char* circleEndLine;
    // The line a canonical file begins with before its records, without its line break:
    // for shops the title line that the servers write and need before they read shops in
    // their form; "" for the kinds whose files begin with their first record.
    const char* headLine;
};

// The line that ends a canonical file of `kind` in `dialect`, without its line break.
template <typename Record> const char* EndLine(const RecordKind<Record>& kind, Dialect dialect) {
    return dialect == Dialect::Tba ? kind.tbaEndLine : kind.circleEndLine;
}

// A whole file of `kind` in `dialect` around `records`, the text of records as a file
// holds them: the kind's head line before them and the dialect's end line after them,
// so that the reader of a file reads them alone.
template <typename Record>
std::string FileAround(const RecordKind<Record>& kind, std::string_view records, Dialect dialect) {
    std::string text = kind.headLine;
    if (!text.empty()) {
        text += '\n';
    }
    text += records;
    text += EndLine(kind, dialect);
    text += '\n';
    return text;
}

// How a document's records are written.
enum class WriteForm {
    Faithful,  // a record not edited as read, an edited one keeping its unchanged lines
    Canonical, // every record in the canonical form
};

// The text of a record written in the canonical form of `dialect` with one line-end style.
template <typename Record>
std::string FormatRecord(const RecordKind<Record>& kind, const Record& record, int zone,
                         LineEnd lineEnd, Dialect dialect) {
    TextWriter out(lineEnd);
    kind.format(out, record, zone, dialect);
    return out.str();
}

// Writes an edited record: the canonical text `fresh`, in which each line that the
// canonical text of the record as read (`before`) also has, at the same place of the
// record, takes the line of `raw` it came from, as it was written there (blanks, signs,
// line break). The comment lines of `raw` (those whose index `comments` marks) are kept
// where they stood. `before` empty: `fresh` as it is.
std::string KeepUnchangedLines(std::string_view raw, std::string_view before,
                               std::string_view fresh, const std::vector<bool>& comments);

// Which lines of `raw`, the bytes `record` was read from, are comments, by index: the
// lines beginning with "*" that the reader passed over. A line of a text may begin with
// "*" too (a sign drawn in stars); told apart by reading `raw` without the line, which
// for a comment gives the same record.
template <typename Record>
std::vector<bool> CommentLines(const RecordKind<Record>& kind, std::string_view raw,
                               const Record& record, Dialect dialect) {
    std::vector<bool> comments;
    std::size_t from = 0;
    while (from < raw.size()) {
        std::size_t next = raw.find('\n', from);
        next = next == std::string_view::npos ? raw.size() : next + 1;
        bool comment = false;
        if (raw[from] == '*') {
            std::string without(raw.substr(0, from));
            without += raw.substr(next);
            const Result<Document<Record>> read =
                kind.parseIn(FileAround(kind, without, dialect), "", dialect);
            comment = read && read.value().size() == 1 && read.value()[0] == record;
        }
        comments.push_back(comment);
        from = next;
    }
    return comments;
}

// The text of one edited record that was read as `raw`: its canonical text `fresh`
// keeping the lines of `raw` that still say the same (KeepUnchangedLines), or `fresh`
// alone when that text would not read back to `record`.
template <typename Record>
std::string KeepUnchangedLines(const RecordKind<Record>& kind, std::string_view raw,
                               const Record& record, std::string fresh, int zone, LineEnd lineEnd,
                               Dialect dialect) {
    // Each read is let go before the next is made: a record may be as large as a file.
    std::string kept;
    {
        Record asRead;
        {
            Result<Document<Record>> read =
                kind.parseIn(FileAround(kind, raw, dialect), "", dialect);
            if (!read || read.value().size() != 1) {
                return fresh;
            }
            asRead = std::move(read.value().entries.front().record);
        }
        const std::string before = FormatRecord(kind, asRead, zone, lineEnd, dialect);
        kept = KeepUnchangedLines(raw, before, fresh, CommentLines(kind, raw, asRead, dialect));
    }
    if (const Result<Document<Record>> back =
            kind.parseIn(FileAround(kind, kept, dialect), "", dialect);
        !back || back.value().size() != 1 || !(back.value()[0] == record)) {
        return fresh;
    }
    if (kept != fresh) {
        // A kept line the server reads in part (a tbaMUD form CircleMUD reads too) must
        // not make the record one of the other dialect where the file's dialect is told.
        const Result<Document<Record>> told = kind.parse(FileAround(kind, kept, dialect), "");
        if (!told || told.value().dialect != dialect || told.value().size() != 1 ||
            !(told.value()[0] == record)) {
            return fresh;
        }
    }
    return kept;
}

// What `document` is written with before its records: its head as read in the faithful
// form; the kind's head line in the canonical form, for a document not read from a file,
// and before records where the file read had none (a shop file needs its title before
// its first shop, but may lack it while it holds none).
template <typename Record>
std::string HeadText(const RecordKind<Record>& kind, const Document<Record>& document,
                     WriteForm form, LineEnd lineEnd) {
    if (form == WriteForm::Faithful && !document.head.empty()) {
        return document.head;
    }
    const std::string_view line = kind.headLine;
    if (line.empty() ||
        (form == WriteForm::Faithful && document.source && document.entries.empty())) {
        return {};
    }
    return std::string(line) + LineBreak(lineEnd);
}

// The text of `document`: its head (HeadText), its records, and the "$" line with what
// followed it as read, or the kind's end line. Refuses a record that cannot be written,
// naming it ("room 3001 (record 2): ..."); the error's file is empty here.
template <typename Record>
Result<std::string> FormatDocument(const RecordKind<Record>& kind, const Document<Record>& document,
                                   int zone, WriteForm form = WriteForm::Faithful) {
    // A record whose text must be written with CR LF (see TextWriter::str) makes a
    // canonical text CR LF throughout, so that it reads back with the style it was
    // written in.
    LineEnd lineEnd = document.lineEnd;
    for (;;) {
        std::string text = HeadText(kind, document, form, lineEnd);
        bool crlfNeeded = false;
        for (int i = 0; i < document.size() && !crlfNeeded; ++i) {
            const Entry<Record>& entry = document.entries[static_cast<std::size_t>(i)];
            const std::string_view raw = document.raw(entry);
            const bool asRead = form == WriteForm::Faithful && !raw.empty();
            if (asRead && !entry.edited) {
                text += raw;
                continue;
            }
            if (const std::string problem = kind.problem(entry.record, document.dialect);
                !problem.empty()) {
                return Error{"", 0,
                             std::string(kind.noun) + " " +
                                 std::to_string(kind.vnum(entry.record)) + " (record " +
                                 std::to_string(i + 1) + "): " + problem};
            }
            std::string fresh = FormatRecord(kind, entry.record, zone, lineEnd, document.dialect);
            crlfNeeded = form == WriteForm::Canonical && lineEnd == LineEnd::LF &&
                         fresh.find("\r\n") != std::string::npos;
            text += asRead ? KeepUnchangedLines(kind, raw, entry.record, std::move(fresh), zone,
                                                lineEnd, document.dialect)
                           : fresh;
        }
        if (crlfNeeded) {
            lineEnd = LineEnd::CRLF;
            continue;
        }
        if (form == WriteForm::Faithful && !document.tail.empty()) {
            text += document.tail;
        } else {
            text += EndLine(kind, document.dialect);
            text += LineBreak(lineEnd);
        }
        return text;
    }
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

// Thrown by a reader that reads by CircleMUD's grammar at a line only tbaMUD's has: the
// file is then read again as a tbaMUD file. `error` names the line, for a read that must
// stay in CircleMUD's grammar.
struct TbaOnlyLine {
    Error error;
    // The line is of a tbaMUD form that CircleMUD's loader reads too, ignoring the pieces
    // after those it reads (TbaForm): a file tbaMUD's grammar refuses may still be one
    // CircleMUD loads.
    bool circleLoads = false;
};

// A file's text read in the dialect its own lines show. `read(dialect, sawTba,
// mayTurnTba)` reads the whole text by the grammar of `dialect` (throwing ParseError where it
// fails) and sets `sawTba` at each line only tbaMUD's grammar has; by CircleMUD's it throws
// TbaOnlyLine there instead. A file with no such line is a CircleMUD 3 file, whose lines tbaMUD's
// loader reads too; a file with one is a tbaMUD file throughout (its texts end by
// tbaMUD's rule). A file that CircleMUD's grammar refuses before any tbaMUD line is
// refused with that error unless tbaMUD's grammar reads it and finds such a line; one that
// tbaMUD's refuses after such a line, with tbaMUD's error. A file in which only
// CircleMUD's reading finds a tbaMUD line (tbaMUD's, ending its texts elsewhere, finds
// none) is refused at that line: it is of neither dialect.
//
// With `mayTurnTba` the CircleMUD read may turn to tbaMUD's grammar at its first tbaMUD
// line, where the tbaMUD read from the start would have read the same up to that line
// (TextReader::turnTba); it then sets `sawTba` and goes on as that read would, which
// spares reading the file twice.
template <typename Record, typename Read> Result<Document<Record>> ReadEitherDialect(Read read) {
    Error circleError;
    bool tbaLineFound = false;
    bool circleLoads = false;
    bool turned = false;
    try {
        Document<Record> document = read(Dialect::Circle, turned, true);
        document.dialect = turned ? Dialect::Tba : Dialect::Circle;
        return document;
    } catch (const ParseError& e) {
        if (turned) {
            return e.error; // the tbaMUD read's refusal, after a tbaMUD line
        }
        circleError = e.error;
    } catch (const TbaOnlyLine& e) {
        // Kept for a file whose tbaMUD reading, its texts ending otherwise, then finds no
        // tbaMUD line: read either way, it is of neither dialect.
        circleError = e.error;
        tbaLineFound = true;
        circleLoads = e.circleLoads;
    }
    bool sawTba = false;
    std::optional<Error> tbaError;
    try {
        Document<Record> document = read(Dialect::Tba, sawTba, false);
        if (sawTba) {
            document.dialect = Dialect::Tba;
            return document;
        }
    } catch (const ParseError& e) {
        if (sawTba || tbaLineFound) {
            tbaError = e.error;
        }
    }
    if (circleLoads) {
        // The line tbaMUD's grammar was tried for is one CircleMUD's loader reads too, and
        // tbaMUD's grammar does not read the file: read it as CircleMUD loads it.
        try {
            bool none = false;
            Document<Record> document = read(Dialect::Circle, none, false);
            document.dialect = Dialect::Circle;
            return document;
        } catch (const ParseError&) {
        } catch (const TbaOnlyLine&) {
        }
    }
    if (tbaError) {
        return *tbaError;
    }
    return circleError;
}

// The same by one dialect's grammar alone: a line only tbaMUD has is refused in a
// CircleMUD read.
template <typename Record, typename Read>
Result<Document<Record>> ReadInDialect(Read read, Dialect dialect) {
    try {
        bool sawTba = false;
        Document<Record> document = read(dialect, sawTba, false);
        document.dialect = dialect;
        return document;
    } catch (const ParseError& e) {
        return e.error;
    } catch (const TbaOnlyLine& e) {
        return e.error;
    }
}

// How many lines of `text` begin with "#".
inline std::size_t LinesBeginningWithHash(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = text.find('#'); at != std::string_view::npos;
         at = text.find('#', at + 1)) {
        count += at == 0 || text[at - 1] == '\n';
    }
    return count;
}

// Fills `document` with the records `parse` reads, keeping each record's bytes: a record
// runs from the end of the one before it (or the end of the file's head, or the start of
// the file) to the start of the line after its last line.
template <typename Record> struct DocumentBuilder {
    std::string_view data;
    Document<Record> document;
    std::size_t from = 0;

    // The file's head ends at `end`, where the first record begins.
    void Head(std::size_t end) {
        document.head = std::string(data.substr(0, end));
        from = end;
    }

    // The record read next, made in its place at the end of the document, which Close
    // ends: a record is read where it stays rather than moved there.
    Record& Next() {
        if (document.entries.capacity() == 0) {
            // Room for all the records at once, each of which begins with a "#" line:
            // counting those lines costs less than moving every record each time the
            // list grows.
            document.entries.reserve(LinesBeginningWithHash(data));
        }
        return document.entries.emplace_back().record;
    }
    // The record Next made ends at `end`.
    void Close(std::size_t end) {
        Entry<Record>& entry = document.entries.back();
        entry.rawOffset = static_cast<std::uint32_t>(from);
        entry.rawLength = static_cast<std::uint32_t>(end - from);
        from = end;
    }
    void End(LineEnd lineEnd) {
        document.entries.shrink_to_fit();
        document.lineEnd = lineEnd;
        document.tail = std::string(data.substr(from));
        // The head's and the records' bytes, once: the tail is kept apart.
        document.source = std::make_shared<const std::string>(data.substr(0, from));
    }
};

} // namespace zw

#pragma once

#include "core/AtomicWrite.h"
#include "core/Dialect.h"
#include "core/FileError.h"
#include "core/FileRead.h"
#include "core/LineEnd.h"
#include "core/Result.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// Whether a read keeps the tilde texts of its records, or only reads past them (their ends
// found, their lines counted, every refusal made as in a read that keeps them), leaving
// the records' text fields empty: a caller that looks at no text is spared copying and
// freeing every description of a world. Names keeps only the text that names each record
// (a room's name, a mobile's or an object's short description), as the world's checks
// read, so that the names of a zone's commands come from the world they keep.
enum class Texts { Kept, Names, Skipped };

// Thrown inside a reader by TextReader::Fail and the number helpers; every public
// reader catches it at its boundary and returns it as an Error.
struct ParseError : std::runtime_error {
    explicit ParseError(Error e) : std::runtime_error(e.message), error(std::move(e)) {}
    Error error;
};

// The reading primitives shared by the three world files. The reader works on the whole
// file in memory; LF, CR LF and files that mix them are accepted, and every line break
// handed out is "\n". Bytes are kept as they are.
class TextReader {
public:
    // Throws ParseError on line 1 for a file whose lines end in CR alone (it holds a CR
    // and no LF): read as one long line it would hold no records.
    TextReader(std::string_view data, std::string fileName);

    const std::string& fileName() const { return fileName_; }

    // 1-based number of the line the next read starts on.
    int line() const { return line_; }
    // Byte offset in the file's text where the next read starts.
    std::size_t offset() const { return pos_; }
    bool atEnd() const { return pos_ >= data_.size(); }

    // The line-end style of the file: CRLF when its first line break is CR LF.
    LineEnd lineEnd() const { return lineEnd_; }

    // The server whose rule ends a tilde text (ReadTilde); CircleMUD's by default.
    Dialect dialect() const { return dialect_; }
    void setDialect(Dialect dialect) { dialect_ = dialect; }

    // A read by CircleMUD's grammar that may go on by tbaMUD's at its first line only
    // tbaMUD has (the first read of ReadEitherDialect, which would otherwise read the
    // whole file again by tbaMUD's). turnTba() turns it, and tells so, when every tilde
    // text read so far ends where tbaMUD's rule ends it too (its first "~" closes its
    // line): a read by tbaMUD's grammar from the start would have read the same so far.
    void setMayTurnTba(bool may) { mayTurnTba_ = may; }
    bool mayTurnTba() const { return mayTurnTba_; }
    bool turnTba();
    // Marks a line read that CircleMUD's loader reads and tbaMUD's refuses, or reads
    // otherwise: the read no longer turns to tbaMUD's grammar, which would have refused the
    // file there or read it otherwise.
    void sawCircleOnlyLine() { circleOnly_ = true; }

    // Whether the "~" of the last tilde text read closed a line of text ("text~"), rather
    // than standing at the start of a line.
    bool tildeClosedText() const { return tildeClosedText_; }
    // Whether the last tilde text read was empty (its "~" first): so told also when the
    // texts are skipped.
    bool tildeTextEmpty() const { return tildeTextEmpty_; }

    // Whether ReadTilde and ReadDescription hand out the texts (Kept, by default) or empty
    // strings (Names, Skipped); ReadName hands out its text unless they are Skipped.
    void setTexts(Texts texts) { texts_ = texts; }

    // A line read as the servers' get_line reads one: leading blanks (spaces and tabs)
    // skipped (indented() tells whether there were any), the text up to the line break,
    // which is consumed. Commas and quotes are bytes of the line. Trailing blanks are
    // kept. The text is a piece of the file's text (no line break is ever in it), valid as
    // long as that text is.
    // Fails with `what` ("expected <what>, found the end of the file") at end of file.
    std::string_view ReadLine(std::string_view what);

    // Whether the last line ReadLine or ReadField read began with blanks.
    bool indented() const { return indented_; }

    // A field of a list file (the editor's own, not the servers'): leading blanks skipped;
    // the text ends at a comma or the end of the line. After a comma the rest of that line
    // is what the next ReadField returns; otherwise the line break is consumed. A text
    // whose first character is a double quote runs to the next double quote and is
    // returned without the quotes; what follows the closing quote up to the comma or the
    // line's end is dropped, and a quote not closed on its line runs to the line's end (a
    // stray quote never swallows the lines after it). Fails as ReadLine does.
    std::string_view ReadField(std::string_view what);

    // Drops the rest of the current line and its line break, as the servers drop what
    // follows the "~" that ends a tilde text on its line (a comma there ends nothing). At
    // the end of the file it does nothing: the read after it says what is missing.
    void SkipRestOfLine();

    // At the start of a line, skips the lines the server passes over where it reads a
    // record's lines (never inside a tilde text): comments, whose first byte is "*", and
    // empty lines (the server's test: a first byte of LF or CR). A line that begins with
    // blanks is not skipped; within a line, after a comma, nothing is.
    void SkipCommentLines();

    // A tilde text: characters (line breaks included) up to the "~" that ends it, which is
    // consumed and dropped. In CircleMUD's rule the first "~" ends the text, and the rest
    // of its line is left for the next read; in tbaMUD's only a "~" that closes its line
    // (CRs aside) does, so a "~" inside a line is text. Fails at end of file.
    std::string ReadTilde(std::string_view what);

    // The tilde text that names its record (a room's name, a mobile's or an object's short
    // description): read as ReadTilde, and kept also in a read that keeps only the names.
    std::string ReadName(std::string_view what);

    // A description: a tilde text that drops exactly one line break standing directly
    // before its "~" (nothing when the "~" follows text on the same line).
    std::string ReadDescription(std::string_view what);

    // Throws ParseError for the current line (or `line` when given).
    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void FailAt(int line, const std::string& message) const;

private:
    // Length of the line break at `at`: 1 for LF, 2 for CR LF, 0 for none (a CR that no LF
    // follows is a byte of the text).
    std::size_t breakLength(std::size_t at) const;
    // The line to name for a failure at the end of the file: the last line of the file.
    int endLine() const;
    [[noreturn]] void FailAtEnd(std::string_view what) const;
    // ReadTilde's read, handing out the text when `keep`, else an empty string.
    std::string ReadTildeText(std::string_view what, bool keep);

    std::string_view data_;
    std::string fileName_;
    // The position of the "~" that ends the tilde text starting at pos_, or npos.
    // `breaks` is set to the number of LFs before it when the search passed them line by
    // line (tbaMUD's rule), else to -1.
    std::size_t closingTilde(int& breaks) const;

    std::size_t pos_ = 0;
    int line_ = 1;
    LineEnd lineEnd_ = NativeLineEnd();
    Dialect dialect_ = Dialect::Circle;
    Texts texts_ = Texts::Kept;
    bool mayTurnTba_ = false;
    bool circleOnly_ = false;
    bool tildesAgree_ = true; // every tilde text so far ends alike by both dialects' rules
    bool tildeClosedText_ = false;
    bool tildeTextEmpty_ = false;
    bool indented_ = false;
};

// The pieces of a line (SplitBlanks). A line of a world file has a few: they are held in
// place, so that splitting one allocates nothing (the readers split nearly every line);
// the pieces of a longer line are held on the heap.
class Pieces {
public:
    using value_type = std::string_view;
    using const_iterator = const std::string_view*;
    using iterator = const_iterator;

    Pieces() = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }
    const std::string_view& operator[](std::size_t i) const { return data()[i]; }
    const std::string_view& front() const { return data()[0]; }
    const std::string_view& back() const { return data()[size_ - 1]; }
    operator std::span<const std::string_view>() const { return {data(), size_}; }
    bool operator==(const std::vector<std::string_view>& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    friend Pieces SplitBlanks(std::string_view line);
    friend Pieces SplitBlanks(std::string_view line, std::size_t lastNumber);
    static constexpr std::size_t InPlace = 16;
    const std::string_view* data() const {
        return size_ <= InPlace ? inPlace_.data() : onHeap_.data();
    }

    std::array<std::string_view, InPlace> inPlace_{};
    std::vector<std::string_view> onHeap_;
    std::size_t size_ = 0;
};

// Cuts a line into pieces at blanks. Runs of blanks and leading or trailing blanks give
// no empty pieces ("17  2 " gives "17", "2").
Pieces SplitBlanks(std::string_view line);
// The same for a line whose last number the server's sscanf reads is piece `lastNumber`:
// "%d" ends that number at the first byte that is no digit, and the rest of the line is
// never read, so that such a piece is cut there ("0 -1 3001~" gives "0", "-1", "3001",
// "~"). A piece that does not begin with a number is left whole.
Pieces SplitBlanks(std::string_view line, std::size_t lastNumber);

// How many numbers (at most `most`) a sscanf of "%d %d ..." reads from the start of
// `line`: blank-separated pieces that begin with a sign or a digit, up to the first that
// does not, or that holds more after its digits (the next "%d" stops there).
std::size_t ScannedNumbers(std::string_view line, std::size_t most);

// Cuts a line at every single blank (space), as the writer puts one between two pieces:
// a run of blanks gives empty pieces between them ("9  " gives "9", "", ""; "30  0" gives
// "30", "", "0"). For lines that may hold an empty flag string.
std::vector<std::string_view> SplitSingleBlanks(std::string_view line);

// `text` without its trailing blanks (spaces and tabs): "D0 " gives "D0".
std::string_view TrimTrailingBlanks(std::string_view text);

// `text` in single quotes for a message ("found 'x'"); a long text is cut and ends "...".
// Control bytes other than line breaks are shown as escapes (EscapeControlBytes).
std::string QuoteFound(std::string_view text);

// Decimal integers, optionally with a leading "-" or "+". Anything else, or a value that
// does not fit, fails with "expected <what> as a number, found '<text>'" on `line`.
std::int32_t ToInt32(const TextReader& in, int line, std::string_view text, std::string_view what);
std::int16_t ToInt16(const TextReader& in, int line, std::string_view text, std::string_view what);

// Piece `index` of `pieces`, or a failure naming `what` when the line has fewer pieces.
std::string_view Piece(const TextReader& in, int line, std::span<const std::string_view> pieces,
                       std::size_t index, std::string_view what);

// Fails when the line has more than `count` pieces: "expected the end of the line after
// <what>, found '<the rest>'". The servers' readers would ignore the rest; a reader here
// that did would drop what the builder wrote there.
void NoMorePieces(const TextReader& in, int line, std::span<const std::string_view> pieces,
                  std::size_t count, std::string_view what);

// Builds a file's text with one line-end style and refuses texts holding "~".
class TextWriter {
public:
    explicit TextWriter(LineEnd style) : style_(style) {}

    // Appends `text`, turning every "\n" into the file's line break.
    void Text(std::string_view text);
    void EndLine() { out_ += LineBreak(style_); }
    void Line(std::string_view text) {
        Text(text);
        EndLine();
    }

    // A tilde text: the text with its "~" directly behind it, then a line break.
    void Tilde(std::string_view text) {
        Text(text);
        Line("~");
    }

    // A description whose "~" closed its last line of text ("text~") is written so; any
    // other as Description writes it.
    void Description(std::string_view text, bool tildeClosesText) {
        if (tildeClosesText && !text.empty()) {
            Tilde(text);
        } else {
            Description(text);
        }
    }

    // A description as the readers' description rule takes it back: the text, a line
    // break and "~" on a line of its own; an empty text is the "~" line alone (as the stock
    // files have it: the server reads an empty line as a line break). In an LF
    // file a text ending in a CR gets its "~" directly behind it, since that CR and the
    // line break would read back as one CR LF line break.
    void Description(std::string_view text);

    // The file's text. In an LF file a CR directly before a line break would read back
    // as part of a CR LF break and be lost; a file that holds one (it came from a file
    // mixing both line ends) is therefore written with CR LF throughout, where that CR
    // survives.
    std::string str() const;

private:
    std::string out_;
    LineEnd style_;
};

// Reading and writing whole files (ReadWholeFile, WriteFileAtomically, WriteFormatted,
// BareFileName) are in core/FileRead.h, core/AtomicWrite.h and core/FileError.h, which
// this header includes for the readers and writers that use them.

} // namespace zw

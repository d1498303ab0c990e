#pragma once

#include "core/TextReader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zw {

// Reading a file line by line as tbaMUD's loader reads its trigger and quest files: whole
// lines (its get_line), which a comma does not cut, and texts ending in a "~" that closes
// their line (its fread_string). The files' other readers cut lines at commas
// (TextReader::ReadLine), which a trigger's script is full of.

// One line of the file: its text without the line break (and without the CR of a CR LF
// break), its number, and where it and the line after it begin.
struct FileLine {
    std::string_view text;
    int number = 0;
    std::size_t begin = 0;
    std::size_t next = 0;
};

// The longest line of a text the server reads as one: it reads a text 511 bytes at a
// time and takes each piece for a line of its own.
inline constexpr std::size_t MaxTextLine = 510;
// The longest text the server reads (its MAX_STRING_LENGTH, less one), counting each
// line break as the two bytes it holds in memory.
inline constexpr std::size_t MaxTextLength = 49151;

class LineCursor {
public:
    // Throws ParseError as TextReader does for a file whose lines end in CR alone. The
    // first line is numbered `firstLine` (a part of a file read on its own).
    LineCursor(std::string_view data, const std::string& fileName, int firstLine = 1);

    bool atEnd() const { return pos_ >= data_.size(); }
    std::size_t offset() const { return pos_; }
    // The number of the line the next read starts on.
    int line() const { return number_; }
    LineEnd lineEnd() const { return errors_.lineEnd(); }
    const TextReader& errors() const { return errors_; }

    // The next line; fails at the end of the file with "expected <what>, found the end of
    // the file".
    FileLine Next(std::string_view what);
    // The next line the server's get_line takes: empty lines (first byte LF or CR) and
    // lines beginning with "*" are passed over.
    FileLine NextValue(std::string_view what);

    // A text ending in "~" as tbaMUD's fread_string reads it: lines up to the first whose
    // last byte (CRs aside) is a "~", each line but that one followed by "\n"; the "~"
    // and the CRs after it are dropped. A "~" inside a line is text. Refused: a line
    // longer than MaxTextLine, a text longer than MaxTextLength, the end of the file.
    // `firstLine`, when given, is set to the number of the text's first line.
    std::string ReadTilde(std::string_view what, int* firstLine = nullptr);

    [[noreturn]] void Fail(int line, const std::string& message) const {
        errors_.FailAt(line, message);
    }
    // Fails with "expected <what>, found the end of the file" at the file's last line.
    [[noreturn]] void FailAtEnd(std::string_view what) const;

private:
    std::string_view data_;
    TextReader errors_;
    std::size_t pos_ = 0;
    int number_ = 1;
};

// What keeps `text`, written with its "~" directly behind it, from being read back as
// one text by the loader, or "": a line (its "~" counted) longer than MaxTextLine, or more
// than MaxTextLength in all. `field` names it ("the script").
std::string TextLimitProblem(std::string_view text, std::string_view field);

// A record's "#" line as tbaMUD's loader reads it: "#", a number and nothing but blanks
// after it (the loader would pass over the rest). `noun` names the record ("trigger").
// Refused as the loader refuses it, in its words, and a number of 99999 or more, at which
// the loader stops reading the file.
std::int32_t ReadRecordNumber(const LineCursor& in, const FileLine& line, std::string_view noun);

// How many of `pieces` the server's sscanf converts by `format`, a run of 'd' (a number)
// and 's' (a word) for each piece: it stops at the first piece that does not begin with a
// number where one is due.
int ScannedCount(std::span<const std::string_view> pieces, std::string_view format);

} // namespace zw

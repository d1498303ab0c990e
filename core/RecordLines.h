#pragma once

#include "core/Document.h"
#include "core/TextReader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// What the three world files (rooms, mobiles, objects) share line by line: records that
// begin with a "#" line, a "$" line that ends the file, tilde texts whose "~" line may
// carry text that is not kept, the limits of a table and of a record's runs, and the
// texts that a writer must refuse because they would not read back whole.

// ---------------------------------------------------------------------------------------
// Reading

// A line read, with the number of the line it started on and the byte position of its
// start in the file. The text is a piece of the file's text (TextReader::ReadLine).
struct RecordLine {
    std::string_view text;
    int number = 0;
    std::size_t from = 0; // byte offset in the file where the read of this line began
    // Whether the line began with blanks: the servers tell a record's letter lines ("S",
    // "D0", "#3001") by their first byte, so that such a line is none of them.
    bool indented = false;
};

// The next line of a record or of the file's run of records (TextReader::ReadLine), with
// its number. Comment lines and empty lines before it are skipped
// (TextReader::SkipCommentLines), as the server skips them at each of these lines; they
// lie between TextReader::offset() before the call and the `offset` of the line read.
RecordLine NextLine(TextReader& in, std::string_view what);

// The line ending a file's records, as the servers' loaders end a file: a line that
// begins with "$" ("$", "$~"), or a "#" line whose number is 99999 or more ("#99999"):
// what follows is never loaded. A "$" further on ("* $Id: 30.wld,v 1.2 $") ends nothing.
bool EndsFile(const RecordLine& line);

// The number at which a "#" line ends a file instead of beginning a record.
inline constexpr std::int32_t EndingVnum = 99999;

// The number of a record's first line, which begins with "#": the piece after it, up to
// any next "#", without trailing blanks ("#3001#7 " gives 3001). `what` names it in
// messages ("the room number"): "expected '#' and <what>, found ..." when the line does
// not begin with "#" ("D6#3001" is no record's line for the servers).
std::int32_t ReadVnum(const TextReader& in, const RecordLine& line, std::string_view what);

// A tilde text (TextReader::ReadTilde) and the rest of the line its "~" stands on, which
// the servers drop (TextReader::SkipRestOfLine): "guard~, the old one" is "guard".
std::string ReadTildeLine(TextReader& in, std::string_view what);

// The same for the text that names a record (TextReader::ReadName).
std::string ReadNameLine(TextReader& in, std::string_view what);

// The same for a description (TextReader::ReadDescription).
std::string ReadDescriptionLine(TextReader& in, std::string_view what);

// A trigger line of tbaMUD ("T 1200"): reads it into `triggers` and returns true (a line
// only tbaMUD has, TbaLine); false for a line that does not begin with "T". A line that
// begins with "T" but is not "T" and a number is refused.
bool ReadTrigger(TextReader& in, const RecordLine& line, Triggers& triggers, bool& sawTba);

// A letter line (`line`, which `expected` names) that begins with blanks, which the server
// refuses with `serverWords`: "expected <expected> at the start of its line, found 'S'
// behind blanks (the server stops: "<serverWords>")".
[[noreturn]] void FailIndented(const TextReader& in, const RecordLine& line,
                               std::string_view expected, std::string_view serverWords);

// Notes in `notes` the pieces of a line after its first `count`, which the servers' sscanf
// leaves unread: "<record>: the server ignores '<the rest>' after <what> (line <line>)"
// (`record` is "room 3001"). Nothing for a line of `count` pieces or fewer.
void NoteIgnoredPieces(std::vector<ReadNote>& notes, int line, std::int32_t vnum,
                       std::span<const std::string_view> pieces, std::size_t count,
                       std::string_view record, std::string_view what);

// "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "102nd".
std::string Ordinal(int n);

// Fails on `line` for the entry after the `most` a file or a record can hold: "expected
// at most <most> <entries>, found a <Ordinal(most + 1)> <found>"; with entries "rooms in
// a file" and found "room '#3101'", "expected at most 101 rooms in a file, found a 102nd
// room '#3101'".
[[noreturn]] void FailOverLimit(const TextReader& in, int line, int most, std::string_view entries,
                                std::string_view found);

// ---------------------------------------------------------------------------------------
// Writing

// A flag string as it stands on its line: "0" for no flags. The server cannot read a line
// whose flag field is missing, which an empty string would leave.
inline std::string FlagField(const std::string& flags) {
    return flags.empty() ? "0" : flags;
}

// tbaMUD's trigger lines, "T 1200", one per trigger.
void WriteTriggers(TextWriter& out, const Triggers& triggers);

// ---------------------------------------------------------------------------------------
// What keeps a record from being written

// A tilde text ends at its first "~": one inside it would end it early.
bool HoldsTilde(std::string_view text);

// Whether `text` would end early in a file of `dialect`: in CircleMUD's at any "~", in
// tbaMUD's at a "~" that ends a line of it, or that ends the text when `lineBreakAfter`
// (it is written with a line break directly after it: a description with its "~" on a
// line of its own).
bool TildeEndsEarly(std::string_view text, Dialect dialect, bool lineBreakAfter = false);

// Marks the line `line` as one only tbaMUD's grammar has (`what` says what it is, "a
// trigger line"): sets `sawTba` in a tbaMUD read, throws TbaOnlyLine in a CircleMUD one,
// unless that read turns to tbaMUD's grammar here (TextReader::turnTba), as a tbaMUD read.
void TbaLine(TextReader& in, int line, std::string_view what, bool& sawTba);

// A line of one of tbaMUD's forms that CircleMUD's loader reads too, ignoring the pieces
// after those it reads (a weight line with a level, a type line of four fields): whether
// the read takes it in tbaMUD's form (a tbaMUD read, or a CircleMUD one that turns to
// tbaMUD's grammar here, which sets `sawTba`) or in CircleMUD's (a CircleMUD read that may
// not turn; the caller notes the pieces ignored). A CircleMUD read that may turn but cannot
// throws TbaOnlyLine, marked as a line CircleMUD loads.
bool TbaForm(TextReader& in, int line, std::string_view what, bool& sawTba);

// The refusal of a record numbered `vnum` when its "#" line would end the file instead
// (EndsFile): "the number 99999 would end the file for the servers (records are numbered
// below 99999)"; "" for a number below.
std::string EndingVnumRefusal(std::int32_t vnum);

// The refusal of a tilde text that holds a "~": "<field> holds a '~', which would end it
// early" (a field named in the plural, "the keywords of ...": "hold" and "them").
std::string TildeRefusal(std::string_view field, bool plural = false);
// The same for a file of `dialect`; tbaMUD's says "a '~' at the end of a line".
std::string TildeRefusal(std::string_view field, Dialect dialect, bool plural = false);

// A text that stands as one piece of a line (a flag string, a dice text) is read up to a
// comma and cut at blanks: a blank, a comma or a line break in it would split the line.
// A "~" ends nothing there and is kept as read.
bool SplitsLine(std::string_view piece);

// The refusal of such a piece: "<field> hold a blank, a comma or a line break, which
// would split <line>" ("holds" for a field named in the singular).
std::string SplitRefusal(std::string_view field, bool plural, std::string_view line);

} // namespace zw

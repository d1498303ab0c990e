#pragma once

#include "core/Result.h"
#include "core/TextReader.h"
#include "zones/records/ZoneDocument.h"

#include <string>
#include <string_view>
#include <vector>

namespace zw {

// Reads a zone reset file (its whole text in `data`; `fileName` names it in errors) as
// the servers' zone loaders read it. The header is "#" and the zone number, the name
// (tbaMUD: the builders, then the name), each up to a "~", and the numbers line: bottom
// and top room vnum, lifespan and reset mode, on tbaMUD optionally followed by four
// zone flag fields and the lowest and highest level. Then one command per line up to a
// line "S": a letter, a blank, the if-flag and the numbers the server reads for it
// (CircleMUD: three for G and R, four for the others; tbaMUD: four for all but R, and V
// has a variable name and value after them), then free text, kept as the command's
// note. Lines that begin with "*" (indented ones among the commands too) and empty
// lines are passed over by the server and kept where they stand. What follows "S" is
// kept as read.
//
// The dialect: a file whose header has the builders line, or that holds a T or V
// command, is tbaMUD; any other is CircleMUD 3. tbaMUD also reads the CircleMUD header.
//
// Refused, with the line, because the server would stop or read the file otherwise
// than it stands: a header line missing or broken, a bottom above the top, a command
// whose numbers are missing or not numbers, a command the dialect does not know, an
// indented command (the server's command count would not match), a line of blanks, a
// line longer than the server reads at once, a "$" or the end of the file before "S",
// and a line after "S" that the server would count as a command.
// With Texts::Skipped (or Texts::Names: a zone's commands hold no names) the commands keep
// no line as read, no note and no variable, the comment lines and the tail no text: every
// refusal is made all the same.
Result<ZoneDocument> ParseZone(std::string_view data, const std::string& fileName,
                               Texts texts = Texts::Kept);

// The same by the loader of `dialect` alone: CircleMUD's reads the numbers from the third
// line it reads, never from a fourth after a builders line.
Result<ZoneDocument> ParseZoneIn(std::string_view data, const std::string& fileName,
                                 Dialect dialect, Texts texts = Texts::Kept);

// Reads the zone file at `path`.
Result<ZoneDocument> LoadZone(const std::string& path);

// The pieces the writer checks its own lines with; they throw ParseError (with `fileName`
// and `line`) where ParseZone would refuse.

// A command line of `dialect` (with Texts::Skipped: no line as read, note or variable).
ZoneCommand ReadCommandLine(std::string_view text, Dialect dialect, const std::string& fileName,
                            int line, Texts texts = Texts::Kept);

// A header from its lines (comment lines among them) in the order of the file; `first`
// is the number of the first line. `nextLine` is set to the index after the numbers
// line.
ZoneHeader ReadHeaderLines(const std::vector<std::string>& lines, const std::string& fileName,
                           int first, std::size_t& nextLine);
// The same with `circleHeader`: the numbers read from the third line read alone, as
// CircleMUD's loader reads them.
ZoneHeader ReadHeaderLines(const std::vector<std::string>& lines, const std::string& fileName,
                           int first, std::size_t& nextLine, bool circleHeader);

} // namespace zw

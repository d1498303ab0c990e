// The lines of a world file that hold no record, read where and as the server reads them
// (its get_line skips lines beginning with "*" and empty lines at each record and number
// line, and a file ends at a line beginning with "$"), for the three kinds of file; and
// files whose line ends the readers cannot take.

#include "CoreTestSupport.h"
#include "core/RecordLines.h"
#include "mobiles/records/MobileReader.h"
#include "objects/records/ObjectReader.h"
#include "rooms/records/RoomReader.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace zw;
using zw::test::WithCrlf;

// What a reader made of a file, record by record ("#vnum: field|field ..."), or the
// formatted error.
using Summary = std::function<std::string(const std::string& file)>;

// Appends " E keywords=description" for each extra description. Those with empty keywords are left
// out, so unused ones do not show up in the expected strings.
std::string Extras(const ExtraDescs& extras) {
    std::string text;
    for (const ExtraDescRecord& e : extras) {
        if (!e.keywords.empty()) {
            text += " E " + e.keywords + "=" + e.description;
        }
    }
    return text;
}

// Writes each room on one line, in the order of the file. Only exits that exist are added, each
// with its direction's index, so " D0 N|n|1 7 3001" is direction 0 with description N, keyword n,
// door flag 1, key 7 and target 3001.
std::string Rooms(const std::string& file) {
    const Result<RoomDocument> read = ParseRooms(file, "30.wld");
    // A refused file gives its formatted error in place of a summary. That lets one table hold
    // both good and broken files, with a single comparison for each row.
    if (!read) {
        return FormatError(read.error());
    }
    std::string text;
    for (int i = 0; i < read.value().size(); ++i) {
        const RoomRecord& r = read.value()[i];
        text += "#" + std::to_string(r.vnum) + ": " + r.name + "|" + r.description + "|" +
                r.roomFlags + " " + std::to_string(r.sectorType);
        for (int d = 0; d < DirectionCount; ++d) {
            const ExitRecord& e = r.exits[static_cast<std::size_t>(d)];
            if (!e.noExit) {
                text += " D" + std::to_string(d) + " " + e.description + "|" + e.keywords + "|" +
                        std::to_string(e.doorFlag) + " " + std::to_string(e.keyVnum) + " " +
                        std::to_string(e.toVnum);
            }
        }
        text += Extras(r.extraDescs) + "\n";
    }
    return text;
}

// The strength is in the summary because it tells whether the lines after the number lines were
// read: it is 0 for the short mobiles of this file and 18 for the one with a "Str: 18" line.
std::string Mobiles(const std::string& file) {
    const Result<MobileDocument> read = ParseMobiles(file, "30.mob");
    if (!read) {
        return FormatError(read.error());
    }
    std::string text;
    for (int i = 0; i < read.value().size(); ++i) {
        const MobileRecord& m = read.value()[i];
        text += "#" + std::to_string(m.vnum) + ": " + m.aliasList + "|" + m.detailedDesc + "|" +
                m.mobType + " level " + std::to_string(m.level) + " gold " +
                std::to_string(m.gold) + " gender " + std::to_string(m.gender) + " str " +
                std::to_string(m.strength) + "\n";
    }
    return text;
}

// As Rooms does for exits, leaves out the affects that are not in use, here those whose location
// is 0.
std::string Objects(const std::string& file) {
    const Result<ObjectDocument> read = ParseObjects(file, "30.obj");
    if (!read) {
        return FormatError(read.error());
    }
    std::string text;
    for (int i = 0; i < read.value().size(); ++i) {
        const ObjectRecord& o = read.value()[i];
        text += "#" + std::to_string(o.vnum) + ": " + o.aliasList + "|" + o.actionDesc + "|type " +
                std::to_string(o.type) + " value0 " + std::to_string(o.value0) + " weight " +
                std::to_string(o.weight) + Extras(o.extraDescs);
        for (const AffectRecord& a : o.affects) {
            if (a.location != 0) {
                text += " A " + std::to_string(a.location) + " " + std::to_string(a.modifier);
            }
        }
        text += "\n";
    }
    return text;
}

// One file with the function that reads it. The expected text begins with '#' when the file is to
// be read, and with the file's name when it is to be refused; the test relies on this difference.
struct LinesCase {
    const char* name;
    Summary read;
    std::string file;
    std::string expected; // the summary, or the error
};

// These pieces leave out the closing "$" line, so that the tests can join them and put comments
// between them. The line break before a text's closing '~' is not part of the text: "B\n~" is
// summarised as "B".
const std::string Room3000 = "#3000\nA~\nB\n~\n30 0 0\nS\n";
const std::string Room3001 = "#3001\nC~\nD\n~\n30 0 1\nS\n";
// The summary's numbers come from the last lines: level 2 from "2 0 0 1d1+1 1d1+1", gold 5 from "5
// 0" and gender 1 from "8 8 1".
const std::string Mob1 = "#1\nfido~\na fido~\nA fido.\n~\nA dog.\n~\nb 0 0 S\n2 0 0 1d1+1 1d1+1\n"
                         "5 0\n8 8 1\n";
const std::string Mob2 = "#2\nrex~\nrex~\nRex.\n~\nRex.\n~\nb 0 0 S\n3 0 0 1d1+1 1d1+1\n0 0\n8 8 "
                         "2\n";
// Read as type 5 from "5 0 a", first value 7 from "7 0 0 0" and weight 3 from "3 0 0". The second
// object differs in all three, so mixed-up records would show.
const std::string Obj1 = "#1\nsword~\na sword~\nA sword.~\n~\n5 0 a\n7 0 0 0\n3 0 0\n";
const std::string Obj2 = "#2\nshield~\na shield~\nA shield.~\n~\n9 0 a\n1 0 0 0\n4 0 0\n";

// The same comment and empty lines are put both where they are skipped and inside texts ending in
// '~', where they are kept. Error rows also prove the line count: in " *x" the blank makes it a
// data line, the fifth after "#3000", "A~", "B" and "~".
TEST(ServerLines, CommentAndEmptyLinesAreSkippedWhereTheServerSkipsThem) {
    const LinesCase cases[] = {
        {"a '$' in a comment between rooms ends nothing", Rooms,
         Room3000 + "* $Id: 30.wld,v 1.2 $\n" + Room3001 + "$\n",
         "#3000: A|B|0 0\n#3001: C|D|0 1\n"},
        {"comments and empty lines at each line of a room", Rooms,
         "* zone 30\n\n#3000\nA~\nB\n~\n* flags next\n\n30 ab 2\n*\nD0\nN~\nn~\n* door next\n"
         "\n1 7 3001\n\n*\nE\nk~\nt\n~\n* end of the room\nS\n* between\n\n#3001\nC~\nD\n~\n"
         "30 0 1\nS\n* before the end\n\n$\n",
         "#3000: A|B|ab 2 D0 N|n|1 7 3001 E k=t\n#3001: C|D|0 1\n"},
        {"in a tilde text they are text", Rooms,
         "#3000\n* A~\n* B\n\n*\n~\n30 0 0\nD1\n\n* the hall\n~\n* door~\n0 0 1\nS\n$\n",
         "#3000: * A|* B\n\n*|0 0 D1 \n* the hall|* door|0 0 1\n"},
        {"a line beginning with a blank is no comment", Rooms, "#3000\nA~\nB\n~\n *x\nS\n$\n",
         "30.wld line 5: expected the room flags and the sector type after '*x', found the end "
         "of the line"},
        {"a '$' after the start of a line ends nothing", Rooms, Room3000 + "end $ here\n$\n",
         "30.wld line 7: expected '#' and the room number, found 'end $ here'"},
        {"a '$' in a comment between mobiles ends nothing", Mobiles,
         Mob1 + "* $Id: 30.mob,v 1.2 $\n" + Mob2 + "$\n",
         "#1: fido|A dog.|S level 2 gold 5 gender 1 str 0\n"
         "#2: rex|Rex.|S level 3 gold 0 gender 2 str 0\n"},
        {"comments and empty lines at each line of a mobile", Mobiles,
         "*\n#1\nfido~\na fido~\nA fido.\n~\n* not skipped\n\n~\n* flags\nb 0 0 E\n\n"
         "2 0 0 1d1+1 1d1+1\n*\n5 0\n\n8 8 1\n* E-specs\nStr: 18\n\n* more\nE\n*\n$\n",
         "#1: fido|* not skipped\n|E level 2 gold 5 gender 1 str 18\n"},
        {"a '$' in a comment between objects ends nothing", Objects,
         Obj1 + "* $Id: 30.obj,v 1.2 $\n" + Obj2 + "$\n",
         "#1: sword||type 5 value0 7 weight 3\n#2: shield||type 9 value0 1 weight 4\n"},
        {"comments and empty lines at each line of an object", Objects,
         "* objects\n#1\nsword~\na sword~\nA sword.~\n* kept\n~\n*\n5 0 a\n\n7 0 0 0\n* w\n"
         "3 0 0\n\nE\nk~\n* t\n~\n*\nA\n\n1 2\n* end\n$\n",
         "#1: sword|* kept\n|type 5 value0 7 weight 3 E k=* t A 1 2\n"},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(c.file), c.expected);
        // Only files that are read are tried again with CR LF. The summary must be the same as
        // before, so no CR may remain in a name or a description.
        if (c.expected.starts_with('#')) {
            SCOPED_TRACE("CR LF");
            EXPECT_EQ(c.read(WithCrlf(c.file)), c.expected);
        }
    }
}

TEST(ServerLines, FilesWhoseLinesEndInCrAloneAreRefused) {
    const std::string crOnly = ": expected lines ending in LF or CR LF, found lines ending in CR "
                               "alone (the line ends of old Macintosh files); convert the file's "
                               "line ends first";
    // Row i goes with file i of the list below, so both must keep the order rooms, mobiles,
    // objects.
    const std::pair<Summary, std::string> cases[] = {
        {Rooms, "30.wld line 1" + crOnly},
        {Mobiles, "30.mob line 1" + crOnly},
        {Objects, "30.obj line 1" + crOnly},
    };
    const std::string files[] = {Room3000 + "$\n", Mob1 + "$\n", Obj1 + "$\n"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::string cr = files[i];
        std::replace(cr.begin(), cr.end(), '\n', '\r');
        EXPECT_EQ(cases[i].first(cr), cases[i].second);
    }
    // A CR alone inside an LF or CR LF file is a byte of its text.
    EXPECT_EQ(Rooms("#3000\nA~\nB\rC\n~\n30 0 0\nS\n$\n"), "#3000: A|B\rC|0 0\n");
}

// The reader's offsets tell where the lines it skipped lie: a line read keeps the offset
// its read began at, before the lines skipped, which belong to what follows.
TEST(ServerLines, TheOffsetsFrameTheSkippedLines) {
    const std::string data = "#1\n* one\n\n* two\nS\n";
    TextReader in(data, "30.wld");
    EXPECT_EQ(in.offset(), 0u);
    EXPECT_EQ(NextLine(in, "the first line").text, "#1");
    const std::size_t before = in.offset();
    EXPECT_EQ(before, 3u);
    const RecordLine s = NextLine(in, "the S line");
    EXPECT_EQ(s.text, "S");
    EXPECT_EQ(s.number, 5);
    // The line's own number counts the skipped lines, but `from` still points in front of them.
    // Bytes cut from one `from` to the next therefore leave no gap, and the comments stay with the
    // record that follows.
    EXPECT_EQ(s.from, before);
    EXPECT_EQ(in.offset(), data.size());
    // SkipCommentLines alone moves the offset past the same lines.
    TextReader again(data, "30.wld");
    again.ReadLine("the first line");
    again.SkipCommentLines();
    EXPECT_EQ(data.substr(before, again.offset() - before), "* one\n\n* two\n");
    EXPECT_EQ(again.line(), 5);

    // Within a line, after a comma (a list file's field), nothing is skipped.
    TextReader comma("a,*b\n", "30.wld");
    // ReadField takes the comma too, so the reader is now within a line. A '*' here is the first
    // character of a value and must come back as text.
    EXPECT_EQ(comma.ReadField("a"), "a");
    EXPECT_EQ(NextLine(comma, "b").text, "*b");
}

} // namespace

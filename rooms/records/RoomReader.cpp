#include "rooms/records/RoomReader.h"

#include "core/RecordLines.h"
#include "core/TextReader.h"
#include "rooms/records/ExtraDescLines.h"
#include "rooms/records/RoomWriter.h"

#include <array>
#include <string>

namespace zw {

namespace {

// What the reads of an exit and of an extra description expect, for their messages; built
// once, since a file has hundreds of these blocks and fails at most once.
struct ExitWhat {
    std::string description, descriptionRest, keywords, keywordsRest, doorLine;
};

const ExitWhat& ExitWhatOf(int d) {
    static const std::array<ExitWhat, DirectionCount> table = [] {
        std::array<ExitWhat, DirectionCount> t;
        for (int i = 0; i < DirectionCount; ++i) {
            const std::string name = ExitName(i);
            t[static_cast<std::size_t>(i)] = {
                "the description of " + name,
                "the rest of the '~' line of " + name + "'s description", "the keywords of " + name,
                "the rest of the line of " + name + "'s keywords",
                "the door line of " + name + " (door flag, key and destination)"};
        }
        return t;
    }();
    return table[static_cast<std::size_t>(d)];
}

struct ExtraWhat {
    std::string keywords, keywordsRest, text, textRest;
};

const ExtraWhat& ExtraWhatOf(int index) {
    static const std::array<ExtraWhat, MaxUsedSubRecords> table = [] {
        std::array<ExtraWhat, MaxUsedSubRecords> t;
        for (int i = 0; i < MaxUsedSubRecords; ++i) {
            const std::string name = "extra description " + std::to_string(i + 1);
            t[static_cast<std::size_t>(i)] = {
                "the keywords of " + name, "the rest of the line of the keywords of " + name,
                "the text of " + name, "the rest of the '~' line of " + name};
        }
        return t;
    }();
    return table[static_cast<std::size_t>(index)];
}

// ---------------------------------------------------------------------------------------
// Reading

class RoomReader {
public:
    RoomReader(std::string_view data, const std::string& fileName)
        : in_(data, fileName), built_{data, {}, 0} {}

    RoomDocument Read() {
        NextLine("the first room ('#' and its number) or '$'");
        while (!EndsFile(current_)) {
            RoomRecord room;
            ReadRoom(room);
            room.exits.compact();
            room.extraDescs.shrink_to_fit();
            built_.Add(std::move(room), in_.offset());
            NextLine("the next room ('#' and its number) or '$'");
        }
        // What follows the "$" line is not read, but kept.
        built_.End(in_.lineEnd());
        return std::move(built_.document);
    }

private:
    void NextLine(std::string_view what) { current_ = zw::NextLine(in_, what); }

    void ReadRoom(RoomRecord& room) {
        room.vnum = ReadVnum(in_, current_, "the room number");
        room.name = ReadTildeLine(in_, "the room name", "the rest of the room name's line");
        room.description = ReadDescriptionLine(in_, "the room description",
                                               "the rest of the room description's '~' line");
        ReadFlagsLine(room);

        NextLine("a 'D' (exit), 'E' (extra description) or 'S' (end of the room) line");
        int extras = 0;
        for (;;) {
            const std::string_view line = TrimTrailingBlanks(current_.text);
            if (line.size() == 2 && line[0] == 'D') {
                ReadExit(room, line);
            } else if (line == "E") {
                ReadExtraDesc(room, extras);
                ++extras;
            } else {
                break;
            }
            NextLine("a 'D' (exit), 'E' (extra description) or 'S' (end of the room) line");
        }
        if (TrimTrailingBlanks(current_.text) != "S") {
            in_.FailAt(current_.number,
                       "expected 'S' (the end of room " + std::to_string(room.vnum) +
                           ") or a 'D' or 'E' line, found " + QuoteFound(current_.text));
        }
    }

    // "zone flags sector". The zone is not used; an empty flag string, which the writer
    // gives as two blanks in a row, leaves two pieces: a line of two pieces ("30  0", and
    // so also "30 0") has no flags. Pieces after the third are ignored, as the server does.
    void ReadFlagsLine(RoomRecord& room) {
        in_.SkipCommentLines();
        const int line = in_.line();
        const std::string text =
            in_.ReadLine("the line of zone number, room flags and sector type");
        const auto pieces = SplitBlanks(text);
        if (pieces.size() < 2) {
            Piece(in_, line, pieces, pieces.size(),
                  pieces.empty() ? "the zone number, room flags and sector type"
                                 : "the room flags and the sector type");
        }
        const bool noFlags = pieces.size() == 2;
        room.roomFlags = noFlags ? std::string() : std::string(pieces[1]);
        room.sectorType = ToInt16(in_, line, pieces[noFlags ? 1 : 2], "the sector type");
    }

    void ReadExit(RoomRecord& room, std::string_view line) {
        const char digit = line[1];
        if (digit < '0' || digit >= '0' + DirectionCount) {
            in_.FailAt(current_.number,
                       "expected a direction number from 0 to 5 after 'D', found " +
                           QuoteFound(line));
        }
        const int d = digit - '0';
        ExitRecord& exit = room.exits[static_cast<std::size_t>(d)];
        if (!exit.noExit) {
            // The server keeps the last one; keeping either would drop the other silently.
            in_.FailAt(current_.number, "expected one exit to the " +
                                            std::string(DirectionNames[d]) +
                                            " at most, found a second " + QuoteFound(line));
        }
        const ExitWhat& what = ExitWhatOf(d);
        exit.description = ReadDescriptionLine(in_, what.description, what.descriptionRest);
        exit.keywords = ReadTildeLine(in_, what.keywords, what.keywordsRest);

        in_.SkipCommentLines();
        const int doorLine = in_.line();
        const std::string text = in_.ReadLine(what.doorLine);
        const auto pieces = SplitBlanks(text);
        exit.doorFlag = ToInt16(in_, doorLine, Piece(in_, doorLine, pieces, 0, "the door flag"),
                                "the door flag");
        exit.keyVnum = ToInt32(in_, doorLine, Piece(in_, doorLine, pieces, 1, "the key number"),
                               "the key number");
        exit.toVnum =
            ToInt32(in_, doorLine, Piece(in_, doorLine, pieces, 2, "the destination room number"),
                    "the destination room number");
        exit.noExit = false;
    }

    void ReadExtraDesc(RoomRecord& room, int index) {
        // The run of extra descriptions ends at an empty entry, so one place always stays
        // empty: a file with more than that cannot be held and is refused, not cut.
        if (index == MaxUsedSubRecords) {
            FailOverLimit(in_, current_.number, MaxUsedSubRecords, "extra descriptions in a room",
                          "'E' line");
        }
        ExtraDescRecord& extra = room.extraDescs.emplace_back();
        const ExtraWhat& what = ExtraWhatOf(index);
        const int keywordsLine = in_.line();
        extra.keywords = in_.ReadTilde(what.keywords);
        if (extra.keywords.empty()) {
            // An empty keyword list ends the run: this entry and every later one would be
            // lost at the next write.
            in_.FailAt(keywordsLine, "expected " + what.keywords +
                                         ", found an empty keyword list (which would end the "
                                         "room's extra descriptions)");
        }
        in_.ReadLine(what.keywordsRest); // the rest of the keywords' "~" line, dropped
        extra.description = ReadDescriptionLine(in_, what.text, what.textRest);
    }

    TextReader in_;
    DocumentBuilder<RoomRecord> built_;
    RecordLine current_; // the line the reader stands on
};

} // namespace

Result<RoomDocument> ParseRooms(std::string_view data, const std::string& fileName) {
    try {
        return RoomReader(data, fileName).Read();
    } catch (const ParseError& e) {
        return e.error;
    }
}

Result<RoomDocument> LoadRooms(const std::string& path) {
    return LoadDocument(RoomFile, path);
}

} // namespace zw

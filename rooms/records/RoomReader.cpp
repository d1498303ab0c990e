#include "rooms/records/RoomReader.h"

#include "core/ExtraDescLines.h"
#include "core/RecordLines.h"
#include "core/TextReader.h"
#include "rooms/records/RoomWriter.h"

#include <algorithm>
#include <array>
#include <string>

namespace zw {

namespace {

// What the reads of an exit and of an extra description expect, for their messages; built
// once, since a file has hundreds of these blocks and fails at most once.
struct ExitWhat {
    std::string description, keywords, doorLine;
};

const ExitWhat& ExitWhatOf(int d) {
    static const std::array<ExitWhat, AllDirectionCount> table = [] {
        std::array<ExitWhat, AllDirectionCount> t;
        for (int i = 0; i < AllDirectionCount; ++i) {
            const std::string name = ExitName(i);
            t[static_cast<std::size_t>(i)] = {
                "the description of " + name, "the keywords of " + name,
                "the door line of " + name + " (door flag, key and destination)"};
        }
        return t;
    }();
    return table[static_cast<std::size_t>(d)];
}

struct ExtraWhat {
    std::string keywords, text;
};

const ExtraWhat& ExtraWhatOf(int index) {
    static const std::array<ExtraWhat, MaxUsedSubRecords> table = [] {
        std::array<ExtraWhat, MaxUsedSubRecords> t;
        for (int i = 0; i < MaxUsedSubRecords; ++i) {
            const std::string name = "extra description " + std::to_string(i + 1);
            t[static_cast<std::size_t>(i)] = {"the keywords of " + name, "the text of " + name};
        }
        return t;
    }();
    return table[static_cast<std::size_t>(index)];
}

// ---------------------------------------------------------------------------------------
// Reading

class RoomReader {
public:
    RoomReader(std::string_view data, const std::string& fileName, Dialect dialect, bool& sawTba,
               bool mayTurnTba, Texts texts = Texts::Kept)
        : in_(data, fileName), built_{data, {}, 0}, sawTba_(sawTba) {
        in_.setDialect(dialect);
        in_.setMayTurnTba(mayTurnTba);
        in_.setTexts(texts);
    }

    RoomDocument Read() {
        NextLine("the first room ('#' and its number) or '$'");
        // tbaMUD looks for the trigger lines after a room's "S" past every blank, so that
        // the "$" after a room may begin with blanks there; not the file's first line.
        if (current_.indented) {
            FailFileLine(-1);
        }
        while (!EndsFile(current_)) {
            RoomRecord& room = built_.Next();
            ReadRoom(room);
            room.exits.compact();
            room.extraDescs.shrink_to_fit();
            // The room ends where the read of the line after it began.
            built_.Close(current_.from);
        }
        // What follows the "$" line is not read, but kept.
        built_.End(in_.lineEnd());
        return std::move(built_.document);
    }

private:
    // The zw:: is needed because this method hides the free function of the same name inside the
    // class.
    void NextLine(std::string_view what) { current_ = zw::NextLine(in_, what); }

    void ReadRoom(RoomRecord& room) {
        room.vnum = ReadVnum(in_, current_, "the room number");
        room.name = ReadNameLine(in_, "the room name");
        room.description = ReadDescriptionLine(in_, "the room description");
        room.descriptionClosesText = in_.tildeClosedText();
        ReadFlagsLine(room);

        NextLine("a 'D' (exit), 'E' (extra description) or 'S' (end of the room) line");
        int extras = 0;
        for (;;) {
            if (current_.indented) {
                FailIndented(in_, current_,
                             "a 'D' (exit), 'E' (extra description) or 'S' (end of the room) line",
                             "Format error in room #" + std::to_string(room.vnum) +
                                 " (expecting D/E/S)");
            }
            // The server takes the line's first byte, and for "D" the number atoi reads
            // after it; the rest of the line it ignores.
            const std::string_view line = TrimTrailingBlanks(current_.text);
            if (line.starts_with('D')) {
                std::size_t digitsEnd = 0;
                const std::int64_t d = ExitLineDirection(line, &digitsEnd).value_or(0);
                ReadExit(room, line, d, digitsEnd);
            } else if (line.starts_with('E')) {
                NoteLetterLineRest(room, line, 1);
                ReadExtraDesc(room, extras);
                ++extras;
            } else {
                break;
            }
            NextLine("a 'D' (exit), 'E' (extra description) or 'S' (end of the room) line");
        }
        {
            const std::string_view line = TrimTrailingBlanks(current_.text);
            if (!line.starts_with('S')) {
                in_.FailAt(current_.number,
                           "expected 'S' (the end of room " + std::to_string(room.vnum) +
                               ") or a 'D' or 'E' line, found " + QuoteFound(current_.text) +
                               " (the server stops: \"Format error in room #" +
                               std::to_string(room.vnum) + " (expecting D/E/S)\")");
            }
            NoteLetterLineRest(room, line, 1);
        }
        // tbaMUD's trigger lines follow the "S".
        NextLine("the next room ('#' and its number) or '$'");
        while (ReadTrigger(in_, current_, room.triggers, sawTba_)) {
            NextLine("a trigger line, the next room ('#' and its number) or '$'");
        }
        if (current_.indented && in_.dialect() == Dialect::Circle) {
            FailFileLine(room.vnum);
        }
        if (current_.indented && current_.text.starts_with('#')) {
            // tbaMUD reads the room, but counted the file's rooms by the lines whose first
            // byte is "#": its room table is one short, and the boot crashes.
            in_.FailAt(current_.number,
                       "expected the next room ('#' and its number) at the start of its line, "
                       "found " +
                           QuoteFound(current_.text) +
                           " behind blanks (tbaMUD reads it, but counts a file's rooms by the "
                           "lines that begin with '#': it has no place for this one and crashes)");
        }
    }

    // Notes what follows the head of a letter line, which the server ignores.
    void NoteLetterLineRest(const RoomRecord& room, std::string_view line, std::size_t head) {
        const std::string_view rest = line.substr(head);
        if (rest.find_first_not_of(" \t") == std::string_view::npos) {
            return;
        }
        built_.document.notes.push_back(
            {ReadNote::Kind::IgnoredPieces, current_.number, room.vnum,
             "room " + std::to_string(room.vnum) + ": the server ignores " +
                 QuoteFound(rest.substr(rest.find_first_not_of(" \t"))) + " after '" +
                 std::string(line.substr(0, head)) + "'"});
    }

    // The line after room `after` (-1: the file's first line) begins with blanks, where
    // CircleMUD's loader looks for a "#" or "$" in its first byte.
    [[noreturn]] void FailFileLine(std::int32_t after) {
        FailIndented(in_, current_, "the next room ('#' and its number) or '$'",
                     "Format error in world file " + in_.fileName() + " near world #" +
                         std::to_string(after));
    }

    // "zone flags sector", in tbaMUD also "zone flags flags flags flags sector". The zone
    // is not used.
    void ReadFlagsLine(RoomRecord& room) {
        in_.SkipCommentLines();
        const int line = in_.line();
        const std::string_view text =
            in_.ReadLine("the line of zone number, room flags and sector type");
        // The line's form is told by its pieces; the last number the server reads (the
        // sector type) ends at its first byte that is no digit.
        const std::size_t form = SplitBlanks(text).size();
        const auto pieces = SplitBlanks(text, form >= 6 ? 5 : 2);
        if (pieces.size() < 3) {
            Piece(in_, line, pieces, pieces.size(),
                  pieces.empty()       ? "the zone number, room flags and sector type"
                  : pieces.size() == 1 ? "the room flags and the sector type"
                                       : "the sector type");
        }
        room.zone = ToInt32(in_, line, pieces[0], "the zone number");
        room.roomFlags = std::string(pieces[1]);
        if (form < 6 && in_.dialect() == Dialect::Circle) {
            // CircleMUD reads three numbers and ignores the rest; tbaMUD reads six or three.
            room.sectorType = ToInt16(in_, line, pieces[2], "the sector type");
            if (form > 3) {
                in_.sawCircleOnlyLine();
            }
            NoteIgnoredPieces(built_.document.notes, line, room.vnum, pieces, 3,
                              "room " + std::to_string(room.vnum), "the sector type");
            return;
        }
        if (form == 3) {
            room.sectorType = ToInt16(in_, line, pieces[2], "the sector type");
            NoteIgnoredPieces(built_.document.notes, line, room.vnum, pieces, 3,
                              "room " + std::to_string(room.vnum), "the sector type");
            return;
        }
        if (!TbaForm(in_, line, "a flags line of four room flag fields", sawTba_)) {
            // CircleMUD's loader reads the zone, the first flag field and the next piece as
            // the sector type.
            room.sectorType = ToInt16(in_, line, pieces[2], "the sector type");
            NoteIgnoredPieces(built_.document.notes, line, room.vnum, pieces, 3,
                              "room " + std::to_string(room.vnum), "the sector type");
            return;
        }
        if (form < 6) {
            in_.FailAt(line, "expected the zone number, four room flag fields and the sector "
                             "type, found " +
                                 std::to_string(form) + " pieces in " + QuoteFound(text) +
                                 " (tbaMUD stops: \"Format error in roomflags/sector type of "
                                 "room #" +
                                 std::to_string(room.vnum) + "\")");
        }
        NoteIgnoredPieces(built_.document.notes, line, room.vnum, pieces, 6,
                          "room " + std::to_string(room.vnum), "the sector type");
        room.moreRoomFlags.assign(pieces.begin() + 2, pieces.begin() + 5);
        room.sectorType = ToInt16(in_, line, pieces[5], "the sector type");
        // tbaMUD takes a sector type above its count of sectors (10) as inside (0).
        if (room.sectorType > TbaSectorCount) {
            built_.document.notes.push_back(
                {ReadNote::Kind::IgnoredPieces, line, room.vnum,
                 "room " + std::to_string(room.vnum) + ": tbaMUD reads the sector type " +
                     std::to_string(room.sectorType) + " as 0 (inside)"});
            room.sectorType = 0;
        }
    }

    static constexpr int TbaSectorCount = 10;

    void ReadExit(RoomRecord& room, std::string_view line, std::int64_t direction,
                  std::size_t digitsEnd) {
        if (direction >= DirectionCount && direction < AllDirectionCount) {
            TbaLine(in_, current_.number, "a diagonal exit " + QuoteFound(line), sawTba_);
        }
        // After TbaLine, which may turn the read to tbaMUD's grammar.
        const int most = in_.dialect() == Dialect::Tba ? AllDirectionCount : DirectionCount;
        if (direction < 0 || direction >= most) {
            in_.FailAt(current_.number, "expected a direction number from 0 to " +
                                            std::to_string(most - 1) + " after 'D', found " +
                                            QuoteFound(line) +
                                            " (the server has no place for that exit)");
        }
        const int d = static_cast<int>(direction);
        if (digitsEnd == 2) {
            NoteLetterLineRest(room, line, 2);
        } else {
            built_.document.notes.push_back(
                {ReadNote::Kind::IgnoredPieces, current_.number, room.vnum,
                 "room " + std::to_string(room.vnum) + ": the server reads " + QuoteFound(line) +
                     " as 'D" + std::to_string(d) + "', " + ExitName(d)});
        }
        ExitRecord& exit = room.exits[static_cast<std::size_t>(d)];
        if (!exit.noExit) {
            // Both servers read the second one over the first: so does the read, and the
            // world's checks warn.
            built_.document.notes.push_back(
                {ReadNote::Kind::RepeatedExit, current_.number, room.vnum,
                 "room " + std::to_string(room.vnum) + " has a second " + DirectionNames[d] +
                     " exit (" + QuoteFound(line) + "): the server keeps only this later one"});
            exit = ExitRecord{};
        }
        const ExitWhat& what = ExitWhatOf(d);
        exit.description = ReadDescriptionLine(in_, what.description);
        exit.descriptionClosesText = in_.tildeClosedText();
        exit.keywords = ReadTildeLine(in_, what.keywords);

        in_.SkipCommentLines();
        const int doorLine = in_.line();
        const std::string_view text = in_.ReadLine(what.doorLine);
        const auto pieces = SplitBlanks(text, 2);
        exit.doorFlag = ToInt16(in_, doorLine, Piece(in_, doorLine, pieces, 0, "the door flag"),
                                "the door flag");
        exit.keyVnum = ToInt32(in_, doorLine, Piece(in_, doorLine, pieces, 1, "the key number"),
                               "the key number");
        exit.toVnum =
            ToInt32(in_, doorLine, Piece(in_, doorLine, pieces, 2, "the destination room number"),
                    "the destination room number");
        NoteIgnoredPieces(built_.document.notes, doorLine, room.vnum, pieces, 3,
                          "room " + std::to_string(room.vnum) + ", " + ExitName(d),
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
        if (in_.tildeTextEmpty()) {
            // An empty keyword list ends the run: this entry and every later one would be
            // lost at the next write.
            in_.FailAt(keywordsLine, "expected " + what.keywords +
                                         ", found an empty keyword list (which would end the "
                                         "room's extra descriptions)");
        }
        in_.SkipRestOfLine(); // the rest of the keywords' "~" line, dropped
        extra.description = ReadDescriptionLine(in_, what.text);
        extra.descriptionClosesText = in_.tildeClosedText();
    }

    TextReader in_;
    DocumentBuilder<RoomRecord> built_;
    // Belongs to the caller that started this attempt, which can read it after the reader is gone;
    // it must outlive the reader.
    bool& sawTba_;
    RecordLine current_; // the line the reader stands on
};

} // namespace

std::optional<std::int64_t> ExitLineDirection(std::string_view line, std::size_t* digitsEnd) {
    if (!line.starts_with('D')) {
        return std::nullopt;
    }
    std::size_t at = 1;
    while (at < line.size() && (line[at] == ' ' || (line[at] >= '\t' && line[at] <= '\r'))) {
        ++at;
    }
    const bool negative = at < line.size() && line[at] == '-';
    if (at < line.size() && (line[at] == '-' || line[at] == '+')) {
        ++at;
    }
    const std::size_t digits = at;
    std::int64_t value = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at) {
        // Past any direction the value only needs to stay out of range.
        value = std::min<std::int64_t>(value * 10 + (line[at] - '0'), 1 << 20);
    }
    if (digitsEnd) {
        *digitsEnd = at > digits ? at : 0;
    }
    return negative ? -value : value;
}

Result<RoomDocument> ParseRooms(std::string_view data, const std::string& fileName) {
    return ParseRooms(data, fileName, Texts::Kept);
}

Result<RoomDocument> ParseRooms(std::string_view data, const std::string& fileName, Texts texts) {
    // Every call of the lambda builds a new RoomReader over the same text, so rooms from a
    // broken-off attempt cannot slip into the next one.
    return ReadEitherDialect<RoomRecord>([&](Dialect dialect, bool& sawTba, bool mayTurnTba) {
        return RoomReader(data, fileName, dialect, sawTba, mayTurnTba, texts).Read();
    });
}

Result<RoomDocument> ParseRoomsIn(std::string_view data, const std::string& fileName,
                                  Dialect dialect) {
    // The dialect comes from the caller here instead of being found out from the text. No Texts
    // argument is passed, so the constructor's default, Texts::Kept, applies.
    return ReadInDialect<RoomRecord>(
        [&](Dialect d, bool& sawTba, bool mayTurnTba) {
            return RoomReader(data, fileName, d, sawTba, mayTurnTba).Read();
        },
        dialect);
}

Result<RoomDocument> LoadRooms(const std::string& path) {
    return LoadDocument(RoomFile, path);
}

} // namespace zw

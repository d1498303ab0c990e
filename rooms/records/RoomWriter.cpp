/*
 * Turns room records into the text of a room file and judges whether a record can be written at
 * all. RoomFile ties the parts together: it hands the readers, RoomProblem and FormatRoom to the
 * general FormatDocument and WriteDocument, which FormatRooms and WriteRooms call with it.
 * FormatRoom checks nothing itself, so whatever it learns to write needs its refusal in
 * RoomProblem.
 */
#include "rooms/records/RoomWriter.h"

#include "core/ExtraDescLines.h"
#include "core/RecordLines.h"
#include "rooms/records/RoomReader.h"

namespace zw {

std::string RoomProblem(const RoomRecord& room, Dialect dialect) {
    if (std::string ends = EndingVnumRefusal(room.vnum); !ends.empty()) {
        return ends;
    }
    if (TildeEndsEarly(room.name, dialect)) {
        return TildeRefusal("the name", dialect);
    }
    // The last argument follows the way FormatRoom will close this text, with the "~" on a line of
    // its own or as "text~"; the check and the writing must go by the same flag.
    if (TildeEndsEarly(room.description, dialect, !room.descriptionClosesText)) {
        return TildeRefusal("the description", dialect);
    }
    // The flags are pieces of their line.
    for (const std::string* flags : {&room.roomFlags}) {
        // A blank would make two pieces of one: the flags "a b" in zone 30 give "30 a b 0", four
        // pieces where this form has three.
        if (SplitsLine(*flags)) {
            return SplitRefusal("the room flags", true,
                                "the line of zone number, flags and sector type");
        }
    }
    // Either none or all three of the further fields may be there. Two of them are reported as 3
    // fields, since roomFlags counts as the first.
    if (!room.moreRoomFlags.empty() &&
        static_cast<int>(room.moreRoomFlags.size()) != MoreFlagFields) {
        return "the room has " + std::to_string(room.moreRoomFlags.size() + 1) +
               " room flag fields, where a flags line holds one or four";
    }
    for (const std::string& flags : room.moreRoomFlags) {
        if (SplitsLine(flags)) {
            return SplitRefusal("the room flags", true,
                                "the line of zone number, flags and sector type");
        }
    }
    for (int d = 0; d < AllDirectionCount; ++d) {
        // The room is const, so this lookup makes no entry for a direction without an exit.
        const ExitRecord& exit = room.exits[static_cast<std::size_t>(d)];
        if (exit.noExit) {
            continue;
        }
        if (d >= DirectionCount && dialect == Dialect::Circle) {
            return ExitName(d) + " is a tbaMUD direction, which CircleMUD 3 does not read";
        }
        if (TildeEndsEarly(exit.description, dialect, !exit.descriptionClosesText)) {
            return TildeRefusal("the description of " + ExitName(d), dialect);
        }
        if (TildeEndsEarly(exit.keywords, dialect)) {
            return TildeRefusal("the keywords of " + ExitName(d), dialect, true);
        }
    }
    if (dialect == Dialect::Circle && !room.moreRoomFlags.empty()) {
        return "four room flag fields are tbaMUD's, which CircleMUD 3 does not read";
    }
    if (dialect == Dialect::Circle && !room.triggers.empty()) {
        return "triggers are tbaMUD's, which CircleMUD 3 does not read";
    }
    return ExtraDescsProblem(room.extraDescs, "a room", dialect);
}

void UseTbaForm(RoomRecord& room) {
    // resize keeps the fields already there and adds "0" for the rest, so a second call changes
    // nothing.
    room.moreRoomFlags.resize(MoreFlagFields, "0");
}

void FormatRoom(TextWriter& out, const RoomRecord& room, int zone, Dialect) {
    out.Line("#" + std::to_string(room.vnum));
    out.Tilde(room.name);
    out.Description(room.description, room.descriptionClosesText);
    // A room read with zone 12 keeps 12 even in a file of zone 30; a room that holds no zone gets
    // the 30.
    std::string flags = std::to_string(room.zone.value_or(zone)) + " " + FlagField(room.roomFlags);
    for (const std::string& more : room.moreRoomFlags) {
        flags += " " + FlagField(more);
    }
    out.Line(flags + " " + std::to_string(room.sectorType));
    for (int d = 0; d < AllDirectionCount; ++d) {
        const ExitRecord& exit = room.exits[static_cast<std::size_t>(d)];
        if (exit.noExit) {
            continue;
        }
        out.Line("D" + std::to_string(d));
        out.Description(exit.description, exit.descriptionClosesText);
        out.Tilde(exit.keywords);
        out.Line(std::to_string(exit.doorFlag) + " " + std::to_string(exit.keyVnum) + " " +
                 std::to_string(exit.toVnum));
    }
    WriteExtraDescs(out, room.extraDescs);
    out.Line("S");
    WriteTriggers(out, room.triggers);
}

namespace {
std::int32_t RoomVnum(const RoomRecord& room) {
    return room.vnum;
}
} // namespace

// The entries are matched to RecordKind's members by position. ParseRooms is overloaded, and the
// type of the member it fills picks the one meant.
const RecordKind<RoomRecord> RoomFile{"rooms",      "room",      ".wld",     ParseRooms,
                                      ParseRoomsIn, RoomProblem, FormatRoom, RoomVnum,
                                      "$~",         "$",         ""};

Result<std::string> FormatRooms(const RoomDocument& document, int zone, WriteForm form) {
    return FormatDocument(RoomFile, document, zone, form);
}

Status WriteRooms(const std::string& path, const RoomDocument& document, int zone, WriteForm form) {
    return WriteDocument(RoomFile, path, document, zone, form);
}

} // namespace zw

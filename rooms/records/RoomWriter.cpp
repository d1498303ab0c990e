#include "rooms/records/RoomWriter.h"

#include "core/RecordLines.h"
#include "rooms/records/ExtraDescLines.h"
#include "rooms/records/RoomReader.h"

namespace zw {

std::string RoomProblem(const RoomRecord& room) {
    if (HoldsTilde(room.name)) {
        return TildeRefusal("the name");
    }
    if (HoldsTilde(room.description)) {
        return TildeRefusal("the description");
    }
    // The flags are one piece of their line.
    if (SplitsLine(room.roomFlags)) {
        return SplitRefusal("the room flags", true,
                            "the line of zone number, flags and sector type");
    }
    for (int d = 0; d < DirectionCount; ++d) {
        const ExitRecord& exit = room.exits[static_cast<std::size_t>(d)];
        if (exit.noExit) {
            continue;
        }
        if (HoldsTilde(exit.description)) {
            return TildeRefusal("the description of " + ExitName(d));
        }
        if (HoldsTilde(exit.keywords)) {
            return TildeRefusal("the keywords of " + ExitName(d), true);
        }
    }
    return ExtraDescsProblem(room.extraDescs, "a room");
}

void FormatRoom(TextWriter& out, const RoomRecord& room, int zone) {
    out.Line("#" + std::to_string(room.vnum));
    out.Tilde(room.name);
    out.Description(room.description);
    out.Line(std::to_string(zone) + " " + FlagField(room.roomFlags) + " " +
             std::to_string(room.sectorType));
    for (int d = 0; d < DirectionCount; ++d) {
        const ExitRecord& exit = room.exits[static_cast<std::size_t>(d)];
        if (exit.noExit) {
            continue;
        }
        out.Line("D" + std::to_string(d));
        out.Description(exit.description);
        out.Tilde(exit.keywords);
        out.Line(std::to_string(exit.doorFlag) + " " + std::to_string(exit.keyVnum) + " " +
                 std::to_string(exit.toVnum));
    }
    WriteExtraDescs(out, room.extraDescs);
    out.Line("S");
}

namespace {
std::int32_t RoomVnum(const RoomRecord& room) {
    return room.vnum;
}
} // namespace

const RecordKind<RoomRecord> RoomFile{"rooms",    "room",      ".wld",   ParseRooms,
                                      RoomProblem, FormatRoom, RoomVnum};

Result<std::string> FormatRooms(const RoomDocument& document, int zone, WriteForm form) {
    return FormatDocument(RoomFile, document, zone, form);
}

Status WriteRooms(const std::string& path, const RoomDocument& document, int zone,
                  WriteForm form) {
    return WriteDocument(RoomFile, path, document, zone, form);
}

} // namespace zw

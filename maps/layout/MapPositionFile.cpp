/*
 * Turns the text of a position file into places by room number and back again. Each line is
 * checked against the form the first line names and against the rooms read before it. A bad line
 * ends the parse with a ParseError thrown through FailAt, which ParseMapPositions catches, so a
 * caller gets either the full set of places or an error, with no half-read set in between.
 */
#include "maps/layout/MapPositionFile.h"

#include "core/TextReader.h"

#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

namespace zw {

std::string MapPositionsPath(const std::string& zoneFilePath) {
    return zoneFilePath + ".map";
}

namespace {

// The file's lines without their line breaks; a last line without one counts.
std::vector<std::string_view> Lines(std::string_view data) {
    // The lines are views into `data` and must not outlive its text. "a\r\nb\n" gives "a" and "b",
    // as the last break starts no further line, while "a\n\n" gives "a" and an empty line.
    std::vector<std::string_view> lines;
    while (!data.empty()) {
        const std::size_t end = data.find('\n');
        std::string_view line = data.substr(0, end);
        if (end != std::string_view::npos && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
    }
    return lines;
}

int Coordinate(const TextReader& in, int line, std::string_view text, std::string_view what) {
    const std::int32_t value = ToInt32(in, line, text, what);
    if (value < -MaxMapCoordinate || value > MaxMapCoordinate) {
        in.FailAt(line, "expected " + std::string(what) + " from " +
                            std::to_string(-MaxMapCoordinate) + " to " +
                            std::to_string(MaxMapCoordinate) + ", found " + QuoteFound(text));
    }
    return value;
}

MapPositions Parse(const TextReader& in, std::string_view data) {
    const std::vector<std::string_view> lines = Lines(data);
    const std::string expected = "expected '" + std::string(MapPositionsFirstLine) + "' or '" +
                                 std::string(MapPositionsFirstLineWithoutLevels) + "', found ";
    if (lines.empty()) {
        in.FailAt(1, expected + "the end of the file");
    }
    const bool withLevels = lines.front() == MapPositionsFirstLine;
    if (!withLevels && lines.front() != MapPositionsFirstLineWithoutLevels) {
        in.FailAt(1, expected + QuoteFound(lines.front()));
    }
    const std::size_t fields = withLevels ? 4 : 3;
    const std::string what =
        withLevels ? "a room number, x, y and level" : "a room number, x and y";
    MapPositions positions;
    // The places turned round, to find the room already standing on one. The level is part of the
    // key, so two rooms may share cell 2 3 when one is on level 0 and the other on level 1.
    std::map<MapPlace, std::int32_t> rooms;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        const std::vector<std::string_view> pieces = SplitSingleBlanks(lines[i]);
        bool wellFormed = pieces.size() == fields;
        // The count alone would let a doubled blank through: "3014  3 1" splits into "3014", "",
        // "3" and "1", which are four pieces as well.
        for (std::string_view piece : pieces) {
            wellFormed = wellFormed && !piece.empty();
        }
        if (!wellFormed) {
            in.FailAt(line,
                      "expected " + what + " with one blank between them, found " +
                          (lines[i].empty() ? std::string("an empty line") : QuoteFound(lines[i])));
        }
        const std::int32_t vnum = ToInt32(in, line, pieces[0], "the room number");
        // Braces evaluate from left to right, so on a line with several bad numbers the error
        // names x before y and y before the level.
        const MapPlace place{
            {Coordinate(in, line, pieces[1], "x"), Coordinate(in, line, pieces[2], "y")},
            withLevels ? Coordinate(in, line, pieces[3], "the level") : 0};
        if (positions.count(vnum) != 0) {
            in.FailAt(line, "expected one place for room " + std::to_string(vnum) +
                                ", found a second one");
        }
        if (const auto taken = rooms.find(place); taken != rooms.end()) {
            in.FailAt(line, "expected one room on cell " + std::to_string(place.cell.x) + " " +
                                std::to_string(place.cell.y) + " of level " +
                                std::to_string(place.level) + ", found room " +
                                std::to_string(vnum) + " beside room " +
                                std::to_string(taken->second));
        }
        positions.emplace(vnum, place);
        rooms.emplace(place, vnum);
    }
    return positions;
}

} // namespace

Result<MapPositions> ParseMapPositions(std::string_view data, const std::string& fileName) {
    const TextReader in(data, fileName);
    try {
        return Parse(in, data);
    } catch (const ParseError& e) {
        return e.error;
    }
}

Result<MapPositions> LoadMapPositions(const std::string& path) {
    std::error_code ec;
    // Just a file known to be absent counts as no positions. When the check itself fails, `ec` is
    // set and the outcome of the read below decides, so the trouble does not pass for an empty
    // map.
    if (!std::filesystem::exists(path, ec) && !ec) {
        return MapPositions{};
    }
    const Result<std::string> data = ReadWholeFile(path);
    if (!data) {
        return data.error();
    }
    return ParseMapPositions(data.value(), BareFileName(path));
}

std::string FormatMapPositions(const MapPositions& positions) {
    std::string text(MapPositionsFirstLine);
    text += '\n';
    // Rooms come in rising number, so equal positions give equal text. Nothing is checked here: to
    // be read back, the places must be distinct and within MaxMapCoordinate.
    for (const auto& [vnum, place] : positions) {
        text += std::to_string(vnum) + ' ' + std::to_string(place.cell.x) + ' ' +
                std::to_string(place.cell.y) + ' ' + std::to_string(place.level) + '\n';
    }
    return text;
}

Status WriteMapPositions(const std::string& path, const MapPositions& positions) {
    return WriteFileAtomically(path, FormatMapPositions(positions));
}

} // namespace zw

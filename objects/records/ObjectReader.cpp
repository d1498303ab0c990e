#include "objects/records/ObjectReader.h"
#include "objects/records/ObjectWriter.h"

#include "core/Limits.h"
#include "core/RecordLines.h"
#include "core/TextReader.h"



namespace zw {
namespace {

// The pieces of the type line. Cut at single blanks, an empty flag string is an empty
// piece ("12  a" has no effect flags and the wear flags "a"). Where that leaves a piece
// after the wear flags, the line has runs of blanks between its pieces instead.
std::vector<std::string_view> TypePieces(std::string_view line) {
    auto pieces = SplitSingleBlanks(line);
    const bool emptyFlags = pieces.size() > 2 && (pieces[1].empty() || pieces[2].empty());
    bool more = false;
    for (std::size_t i = 3; i < pieces.size(); ++i) {
        more = more || !pieces[i].empty();
    }
    if (emptyFlags && more) {
        pieces = SplitBlanks(line);
    }
    return pieces;
}

// The run of extra descriptions ends at an empty entry, so one place always stays empty:
// a file with more than that cannot be held and is refused, not cut. An entry that would
// end the run early is refused too, as the entries after it would be lost at the next
// write.
void ReadExtraDesc(TextReader& in, const RecordLine& line, ObjectRecord& record, int index) {
    if (index == MaxUsedSubRecords) {
        FailOverLimit(in, line.number, MaxUsedSubRecords, "extra descriptions in an object",
                      "'E' line");
    }
    ExtraDescRecord& extra = record.extraDescs.emplace_back();
    const std::string name = "extra description " + std::to_string(index + 1);
    const int keywordsLine = in.line();
    extra.keywords = ReadTildeLine(in, "the keywords of " + name);
    if (extra.keywords.empty()) {
        in.FailAt(keywordsLine, "expected the keywords of " + name +
                                    ", found an empty keyword list (which would end the "
                                    "object's extra descriptions)");
    }
    extra.description =
        ReadDescriptionLine(in, "the text of " + name, "the rest of the '~' line of " + name);
}

void ReadApply(TextReader& in, const RecordLine& line, ObjectRecord& record, int index) {
    if (index == MaxUsedSubRecords) {
        FailOverLimit(in, line.number, MaxUsedSubRecords, "applies in an object", "'A' line");
    }
    AffectRecord& affect = record.affects.emplace_back();
    const std::string name = "apply " + std::to_string(index + 1);
    const RecordLine apply = NextLine(in, "the line of " + name + " (location and modifier)");
    const auto pieces = SplitBlanks(apply.text);
    const std::string location = "the location of " + name;
    affect.location =
        ToInt16(in, apply.number, Piece(in, apply.number, pieces, 0, location), location);
    if (affect.location == 0) {
        in.FailAt(apply.number,
                  "expected " + location + ", found 0 (which would end the object's applies)");
    }
    const std::string modifier = "the modifier of " + name;
    affect.modifier =
        ToInt32(in, apply.number, Piece(in, apply.number, pieces, 1, modifier), modifier);
}

// Reads one object whose "#" line is `current`; returns the line after it.
RecordLine ReadObject(TextReader& in, const RecordLine& current, ObjectRecord& record) {
    record.vnum = ReadVnum(in, current, "the object's virtual number");
    record.aliasList = ReadTildeLine(in, "the alias list");
    record.shortDesc = ReadTildeLine(in, "the short description");
    record.longDesc = ReadTildeLine(in, "the long description");
    record.actionDesc = ReadTildeLine(in, "the action description");

    const RecordLine typeLine = NextLine(in, "the type line");
    const auto typePieces = TypePieces(typeLine.text);
    record.type =
        ToInt16(in, typeLine.number, Piece(in, typeLine.number, typePieces, 0, "the object type"),
                "the object type");
    record.effectFlags = Piece(in, typeLine.number, typePieces, 1, "the effect flags");
    record.wearFlags = Piece(in, typeLine.number, typePieces, 2, "the wear flags");

    const RecordLine values = NextLine(in, "the values line");
    const auto valuePieces = SplitBlanks(values.text);
    const auto value = [&](std::size_t index, std::string_view what) {
        return ToInt32(in, values.number, Piece(in, values.number, valuePieces, index, what), what);
    };
    record.value0 = value(0, "value 0");
    record.value1 = value(1, "value 1");
    record.value2 = value(2, "value 2");
    record.value3 = value(3, "value 3");

    const RecordLine weights = NextLine(in, "the weight line");
    const auto weightPieces = SplitBlanks(weights.text);
    const auto weight = [&](std::size_t index, std::string_view what) {
        return ToInt32(in, weights.number, Piece(in, weights.number, weightPieces, index, what),
                       what);
    };
    record.weight = weight(0, "the weight");
    record.cost = weight(1, "the cost");
    record.rentPerDay = weight(2, "the rent per day");

    // Extra descriptions and applies, in any order.
    constexpr std::string_view nextLine = "an 'E' or 'A' line, the next object's '#' line or '$'";
    int extras = 0;
    int applies = 0;
    RecordLine line = NextLine(in, nextLine);
    for (;;) {
        const std::string_view head = TrimTrailingBlanks(line.text);
        if (head == "E") {
            ReadExtraDesc(in, line, record, extras++);
        } else if (head == "A") {
            ReadApply(in, line, record, applies++);
        } else {
            return line;
        }
        line = NextLine(in, nextLine);
    }
}

} // namespace

Result<ObjectDocument> ParseObjects(std::string_view data, const std::string& fileName) {
    try {
        TextReader in(data, fileName);
        DocumentBuilder<ObjectRecord> built{data, {}, 0};
        RecordLine line = NextLine(in, "an object's '#' line or '$'");
        while (!EndsFile(line)) {
            ObjectRecord record;
            line = ReadObject(in, line, record);
            // The object ends where the read of the line after it began.
            built.Add(std::move(record), line.from);
        }
        built.End(in.lineEnd());
        return std::move(built.document);
    } catch (const ParseError& failure) {
        return failure.error;
    }
}

Result<ObjectDocument> LoadObjects(const std::string& path) {
    return LoadDocument(ObjectFile, path);
}

} // namespace zw


#include "mobiles/records/MobileReader.h"
#include "mobiles/records/MobileWriter.h"

#include "core/Limits.h"
#include "core/RecordLines.h"
#include "core/TextReader.h"

#include <optional>
#include <tuple>

namespace zw {
namespace {

// One E-spec line; a line of any other keyword is dropped.
void ReadESpec(const TextReader& in, const RecordLine& line, MobileRecord& record) {
    for (const ESpec& spec : MobileESpecs) {
        if (line.text.starts_with(spec.keyword)) {
            // The value is the first piece after the colon ("Str: 18", also "Str:18").
            const auto pieces =
                SplitBlanks(std::string_view(line.text).substr(spec.keyword.size()));
            record.*spec.field =
                ToInt16(in, line.number, Piece(in, line.number, pieces, 0, spec.what), spec.what);
            return;
        }
    }
}

// Reads one mobile whose "#" line is `current`; returns the line after it.
RecordLine ReadMobile(TextReader& in, const RecordLine& current, MobileRecord& record) {
    record.vnum = ReadVnum(in, current, "the mobile's virtual number");
    record.aliasList = ReadTildeLine(in, "the alias list");
    record.shortDesc = ReadTildeLine(in, "the short description");
    record.longDesc = ReadDescriptionLine(in, "the long description");
    record.detailedDesc = ReadDescriptionLine(in, "the detailed description");

    const RecordLine flags = NextLine(in, "the flags line");
    const auto flagPieces = SplitBlanks(flags.text);
    record.actionFlags = Piece(in, flags.number, flagPieces, 0, "the action flags");
    record.affectFlags = Piece(in, flags.number, flagPieces, 1, "the affect flags");
    record.alignment = ToInt32(
        in, flags.number, Piece(in, flags.number, flagPieces, 2, "the alignment"), "the alignment");
    record.mobType = Piece(in, flags.number, flagPieces, 3, "the mobile type");

    const RecordLine numbers = NextLine(in, "the level line");
    const auto numberPieces = SplitBlanks(numbers.text);
    const auto number16 = [&](std::size_t index, std::string_view what) {
        return ToInt16(in, numbers.number, Piece(in, numbers.number, numberPieces, index, what),
                       what);
    };
    record.level = number16(0, "the level");
    record.thac0 = number16(1, "the THAC0");
    record.armorClass = number16(2, "the armour class");
    record.hitPointDice = Piece(in, numbers.number, numberPieces, 3, "the hit-point dice");
    record.bareHandDamage = Piece(in, numbers.number, numberPieces, 4, "the bare hand damage");

    const RecordLine money = NextLine(in, "the gold line");
    const auto moneyPieces = SplitBlanks(money.text);
    record.gold =
        ToInt32(in, money.number, Piece(in, money.number, moneyPieces, 0, "the gold"), "the gold");
    record.experience =
        ToInt32(in, money.number, Piece(in, money.number, moneyPieces, 1, "the experience"),
                "the experience");

    const RecordLine positions = NextLine(in, "the positions line");
    const auto positionPieces = SplitBlanks(positions.text);
    const auto position16 = [&](std::size_t index, std::string_view what) {
        return ToInt16(in, positions.number,
                       Piece(in, positions.number, positionPieces, index, what), what);
    };
    record.loadPosition = position16(0, "the load position");
    record.defaultPosition = position16(1, "the default position");
    record.gender = position16(2, "the gender");

    constexpr std::string_view nextRecord = "the next mobile's '#' line or '$'";
    RecordLine line = NextLine(in, nextRecord);
    // A colon opens the E-spec block. An "E" line right here is a block with no
    // E-specs: that is how a mobile of type "E" whose E-specs are all 0 is written.
    if (line.text.find(':') == std::string::npos && TrimTrailingBlanks(line.text) != "E") {
        return line;
    }
    while (TrimTrailingBlanks(line.text) != "E") {
        // A block that runs into the next mobile or the end of the file ends there. A
        // mobile of type "S" with E-specs is written without the closing "E".
        if (line.text.starts_with('#') || EndsFile(line)) {
            return line;
        }
        ReadESpec(in, line, record);
        line = NextLine(in, "an E-spec line or the 'E' line ending them");
    }
    return NextLine(in, nextRecord);
}

} // namespace

Result<MobileDocument> ParseMobiles(std::string_view data, const std::string& fileName) {
    try {
        TextReader in(data, fileName);
        DocumentBuilder<MobileRecord> built{data, {}, 0};
        RecordLine line = NextLine(in, "a mobile's '#' line or '$'");
        while (!EndsFile(line)) {
            MobileRecord record;
            line = ReadMobile(in, line, record);
            // The mobile ends where the read of the line after it began.
            built.Add(std::move(record), line.from);
        }
        built.End(in.lineEnd());
        return std::move(built.document);
    } catch (const ParseError& failure) {
        return failure.error;
    }
}

Result<MobileDocument> LoadMobiles(const std::string& path) {
    return LoadDocument(MobileFile, path);
}

} // namespace zw


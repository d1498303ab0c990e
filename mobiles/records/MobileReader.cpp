#include "mobiles/records/MobileReader.h"

#include "core/Limits.h"
#include "core/RecordLines.h"
#include "core/TextReader.h"
#include "mobiles/records/MobileWriter.h"

#include <optional>
#include <tuple>

namespace zw {
namespace {

// Reads one mobile file's records by one dialect's grammar.
class MobileReader {
public:
    MobileReader(std::string_view data, const std::string& fileName, Dialect dialect, bool& sawTba,
                 bool mayTurnTba, Texts texts = Texts::Kept)
        : in_(data, fileName), built_{data, {}, 0}, sawTba_(sawTba) {
        in_.setDialect(dialect);
        in_.setMayTurnTba(mayTurnTba);
        in_.setTexts(texts);
    }

    MobileDocument Read() {
        RecordLine line = NextLine(in_, "a mobile's '#' line or '$'");
        while (!EndsFile(line)) {
            line = ReadMobile(line, built_.Next());
            // The mobile ends where the read of the line after it began.
            built_.Close(line.from);
        }
        built_.End(in_.lineEnd());
        return std::move(built_.document);
    }

private:
    // One E-spec line: "Keyword: value".
    void ReadESpec(const RecordLine& line, MobileRecord& record) {
        for (const ESpec& spec : MobileESpecs) {
            if (line.text.starts_with(spec.keyword)) {
                if (spec.tbaOnly) {
                    TbaLine(in_, line.number, "the E-spec " + QuoteFound(line.text), sawTba_);
                }
                // The value is the piece after the colon ("Str: 18", also "Str:18").
                const auto pieces = SplitBlanks(line.text.substr(spec.keyword.size()));
                record.*spec.field = ToInt16(
                    in_, line.number, Piece(in_, line.number, pieces, 0, spec.what), spec.what);
                NoMorePieces(in_, line.number, pieces, 1, spec.what);
                return;
            }
        }
        in_.FailAt(line.number, "expected an E-spec (a keyword the server knows, a colon and a "
                                "number) or 'E', found " +
                                    QuoteFound(line.text));
    }

    void ReadFlagsLine(MobileRecord& record) {
        const RecordLine flags = NextLine(in_, "the flags line");
        const auto pieces = SplitBlanks(flags.text);
        std::size_t at = 0;
        const auto next = [&](std::string_view what) {
            return std::string(Piece(in_, flags.number, pieces, at++, what));
        };
        if (pieces.size() <= 4) {
            record.actionFlags = next("the action flags");
            record.affectFlags = next("the affect flags");
        } else {
            TbaLine(in_, flags.number, "a flags line of four action and four affect flag fields",
                    sawTba_);
            if (pieces.size() < 10) {
                in_.FailAt(flags.number, "expected four action and four affect flag fields, the "
                                         "alignment and the mobile type, found " +
                                             std::to_string(pieces.size()) + " pieces in " +
                                             QuoteFound(flags.text));
            }
            record.actionFlags = next("the action flags");
            record.moreActionFlags.reserve(MoreFlagFields);
            for (int i = 0; i < MoreFlagFields; ++i) {
                record.moreActionFlags.push_back(next("the action flags"));
            }
            record.affectFlags = next("the affect flags");
            record.moreAffectFlags.reserve(MoreFlagFields);
            for (int i = 0; i < MoreFlagFields; ++i) {
                record.moreAffectFlags.push_back(next("the affect flags"));
            }
        }
        record.alignment = ToInt32(in_, flags.number, next("the alignment"), "the alignment");
        record.mobType = next("the mobile type");
        NoMorePieces(in_, flags.number, pieces, at, "the mobile type");
    }

    // Reads one mobile whose "#" line is `current`; returns the line after it.
    RecordLine ReadMobile(const RecordLine& current, MobileRecord& record) {
        record.vnum = ReadVnum(in_, current, "the mobile's virtual number");
        record.aliasList = ReadTildeLine(in_, "the alias list");
        record.shortDesc = ReadNameLine(in_, "the short description");
        record.longDesc = ReadDescriptionLine(in_, "the long description");
        record.longDescClosesText = in_.tildeClosedText();
        record.detailedDesc = ReadDescriptionLine(in_, "the detailed description");
        record.detailedDescClosesText = in_.tildeClosedText();
        ReadFlagsLine(record);

        const RecordLine numbers = NextLine(in_, "the level line");
        const auto numberPieces = SplitBlanks(numbers.text);
        const auto number16 = [&](std::size_t index, std::string_view what) {
            return ToInt16(in_, numbers.number,
                           Piece(in_, numbers.number, numberPieces, index, what), what);
        };
        record.level = number16(0, "the level");
        record.thac0 = number16(1, "the THAC0");
        record.armorClass = number16(2, "the armour class");
        record.hitPointDice = Piece(in_, numbers.number, numberPieces, 3, "the hit-point dice");
        record.bareHandDamage = Piece(in_, numbers.number, numberPieces, 4, "the bare hand damage");
        NoMorePieces(in_, numbers.number, numberPieces, 5, "the bare hand damage");

        const RecordLine money = NextLine(in_, "the gold line");
        const auto moneyPieces = SplitBlanks(money.text);
        record.gold = ToInt32(in_, money.number,
                              Piece(in_, money.number, moneyPieces, 0, "the gold"), "the gold");
        record.experience =
            ToInt32(in_, money.number, Piece(in_, money.number, moneyPieces, 1, "the experience"),
                    "the experience");
        NoMorePieces(in_, money.number, moneyPieces, 2, "the experience");

        const RecordLine positions = NextLine(in_, "the positions line");
        const auto positionPieces = SplitBlanks(positions.text);
        const auto position16 = [&](std::size_t index, std::string_view what) {
            return ToInt16(in_, positions.number,
                           Piece(in_, positions.number, positionPieces, index, what), what);
        };
        record.loadPosition = position16(0, "the load position");
        record.defaultPosition = position16(1, "the default position");
        record.gender = position16(2, "the gender");
        NoMorePieces(in_, positions.number, positionPieces, 3, "the gender");

        constexpr std::string_view nextRecord = "the next mobile's '#' line or '$'";
        RecordLine line = NextLine(in_, nextRecord);
        // A colon opens the E-spec block. An "E" line right here is a block with no
        // E-specs: that is how a mobile of type "E" whose E-specs are all 0 is written.
        if (line.text.find(':') != std::string_view::npos || TrimTrailingBlanks(line.text) == "E") {
            line = ReadESpecs(line, record);
        }
        // tbaMUD's trigger lines follow the mobile.
        while (ReadTrigger(in_, line, record.triggers, sawTba_)) {
            line = NextLine(in_, "a trigger line, the next mobile's '#' line or '$'");
        }
        return line;
    }

    // The E-spec block from its first line `line`; returns the line after it.
    RecordLine ReadESpecs(RecordLine line, MobileRecord& record) {
        while (TrimTrailingBlanks(line.text) != "E") {
            // A block that runs into the next mobile, a trigger line or the end of the file
            // ends there (no E-spec keyword begins with "T"). A mobile of type "S" with
            // E-specs is written without the closing "E".
            if (line.text.starts_with('#') || line.text.starts_with('T') || EndsFile(line)) {
                return line;
            }
            ReadESpec(line, record);
            line = NextLine(in_, "an E-spec line or the 'E' line ending them");
        }
        return NextLine(in_, "a trigger line, the next mobile's '#' line or '$'");
    }

    TextReader in_;
    DocumentBuilder<MobileRecord> built_;
    bool& sawTba_;
};

} // namespace

Result<MobileDocument> ParseMobiles(std::string_view data, const std::string& fileName) {
    return ParseMobiles(data, fileName, Texts::Kept);
}

Result<MobileDocument> ParseMobiles(std::string_view data, const std::string& fileName,
                                    Texts texts) {
    return ReadEitherDialect<MobileRecord>([&](Dialect dialect, bool& sawTba, bool mayTurnTba) {
        return MobileReader(data, fileName, dialect, sawTba, mayTurnTba, texts).Read();
    });
}

Result<MobileDocument> ParseMobilesIn(std::string_view data, const std::string& fileName,
                                      Dialect dialect) {
    return ReadInDialect<MobileRecord>(
        [&](Dialect d, bool& sawTba, bool mayTurnTba) {
            return MobileReader(data, fileName, d, sawTba, mayTurnTba).Read();
        },
        dialect);
}

Result<MobileDocument> LoadMobiles(const std::string& path) {
    return LoadDocument(MobileFile, path);
}

} // namespace zw

/*
 * Turns an object file's text into a document of records in one forward pass. Read loops over the
 * objects, and ReadObject takes each one's parts in file order: number, texts, type, values,
 * weight, then the optional blocks. It hands back the line that ended the object, which starts the
 * next one or ends the file. The helpers share one TextReader and its position, so their calls
 * must keep the file's order. The public functions wrap this in a lambda that builds a new reader
 * for each call, with the dialect given from outside.
 */
#include "objects/records/ObjectReader.h"

#include "core/Limits.h"
#include "core/RecordLines.h"
#include "core/TextReader.h"
#include "objects/records/ObjectWriter.h"

#include <algorithm>
#include <array>
#include <string>

namespace zw {
namespace {

// What the reads of an extra description and of an apply expect, for their messages;
// built once, since a file has hundreds of these blocks and fails at most once.
struct ExtraWhat {
    std::string keywords, text;
};

// The index counts from 0 while the wording counts from 1: index 0 gives "the keywords of extra
// description 1". The array access is unchecked, so the caller must have ruled out an index of
// MaxUsedSubRecords or more.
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

struct ApplyWhat {
    std::string line, location, modifier;
};

// Works as ExtraWhatOf does, with the same bound on the index: index 2 gives "the location of
// apply 3".
const ApplyWhat& ApplyWhatOf(int index) {
    static const std::array<ApplyWhat, MaxUsedSubRecords> table = [] {
        std::array<ApplyWhat, MaxUsedSubRecords> t;
        for (int i = 0; i < MaxUsedSubRecords; ++i) {
            const std::string name = "apply " + std::to_string(i + 1);
            t[static_cast<std::size_t>(i)] = {"the line of " + name + " (location and modifier)",
                                              "the location of " + name, "the modifier of " + name};
        }
        return t;
    }();
    return table[static_cast<std::size_t>(index)];
}

// Reads one object file's records by one dialect's grammar.
class ObjectReader {
public:
    // Keeps a reference to the caller's sawTba, which must outlive the reader. The dialect and
    // text settings go in here, before Read takes the first line.
    ObjectReader(std::string_view data, const std::string& fileName, Dialect dialect, bool& sawTba,
                 bool mayTurnTba, Texts texts = Texts::Kept)
        : in_(data, fileName), built_{data, {}, 0}, sawTba_(sawTba) {
        in_.setDialect(dialect);
        in_.setMayTurnTba(mayTurnTba);
        in_.setTexts(texts);
    }

    ObjectDocument Read() {
        RecordLine line = NextLine(in_, "an object's '#' line or '$'");
        // ReadObject checks the lines it returns for indentation itself, but the file's first line
        // has not been through that loop, so it is checked here.
        if (line.indented) {
            FailIndented(in_, line, "an object's '#' line or '$'",
                         "Format error in obj file " + in_.fileName() + " near obj #-1");
        }
        while (!EndsFile(line)) {
            // ReadObject holds `line` by reference while it works; the assignment happens after it
            // returns, so the object's "#" line stays intact during the read.
            line = ReadObject(line, built_.Next());
            // The object ends where the read of the line after it began.
            built_.Close(line.from);
        }
        built_.End(in_.lineEnd());
        // Moves the document out of the builder, so a reader is good for one Read.
        return std::move(built_.document);
    }

private:
    // The run of extra descriptions ends at an empty entry, so one place always stays
    // empty: a file with more than that cannot be held and is refused, not cut. An entry
    // that would end the run early is refused too, as the entries after it would be lost
    // at the next write.
    void ReadExtraDesc(const RecordLine& line, ObjectRecord& record, int index) {
        // `index` is the number of blocks already read, so equality means the limit is used up.
        // The check must come before ExtraWhatOf, whose table has no entry for this index.
        if (index == MaxUsedSubRecords) {
            FailOverLimit(in_, line.number, MaxUsedSubRecords, "extra descriptions in an object",
                          "'E' line");
        }
        ExtraDescRecord& extra = record.extraDescs.emplace_back();
        const ExtraWhat& what = ExtraWhatOf(index);
        // Taken before the read moves the reader on, so that the error for an empty list points to
        // where the keywords were expected.
        const int keywordsLine = in_.line();
        extra.keywords = ReadTildeLine(in_, what.keywords);
        if (in_.tildeTextEmpty()) {
            in_.FailAt(keywordsLine, "expected " + what.keywords +
                                         ", found an empty keyword list (which would end the "
                                         "object's extra descriptions)");
        }
        extra.description = ReadDescriptionLine(in_, what.text);
        // The reader's answer concerns the tilde text read last, so it must be asked for right
        // after the description, just as the empty check above follows the keywords.
        extra.descriptionClosesText = in_.tildeClosedText();
    }

    void ReadApply(const RecordLine& line, ObjectRecord& record, int index) {
        if (index == MaxUsedSubRecords) {
            FailOverLimit(in_, line.number, MaxUsedSubRecords, "applies in an object", "'A' line");
        }
        AffectRecord& affect = record.affects.emplace_back();
        const ApplyWhat& what = ApplyWhatOf(index);
        const RecordLine apply = NextLine(in_, what.line);
        // The second argument is the index of the last number wanted from the line: 1 here for two
        // numbers, 3 for the four values.
        const auto pieces = SplitBlanks(apply.text, 1);
        const std::string& location = what.location;
        affect.location =
            ToInt16(in_, apply.number, Piece(in_, apply.number, pieces, 0, location), location);
        if (affect.location == 0) {
            in_.FailAt(apply.number,
                       "expected " + location + ", found 0 (which would end the object's applies)");
        }
        const std::string& modifier = what.modifier;
        affect.modifier =
            ToInt32(in_, apply.number, Piece(in_, apply.number, pieces, 1, modifier), modifier);
        NoteIgnoredPieces(built_.document.notes, apply.number, record.vnum, pieces, 2,
                          "object " + std::to_string(record.vnum), modifier);
    }

    // "type effect wear"; tbaMUD: "type effect*4 wear*4 affect*4", or "type effect wear
    // affect".
    void ReadTypeLine(ObjectRecord& record) {
        const RecordLine typeLine = NextLine(in_, "the type line");
        const auto pieces = SplitBlanks(typeLine.text);
        const int line = typeLine.number;
        record.type =
            ToInt16(in_, line, Piece(in_, line, pieces, 0, "the object type"), "the object type");
        // Takes lines of up to three pieces in either dialect, where Piece deals with a missing
        // one, and lines of 5 to 12 pieces in CircleMUD's. With "5 abc n x y", CircleMUD's grammar
        // reads effect "abc" and wear "n" and ignores the rest, while tbaMUD's goes on to the
        // failure below. Lines of 4 or of 13 and more pieces are left for TbaForm to judge.
        if (pieces.size() <= 3 ||
            (pieces.size() > 4 && pieces.size() < 13 && in_.dialect() == Dialect::Circle)) {
            // CircleMUD reads three pieces and ignores the rest; tbaMUD reads 13, 4 or 3.
            record.effectFlags = Piece(in_, line, pieces, 1, "the effect flags");
            record.wearFlags = Piece(in_, line, pieces, 2, "the wear flags");
            if (pieces.size() > 3) {
                // A line of three pieces fits both dialects and proves nothing; 5 to 12 pieces are
                // refused by tbaMUD's form, so such a line speaks for CircleMUD.
                in_.sawCircleOnlyLine();
                NoteIgnoredPieces(built_.document.notes, line, record.vnum, pieces, 3,
                                  "object " + std::to_string(record.vnum), "the wear flags");
            }
            return;
        }
        // At least four pieces are present from here on, so the direct indexing below stays in
        // range. If the tbaMUD form is not taken, the line is read as type, effect and wear, and
        // the remaining pieces are noted.
        if (!TbaForm(in_, line, "a type line of tbaMUD's form", sawTba_)) {
            record.effectFlags = pieces[1];
            record.wearFlags = pieces[2];
            NoteIgnoredPieces(built_.document.notes, line, record.vnum, pieces, 3,
                              "object " + std::to_string(record.vnum), "the wear flags");
            return;
        }
        // The four-piece form leaves moreEffectFlags and moreWearFlags empty and stores a single
        // affect field, which sets it apart from the full form in the record.
        if (pieces.size() == 4) {
            record.effectFlags = pieces[1];
            record.wearFlags = pieces[2];
            record.affectFlags.emplace_back(pieces[3]);
            return;
        }
        if (pieces.size() < 13) {
            in_.FailAt(line, "expected the object type and four effect, four wear and four "
                             "affect flag fields, found " +
                                 std::to_string(pieces.size()) + " pieces in " +
                                 QuoteFound(typeLine.text) +
                                 " (tbaMUD stops: \"Format error in first numeric line "
                                 "(expecting 13 args, got " +
                                 std::to_string(pieces.size()) + ")\")");
        }
        NoteIgnoredPieces(built_.document.notes, line, record.vnum, pieces, 13,
                          "object " + std::to_string(record.vnum), "the affect flags");
        record.effectFlags = pieces[1];
        // The end of each range is exclusive. Of 13 pieces, 0 is the type, 1 to 4 are effect, 5 to
        // 8 wear and 9 to 12 affect fields; the first effect and wear fields go to their own
        // strings, so these ranges start at 2 and 6. The size check above guarantees that piece 12
        // exists.
        record.moreEffectFlags.assign(pieces.begin() + 2, pieces.begin() + 5);
        record.wearFlags = pieces[5];
        record.moreWearFlags.assign(pieces.begin() + 6, pieces.begin() + 9);
        record.affectFlags.assign(pieces.begin() + 9, pieces.begin() + 13);
    }

    // Reads one object whose "#" line is `current`; returns the line after it.
    RecordLine ReadObject(const RecordLine& current, ObjectRecord& record) {
        // Read first because the errors and notes for the rest of the object quote this number.
        record.vnum = ReadVnum(in_, current, "the object's virtual number");
        const int aliasLine = in_.line();
        record.aliasList = ReadTildeLine(in_, "the alias list");
        // Asks the reader instead of testing aliasList, which is also empty when the texts are
        // skipped; testing the field would refuse every object in that mode.
        if (in_.tildeTextEmpty()) {
            // The server reads an empty text as none, and an object needs its name.
            in_.FailAt(aliasLine, "expected the alias list, found an empty one (the server "
                                  "stops: \"Null obj name or format error at or near object #" +
                                      std::to_string(record.vnum) + "\")");
        }
        record.shortDesc = ReadNameLine(in_, "the short description");
        record.longDesc = ReadTildeLine(in_, "the long description");
        record.actionDesc = ReadTildeLine(in_, "the action description");
        ReadTypeLine(record);

        const RecordLine values = NextLine(in_, "the values line");
        const auto valuePieces = SplitBlanks(values.text, 3);
        // Fetches a piece and converts it, passing along the line number and the value's name so
        // that a failure can tell which value was wrong.
        const auto value = [&](std::size_t index, std::string_view what) {
            return ToInt32(in_, values.number, Piece(in_, values.number, valuePieces, index, what),
                           what);
        };
        record.value0 = value(0, "value 0");
        record.value1 = value(1, "value 1");
        record.value2 = value(2, "value 2");
        record.value3 = value(3, "value 3");
        NoteIgnoredPieces(built_.document.notes, values.number, record.vnum, valuePieces, 4,
                          "object " + std::to_string(record.vnum), "value 3");

        const RecordLine weights = NextLine(in_, "the weight line");
        // tbaMUD's sscanf reads five numbers, or four, or three; CircleMUD's three. The
        // last number read ends at its first byte that is no digit.
        const std::size_t scanned = ScannedNumbers(weights.text, 5);
        // TbaForm is asked only when more than three numbers were scanned, so a plain weight line
        // cannot count as a sign of tbaMUD.
        const bool longForm =
            scanned > 3 && TbaForm(in_, weights.number, "a weight line with a level", sawTba_);
        // Passes the index of the last number to read. For "5 100 10 20", four numbers are
        // scanned: the long form passes 3 and reads 20 as the level, the short form passes 2 and
        // notes 20 as ignored.
        const auto weightPieces = SplitBlanks(weights.text, longForm ? scanned - 1 : 2);
        const auto weight = [&](std::size_t index, std::string_view what) {
            return ToInt32(in_, weights.number,
                           Piece(in_, weights.number, weightPieces, index, what), what);
        };
        record.weight = weight(0, "the weight");
        record.cost = weight(1, "the cost");
        record.rentPerDay = weight(2, "the rent per day");
        if (!longForm) {
            NoteIgnoredPieces(built_.document.notes, weights.number, record.vnum, weightPieces, 3,
                              "object " + std::to_string(record.vnum), "the rent per day");
        } else {
            record.level = weight(3, "the level");
            // With four numbers the timer keeps its default of 0; weightLinePieces then tells a
            // timer that was absent from one given as 0.
            if (scanned > 4) {
                record.timer = weight(4, "the timer");
            }
            NoteIgnoredPieces(built_.document.notes, weights.number, record.vnum, weightPieces,
                              scanned, "object " + std::to_string(record.vnum),
                              scanned > 4 ? "the timer" : "the level");
            record.weightLinePieces = static_cast<int>(scanned);
        }

        // Extra descriptions, applies and tbaMUD's triggers, in any order.
        constexpr std::string_view nextLine =
            "an 'E', 'A' or 'T' line, the next object's '#' line or '$'";
        // Each kind has its own count, so extra descriptions and applies may be mixed without
        // disturbing each other's limits or numbering in messages.
        int extras = 0;
        int applies = 0;
        RecordLine line = NextLine(in_, nextLine);
        for (;;) {
            if (line.indented) {
                FailIndented(in_, line, nextLine,
                             "Format error in ( ): object #" + std::to_string(record.vnum));
            }
            // The server takes the line's first byte and ignores the rest of it.
            const std::string_view head = TrimTrailingBlanks(line.text);
            // A line may be empty after trimming, and this flag guards each use of head[0] below.
            const bool letter = !head.empty();
            if (letter && (head[0] == 'E' || head[0] == 'A') && head.size() > 1) {
                // The search finds something because the trailing blanks are gone and more than
                // one byte is left: "E  foo" gives "foo" and "Eabc" gives "abc", while "E"
                // followed by blanks has been trimmed to one byte and gets no note.
                const std::string_view rest = head.substr(head.find_first_not_of(" \t", 1));
                built_.document.notes.push_back(
                    {ReadNote::Kind::IgnoredPieces, line.number, record.vnum,
                     "object " + std::to_string(record.vnum) + ": the server ignores " +
                         QuoteFound(rest) + " after '" + std::string(1, head[0]) + "'"});
            }
            if (letter && head[0] == 'E') {
                // The postfix increment passes the count of earlier blocks, which is the
                // zero-based index the limit check and the message tables expect.
                ReadExtraDesc(line, record, extras++);
            } else if (letter && head[0] == 'A') {
                ReadApply(line, record, applies++);
            } else if (!ReadTrigger(in_, line, record.triggers, sawTba_)) {
                // Whatever is no block of this object ends it. The line goes back unjudged except
                // for its indentation; Read then tests it for the file's end, and ReadVnum takes
                // it as the next "#" line.
                return line;
            }
            // The block readers have taken their own following lines by now, so this is the start
            // of a new block or the end of the object.
            line = NextLine(in_, nextLine);
        }
    }

    TextReader in_;
    DocumentBuilder<ObjectRecord> built_;
    // The caller's flag, handed to TbaForm and ReadTrigger, the two places where lines of tbaMUD's
    // form are met; it outlasts the reader, whose own state goes with it.
    bool& sawTba_;
};

} // namespace

Result<ObjectDocument> ParseObjects(std::string_view data, const std::string& fileName) {
    return ParseObjects(data, fileName, Texts::Kept);
}

Result<ObjectDocument> ParseObjects(std::string_view data, const std::string& fileName,
                                    Texts texts) {
    // A new reader for each call starts at the beginning of the data with an empty document, so
    // nothing read under one dialect carries over into a reading under another.
    return ReadEitherDialect<ObjectRecord>([&](Dialect dialect, bool& sawTba, bool mayTurnTba) {
        return ObjectReader(data, fileName, dialect, sawTba, mayTurnTba, texts).Read();
    });
}

Result<ObjectDocument> ParseObjectsIn(std::string_view data, const std::string& fileName,
                                      Dialect dialect) {
    // The texts argument is left out here, so its default keeps all the texts.
    return ReadInDialect<ObjectRecord>(
        [&](Dialect d, bool& sawTba, bool mayTurnTba) {
            return ObjectReader(data, fileName, d, sawTba, mayTurnTba).Read();
        },
        dialect);
}

Result<ObjectDocument> LoadObjects(const std::string& path) {
    return LoadDocument(ObjectFile, path);
}

} // namespace zw

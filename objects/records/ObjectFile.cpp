/*
 * Reads an object file into a fixed table of records and writes such a table back as text.
 * ParseObjects stays one line ahead: it hands ReadObject the line that opens an object and gets
 * back the line that follows it. Failures while reading travel up from the helpers as ParseError,
 * and ParseObjects turns them into a returned Error. FormatObjects passes the records through
 * CheckObject before it writes the first one, and ExtraRun and ApplyRun tell both steps how many
 * sub-records count.
 */
#include "objects/records/ObjectFile.h"

#include "core/Limits.h"
#include "core/TextReader.h"

#include <optional>

namespace zw {
namespace {

// A line read, with the number of the line it started on.
struct Line {
    std::string text;
    int number = 0;
};

Line NextLine(TextReader& in, std::string_view what) {
    // Taken before ReadLine moves the reader on, so that messages name the line where the text
    // began.
    const int number = in.line();
    return {in.ReadLine(what), number};
}

std::string Ordinal(int n) {
    const int lastTwo = n % 100;
    const char* suffix = "th";
    // 11, 12 and 13 keep "th" although they end in 1, 2 and 3: 111 has lastTwo 11 and gives 111th,
    // while 21 gives 21st.
    if (lastTwo < 11 || lastTwo > 13) {
        suffix = n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
    }
    return std::to_string(n) + suffix;
}

// Asked only of lines that stand where an object could begin, so a '$' inside a description is
// plain text. On such a line it may stand anywhere: "$~" ends the file too.
bool EndsFile(const Line& line) {
    return line.text.find('$') != std::string::npos;
}

// A record's first line: the number is the piece after the first "#".
std::int32_t ReadVnum(const TextReader& in, const Line& line) {
    const std::size_t hash = line.text.find('#');
    if (hash == std::string::npos) {
        in.FailAt(line.number,
                  "expected '#' and the object's virtual number, found " + QuoteFound(line.text));
    }
    std::string_view piece = std::string_view(line.text).substr(hash + 1);
    // A second '#' cuts the piece, so "#3001#x" gives 3001. Without one, find gives npos and
    // substr keeps the whole rest.
    piece = piece.substr(0, piece.find('#'));
    return ToInt32(in, line.number, TrimTrailingBlanks(piece), "the object's virtual number");
}

// A tilde text and the rest of the line its "~" stands on, which is dropped.
std::string ReadTildeLine(TextReader& in, std::string_view what) {
    std::string text = in.ReadTilde(what);
    in.ReadLine("the rest of the '~' line of " + std::string(what));
    return text;
}

// The pieces of the type line. Cut at single blanks, an empty flag string is an empty
// piece ("12  a" has no effect flags and the wear flags "a"). Where that leaves a piece
// after the wear flags, the line has runs of blanks between its pieces instead.
std::vector<std::string_view> TypePieces(std::string_view line) {
    auto pieces = SplitSingleBlanks(line);
    // "5  a  b" is cut into 5, empty, a, empty, b. A flag piece is empty and b stands past the
    // third place, so the line is cut again at runs of blanks into 5, a, b. "5  a" has nothing
    // past the third place and keeps its empty effect flags.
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
void ReadExtraDesc(TextReader& in, const Line& line, ObjectRecord& record, int index) {
    // index counts from 0, so this value means one entry more than allowed. The test must come
    // before the array is indexed.
    if (index == MaxUsedSubRecords) {
        in.FailAt(line.number, "expected at most " + std::to_string(MaxUsedSubRecords) +
                                   " extra descriptions in an object, found a " +
                                   Ordinal(MaxUsedSubRecords + 1) + " 'E' line");
    }
    ExtraDescRecord& extra = record.extraDescs[static_cast<std::size_t>(index)];
    const std::string name = "extra description " + std::to_string(index + 1);
    const int keywordsLine = in.line();
    extra.keywords = ReadTildeLine(in, "the keywords of " + name);
    if (extra.keywords.empty()) {
        in.FailAt(keywordsLine, "expected the keywords of " + name +
                                    ", found an empty keyword list (which would end the "
                                    "object's extra descriptions)");
    }
    extra.description = in.ReadDescription("the text of " + name);
    in.ReadLine("the rest of the '~' line of " + name);
}

void ReadApply(TextReader& in, const Line& line, ObjectRecord& record, int index) {
    if (index == MaxUsedSubRecords) {
        in.FailAt(line.number, "expected at most " + std::to_string(MaxUsedSubRecords) +
                                   " applies in an object, found a " +
                                   Ordinal(MaxUsedSubRecords + 1) + " 'A' line");
    }
    AffectRecord& affect = record.affects[static_cast<std::size_t>(index)];
    const std::string name = "apply " + std::to_string(index + 1);
    const Line apply = NextLine(in, "the line of " + name + " (location and modifier)");
    const auto pieces = SplitBlanks(apply.text);
    const std::string location = "the location of " + name;
    affect.location =
        ToInt16(in, apply.number, Piece(in, apply.number, pieces, 0, location), location);
    // ApplyRun stops at location 0, so a stored 0 would hide this apply and those after it from
    // the next write.
    if (affect.location == 0) {
        in.FailAt(apply.number,
                  "expected " + location + ", found 0 (which would end the object's applies)");
    }
    const std::string modifier = "the modifier of " + name;
    affect.modifier =
        ToInt32(in, apply.number, Piece(in, apply.number, pieces, 1, modifier), modifier);
}

// Reads one object whose "#" line is `current`; returns the line after it.
Line ReadObject(TextReader& in, const Line& current, ObjectRecord& record) {
    record.vnum = ReadVnum(in, current);
    record.aliasList = ReadTildeLine(in, "the alias list");
    record.shortDesc = ReadTildeLine(in, "the short description");
    record.longDesc = ReadTildeLine(in, "the long description");
    record.actionDesc = ReadTildeLine(in, "the action description");

    const Line typeLine = NextLine(in, "the type line");
    // The pieces are views into typeLine.text, so typeLine must stay alive and unchanged while
    // they are used.
    const auto typePieces = TypePieces(typeLine.text);
    record.type =
        ToInt16(in, typeLine.number, Piece(in, typeLine.number, typePieces, 0, "the object type"),
                "the object type");
    record.effectFlags = Piece(in, typeLine.number, typePieces, 1, "the effect flags");
    record.wearFlags = Piece(in, typeLine.number, typePieces, 2, "the wear flags");

    const Line values = NextLine(in, "the values line");
    const auto valuePieces = SplitBlanks(values.text);
    // Reads one piece of the values line by position and reports trouble at that line's number.
    // Only the first four pieces are asked for; anything after them is dropped.
    const auto value = [&](std::size_t index, std::string_view what) {
        return ToInt32(in, values.number, Piece(in, values.number, valuePieces, index, what), what);
    };
    record.value0 = value(0, "value 0");
    record.value1 = value(1, "value 1");
    record.value2 = value(2, "value 2");
    record.value3 = value(3, "value 3");

    const Line weights = NextLine(in, "the weight line");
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
    Line line = NextLine(in, nextLine);
    for (;;) {
        const std::string_view head = TrimTrailingBlanks(line.text);
        // Only a bare E or A continues the object. Any other line, even a malformed one, ends it
        // and goes back to ParseObjects, where EndsFile or ReadVnum judges it.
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

// Why a flag string cannot stand as one piece of the type line, or "". The line is read
// up to a comma and cut at blanks: a "~" ends nothing there and is kept as read, but a
// blank, a comma or a line break would split the line.
std::string FlagProblem(std::string_view text) {
    if (text.find_first_of(" \t\n,") != std::string_view::npos) {
        return " hold a blank, a comma or a line break, which would split the type line";
    }
    return {};
}

// The length of a run of entries in use: up to the first entry that is not.
template <typename Entries, typename InUse> int RunLength(const Entries& entries, InUse inUse) {
    // Entries after a gap do not count: apply locations 1, 0, 5 give a run of 1, and the 5 is not
    // written. The size test comes first, so a full array is not read past its end.
    int n = 0;
    while (n < static_cast<int>(entries.size()) && inUse(entries[n])) {
        ++n;
    }
    return n;
}

// The keywords decide: an entry with a description but no keywords ends the run.
int ExtraRun(const ObjectRecord& record) {
    return RunLength(record.extraDescs,
                     [](const ExtraDescRecord& extra) { return !extra.keywords.empty(); });
}

int ApplyRun(const ObjectRecord& record) {
    return RunLength(record.affects,
                     [](const AffectRecord& affect) { return affect.location != 0; });
}

// Gives the first reason not to write the record, or nullopt. index serves only the message, which
// counts from 1, so index 0 is shown as record 1.
std::optional<Error> CheckObject(const ObjectRecord& record, int index) {
    const auto refuse = [&](const std::string& field, const std::string& problem) {
        return Error{"", 0,
                     "object " + std::to_string(record.vnum) + " (record " +
                         std::to_string(index + 1) + "): " + field + problem};
    };
    const auto tilde = [](const std::string& text) { return text.find('~') != std::string::npos; };
    const std::string early = " holds a '~', which would end it early";
    const std::string earlyPlural = " hold a '~', which would end them early";
    const std::pair<const std::string*, const char*> texts[] = {
        {&record.shortDesc, "the short description"},
        {&record.longDesc, "the long description"},
        {&record.actionDesc, "the action description"},
    };
    if (tilde(record.aliasList)) {
        return refuse("the alias list", early);
    }
    for (const auto& [text, field] : texts) {
        if (tilde(*text)) {
            return refuse(field, early);
        }
    }
    const std::pair<const std::string*, const char*> flags[] = {
        {&record.effectFlags, "the effect flags"},
        {&record.wearFlags, "the wear flags"},
    };
    for (const auto& [text, field] : flags) {
        if (const std::string problem = FlagProblem(*text); !problem.empty()) {
            return refuse(field, problem);
        }
    }
    const int extras = ExtraRun(record);
    // A record filled in memory may use the place that must stay empty, leaving no entry to end
    // the run.
    if (extras > MaxUsedSubRecords) {
        return refuse(std::to_string(extras) + " extra descriptions",
                      " are more than the " + std::to_string(MaxUsedSubRecords) +
                          " an object can hold");
    }
    for (int j = 0; j < extras; ++j) {
        const ExtraDescRecord& extra = record.extraDescs[static_cast<std::size_t>(j)];
        const std::string name = "extra description " + std::to_string(j + 1);
        if (tilde(extra.keywords)) {
            return refuse("the keywords of " + name, earlyPlural);
        }
        if (tilde(extra.description)) {
            return refuse("the text of " + name, early);
        }
    }
    if (const int applies = ApplyRun(record); applies > MaxUsedSubRecords) {
        return refuse(std::to_string(applies) + " applies", " are more than the " +
                                                                std::to_string(MaxUsedSubRecords) +
                                                                " an object can hold");
    }
    return std::nullopt;
}

// Joins with single blanks and none at the end: 5, 0, 0, 1 gives "5 0 0 1".
std::string Numbers(std::initializer_list<std::int32_t> numbers) {
    std::string line;
    for (std::int32_t number : numbers) {
        if (!line.empty()) {
            line += ' ';
        }
        line += std::to_string(number);
    }
    return line;
}

} // namespace

// The table must come in empty. ReadObject sets only the sub-records it finds, so leftovers of an
// earlier object would join the new object's runs. On success the result holds the number of
// objects and the file's line end.
Result<LoadInfo> ParseObjects(std::string_view data, const std::string& fileName,
                              ObjectTable& table) {
    try {
        TextReader in(data, fileName);
        Line line = NextLine(in, "an object's '#' line or '$'");
        int count = 0;
        while (!EndsFile(line)) {
            // Tested only when another object begins, so a file with exactly TableCapacity objects
            // still loads.
            if (count == TableCapacity) {
                in.FailAt(line.number, "expected at most " + std::to_string(TableCapacity) +
                                           " objects in a file, found a " +
                                           Ordinal(TableCapacity + 1) + " object " +
                                           QuoteFound(TrimTrailingBlanks(line.text)));
            }
            line = ReadObject(in, line, table[count]);
            ++count;
        }
        return LoadInfo{count, in.lineEnd()};
    } catch (const ParseError& failure) {
        // Objects are read straight into the table, so a failure leaves some of them filled. The
        // reset keeps half a file from being taken for a loaded one.
        ResetObjectTable(table);
        return failure.error;
    }
}

Result<LoadInfo> LoadObjects(const std::string& path, ObjectTable& table) {
    Result<std::string> data = ReadWholeFile(path);
    if (!data) {
        return data.error();
    }
    return ParseObjects(data.value(), BareFileName(path), table);
}

Result<std::string> FormatObjects(const ObjectTable& table, int count, LineEnd lineEnd) {
    // A count of 0 is allowed and gives a file with only the '$' line.
    if (count < 0 || count > TableCapacity) {
        return Error{"", 0, "cannot write " + std::to_string(count) + " objects"};
    }
    for (int i = 0; i < count; ++i) {
        if (auto refused = CheckObject(table[i], i)) {
            return *refused;
        }
    }

    TextWriter out(lineEnd);
    for (int i = 0; i < count; ++i) {
        const ObjectRecord& record = table[i];
        out.Line("#" + std::to_string(record.vnum));
        for (const std::string* text :
             {&record.aliasList, &record.shortDesc, &record.longDesc, &record.actionDesc}) {
            out.Text(*text);
            out.Line("~");
        }
        // Empty effect flags leave two blanks in a row, as in "5  a", which TypePieces reads back
        // as an empty piece.
        out.Line(std::to_string(record.type) + " " + record.effectFlags + " " + record.wearFlags);
        out.Line(Numbers({record.value0, record.value1, record.value2, record.value3}));
        out.Line(Numbers({record.weight, record.cost, record.rentPerDay}));
        const int extras = ExtraRun(record);
        for (int j = 0; j < extras; ++j) {
            const ExtraDescRecord& extra = record.extraDescs[j];
            out.Line("E");
            out.Text(extra.keywords);
            out.Line("~");
            out.Description(extra.description);
        }
        // Applies follow all extra descriptions. ReadObject takes them in any order, so a file
        // that mixed them comes out regrouped.
        const int applies = ApplyRun(record);
        for (int j = 0; j < applies; ++j) {
            out.Line("A");
            out.Line(Numbers({record.affects[j].location, record.affects[j].modifier}));
        }
    }
    // ParseObjects stops at this line; without it the reader would look for another object.
    out.Line("$");
    return out.str();
}

Status WriteObjects(const std::string& path, const ObjectTable& table, int count, LineEnd lineEnd) {
    // The whole text is built before the file is touched, so a refused record leaves the file on
    // disk as it was.
    Result<std::string> text = FormatObjects(table, count, lineEnd);
    if (!text) {
        Error error = text.error();
        // FormatObjects knows no path, so its errors arrive without a file name.
        error.file = BareFileName(path);
        return error;
    }
    return WriteFileAtomically(path, text.value());
}

} // namespace zw

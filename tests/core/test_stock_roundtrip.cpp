// The servers' stock world files (ZW_WORLD_DIR and ZW_TBA_WORLD_DIR with wld/, mob/ and
// obj/) read, are written
// back as read (byte for byte the file) and in the editor's canonical form, and read again.
//
// The canonical text is compared with the original file through a canonical form of the
// original, built here line by line and independently of the readers. Each rule below
// changes the original only where the editor's format differs from the file, and counts
// the lines it changed; every file has its expected counts, and every line no rule
// touched must come back byte for byte. Texts (names, descriptions, keywords) are copied
// as they are, trailing blanks and all; only record and number lines are made canonical.

#include "CoreTestSupport.h"
#include "core/Document.h"
#include "core/TextReader.h"
#include "mobiles/records/MobileWriter.h"
#include "objects/records/ObjectWriter.h"
#include "rooms/records/RoomWriter.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Counts = std::map<std::string, int>;

// ---------------------------------------------------------------------------------------
// What the writer changes. Each count is a number of lines of the original file, except
// "block order", which counts records.

// A record or number line ends in blanks: "D0 ", "S ", "#5233 ", "0 -1 3001 ".
const std::string TrailingBlanks = "trailing blanks";
// A number line has blanks before its first piece or more than one between two: "17  2".
const std::string BlankRuns = "blank runs";
// A number carries a "+" sign: "+200".
const std::string PlusSign = "plus sign";
// Text after a "~" on its line is not kept.
const std::string AfterTilde = "text after tilde";
// The "$" line is written as "$" alone, and the lines after it are not written.
const std::string DollarLine = "dollar line";
const std::string AfterDollar = "after dollar";
// An empty description given as an empty line before its "~" is written as the "~"
// line alone (this counts the empty line dropped).
const std::string EmptyDescription = "empty description";
// Exits are written in direction order and before extra descriptions; an object's extra
// descriptions before its applies. Counts the records whose blocks were reordered.
const std::string BlockOrder = "block order";
// Pieces beyond those a line's fields take are not kept: "c k +200 S 3".
const std::string ExtraPieces = "extra pieces";
// A mobile's E-spec line with a keyword the editor does not know is not kept.
const std::string UnknownESpec = "unknown E-spec";
// A mobile's E-spec line of value 0 is not written (0 means not given).
const std::string ZeroESpec = "zero E-spec";
// A mobile's E-spec lines are written in the editor's order of the E-specs.
const std::string ESpecOrder = "E-spec order";

// The differences each stock file's canonical round trip has; a file not listed has none.
const std::map<std::string, Counts> Expected = {
    // Rooms (a room's zone field, 46 rooms of 72.wld say 73, is kept as read). Block
    // order: rooms whose extra descriptions stand before exits, or exits out of direction
    // order. The trailing blanks of texts (33.wld has 236 such lines) are kept and do not
    // count. The two largest zones, 25.wld (183 rooms) and 54.wld (285 rooms), have one
    // room with its blocks out of order and no difference at all.
    {"12.wld", {{TrailingBlanks, 1}}},
    {"120.wld", {{BlockOrder, 3}, {TrailingBlanks, 6}}},
    {"15.wld", {{BlockOrder, 13}}},
    {"25.wld", {{BlockOrder, 1}}},
    {"150.wld", {{TrailingBlanks, 2}}},
    {"35.wld", {{AfterDollar, 1}}},
    {"40.wld", {{TrailingBlanks, 2}}},
    {"50.wld", {{TrailingBlanks, 1}}},
    {"51.wld", {{BlockOrder, 1}, {TrailingBlanks, 1}}},
    {"52.wld", {{TrailingBlanks, 2}}},
    {"63.wld", {{TrailingBlanks, 2}}},
    {"70.wld", {{BlockOrder, 6}, {TrailingBlanks, 3}}},
    {"71.wld", {{TrailingBlanks, 8}}},
    {"72.wld", {{BlockOrder, 3}, {TrailingBlanks, 8}}},
    // Mobiles. 70.mob gives one alignment as "+200".
    {"120.mob", {{TrailingBlanks, 3}}},
    {"33.mob", {{AfterDollar, 1}}},
    {"52.mob", {{TrailingBlanks, 1}}},
    {"54.mob", {{TrailingBlanks, 4}}},
    {"60.mob", {{TrailingBlanks, 1}}},
    {"62.mob", {{AfterDollar, 1}}},
    {"64.mob", {{AfterDollar, 1}}},
    {"70.mob", {{PlusSign, 1}}},
    // Objects. Block order: the 25 objects whose applies stand before their extra
    // descriptions; blank runs: 36.obj has "  " between numbers on 14 lines.
    {"120.obj", {{TrailingBlanks, 6}}},
    {"15.obj", {{BlockOrder, 10}}},
    {"150.obj", {{TrailingBlanks, 2}}},
    {"30.obj", {{TrailingBlanks, 4}}},
    {"33.obj", {{AfterDollar, 1}, {BlockOrder, 1}, {TrailingBlanks, 2}}},
    {"36.obj", {{BlankRuns, 14}}},
    {"40.obj", {{TrailingBlanks, 1}}},
    {"50.obj", {{TrailingBlanks, 4}}},
    {"51.obj", {{TrailingBlanks, 6}}},
    {"52.obj", {{TrailingBlanks, 1}}},
    {"53.obj", {{BlockOrder, 13}}},
    {"54.obj", {{TrailingBlanks, 7}}},
    {"60.obj", {{BlockOrder, 1}, {TrailingBlanks, 3}}},
    {"62.obj", {{AfterDollar, 1}}},
    {"64.obj", {{AfterDollar, 1}}},
    {"71.obj", {{TrailingBlanks, 1}}},
};

// ---------------------------------------------------------------------------------------
// Lines of a text: split at "\n" (a CR before it dropped); a final line break gives no
// empty last line. `finalBreak` tells whether the text ended in one.
Lines SplitLines(const std::string& text, bool* finalBreak = nullptr) {
    Lines lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t nl = text.find('\n', from);
        const bool last = nl == std::string::npos;
        if (last) {
            nl = text.size();
        }
        std::size_t end = nl;
        if (!last && end > from && text[end - 1] == '\r') {
            --end;
        }
        lines.push_back(text.substr(from, end - from));
        from = nl + 1;
    }
    if (finalBreak != nullptr) {
        *finalBreak = !text.empty() && text.back() == '\n';
    }
    return lines;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string TrimEnd(const std::string& line) {
    std::size_t end = line.size();
    while (end > 0 && IsBlank(line[end - 1])) {
        --end;
    }
    return line.substr(0, end);
}

struct CanonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Builds the canonical form of one original file.
class Canonical {
public:
    Canonical(const Lines& original, int zone) : in_(original), zone_(zone) {}

    const Lines& lines() const { return out_; }
    const Counts& counts() const { return counts_; }
    // 1-based line numbers of the records' "#" lines in the original.
    const std::vector<int>& recordLines() const { return recordLines_; }

    void Rooms() {
        Records([this] { Room(); });
    }
    void Mobiles() {
        Records([this] { Mobile(); });
    }
    void Objects() {
        Records([this] { Object(); });
    }

private:
    // The record loop shared by the three files: records until a line holding "$".
    template <typename ReadRecord> void Records(ReadRecord readRecord) {
        while (Peek().find('$') == std::string::npos) {
            recordLines_.push_back(static_cast<int>(at_) + 1);
            readRecord();
        }
        const std::string& dollar = Take();
        if (dollar != "$") {
            CountNow(DollarLine);
        }
        Emit("$");
        for (; at_ < in_.size(); ++at_) {
            CountNow(AfterDollar);
        }
    }

    void Room() {
        Header();
        TildeText();
        Description();
        {
            auto pieces = Pieces(Take());
            Need(pieces, 3);
            Number(pieces[2]);
            EmitPieces(pieces, 3);
        }
        // Blocks until the end line, each kept apart to be put in the writer's order.
        std::vector<std::pair<int, Lines>> blocks; // (order key, lines)
        for (;;) {
            const std::string head = TrimEnd(Peek());
            if (head.size() == 2 && head[0] == 'D') {
                Lines block;
                Into(block);
                Structure({head});
                Description();
                TildeText();
                auto pieces = Pieces(Take());
                Need(pieces, 3);
                Number(pieces[0]);
                Number(pieces[1]);
                Number(pieces[2]);
                EmitPieces(pieces, 3);
                blocks.emplace_back(head[1] - '0', std::move(block));
            } else if (head == "E") {
                Lines block;
                Into(block);
                Structure({"E"});
                TildeText();
                Description();
                blocks.emplace_back(DirectionCountKey, std::move(block));
            } else {
                break;
            }
        }
        Into(out_);
        EmitBlocks(blocks);
        Structure({"S"});
    }

    void Mobile() {
        Header();
        TildeText();
        TildeText();
        Description();
        Description();
        auto flags = Pieces(Take());
        Need(flags, 4);
        Number(flags[2]);
        const std::string mobType = flags[3];
        EmitPieces(flags, 4);
        auto numbers = Pieces(Take());
        Need(numbers, 5);
        Number(numbers[0]);
        Number(numbers[1]);
        Number(numbers[2]);
        EmitPieces(numbers, 5);
        NumberLine(2);
        NumberLine(3);

        // The E-spec block: opened by a line with a colon (or an "E" line standing alone),
        // closed by a line "E".
        if (Peek().find(':') == std::string::npos && TrimEnd(Peek()) != "E") {
            return;
        }
        static const char* const Keywords[] = {
            "BareHandAttack", "Str", "StrAdd", "Int", "Wis", "Dex", "Con", "Cha"};
        std::map<std::string, std::string> values;
        std::vector<std::string> order; // keywords of the lines written, in file order
        while (TrimEnd(Peek()) != "E") {
            const std::string raw = Take();
            const std::string line = TrimEnd(raw);
            const std::size_t colon = line.find(':');
            const std::string keyword = line.substr(0, colon);
            if (colon == std::string::npos || std::find(std::begin(Keywords), std::end(Keywords),
                                                        keyword) == std::end(Keywords)) {
                CountNow(UnknownESpec);
                continue;
            }
            // The value is the first piece after the colon.
            const std::string rest = line.substr(colon + 1);
            const std::size_t begin = rest.find_first_not_of(" \t");
            if (begin == std::string::npos) {
                throw CanonError("line " + std::to_string(at_) + ": an E-spec without a value");
            }
            const std::string piece = rest.substr(begin, rest.find_first_of(" \t", begin) - begin);
            std::string value = piece;
            Number(value);
            if (value == "0") {
                lineRules_.clear();
                CountNow(ZeroESpec);
                continue;
            }
            if (line.size() != raw.size()) {
                Count(TrailingBlanks);
            }
            if (rest != " " + piece) {
                Count(rest.size() > begin + piece.size() ? ExtraPieces : BlankRuns);
            }
            EndLine();
            if (values.count(keyword) != 0) {
                throw CanonError("line " + std::to_string(at_) + ": a second " + keyword);
            }
            values[keyword] = value;
            order.push_back(keyword);
        }
        std::vector<std::string> written;
        for (const char* keyword : Keywords) {
            const auto value = values.find(keyword);
            if (value != values.end() && value->second != "0") {
                Emit(std::string(keyword) + ": " + value->second);
                written.push_back(keyword);
            }
        }
        if (written != order) {
            CountNow(ESpecOrder);
        }
        if (mobType != "E") {
            throw CanonError("line " + std::to_string(at_) + ": E-specs of a mobile not of type E");
        }
        Structure({"E"});
    }

    void Object() {
        Header();
        TildeText();
        TildeText();
        TildeText();
        TildeText();
        auto type = Pieces(Take());
        Need(type, 3);
        Number(type[0]);
        EmitPieces(type, 3);
        NumberLine(4);
        NumberLine(3);
        std::vector<std::pair<int, Lines>> blocks;
        for (;;) {
            const std::string head = TrimEnd(Peek());
            Lines block;
            if (head == "E") {
                Into(block);
                Structure({"E"});
                TildeText();
                Description();
                blocks.emplace_back(0, std::move(block));
            } else if (head == "A") {
                Into(block);
                Structure({"A"});
                NumberLine(2);
                blocks.emplace_back(1, std::move(block));
            } else {
                break;
            }
        }
        Into(out_);
        EmitBlocks(blocks);
    }

    // ------------------------------------------------------------------ pieces of records

    static constexpr int DirectionCountKey = zw::DirectionCount;

    // A record's "#" line.
    void Header() {
        auto pieces = Pieces(Take());
        Need(pieces, 1);
        std::string number = pieces[0].substr(pieces[0].find('#') + 1);
        Number(number);
        Emit("#" + number);
        if (pieces.size() > 1) {
            Count(ExtraPieces);
        }
        EndLine();
    }

    // A line that is exactly `canonical` but for trailing blanks.
    void Structure(const std::vector<std::string>& canonical) {
        auto pieces = Pieces(Take());
        if (pieces != canonical) {
            throw CanonError("line " + std::to_string(at_) + ": expected " + canonical[0]);
        }
        Emit(canonical[0]);
        EndLine();
    }

    void NumberLine(std::size_t count) {
        auto pieces = Pieces(Take());
        Need(pieces, count);
        for (std::size_t i = 0; i < count; ++i) {
            Number(pieces[i]);
        }
        EmitPieces(pieces, count);
    }

    // Names, keyword lists and the object texts: kept as they are up to their "~".
    void TildeText() {
        for (;;) {
            const std::string line = Take();
            const std::size_t tilde = line.find('~');
            if (tilde == std::string::npos) {
                Emit(line);
                continue;
            }
            if (tilde + 1 < line.size()) {
                Count(AfterTilde);
            }
            Emit(line.substr(0, tilde + 1));
            EndLine();
            return;
        }
    }

    // Descriptions: the text, then "~" on a line of its own; an empty one is "~" alone.
    void Description() {
        Lines text;
        for (;;) {
            const std::string line = Take();
            const std::size_t tilde = line.find('~');
            if (tilde == std::string::npos) {
                text.push_back(line);
                continue;
            }
            if (tilde + 1 < line.size()) {
                Count(AfterTilde);
            }
            if (tilde > 0) {
                // The "~" follows text on its line: that text ends the description, and
                // the "~" stays behind it.
                for (const std::string& t : text) {
                    Emit(t);
                }
                Emit(line.substr(0, tilde + 1));
                EndLine();
                return;
            }
            if (text.size() == 1 && text[0].empty()) {
                // An empty line before the "~": the reader drops that one line break,
                // which leaves the description empty.
                text.clear();
                CountNow(EmptyDescription);
            }
            for (const std::string& t : text) {
                Emit(t);
            }
            Emit("~");
            EndLine();
            return;
        }
    }

    // ------------------------------------------------------------------ numbers and lines

    // The pieces of a record or number line, counting how the line departs from single
    // blanks.
    std::vector<std::string> Pieces(const std::string& raw) {
        const std::string line = TrimEnd(raw);
        if (line.size() != raw.size()) {
            Count(TrailingBlanks);
        }
        std::vector<std::string> pieces;
        std::size_t i = 0;
        bool runs = false;
        while (i < line.size()) {
            const std::size_t start = i;
            while (i < line.size() && IsBlank(line[i])) {
                ++i;
            }
            const bool single = i - start == 1 && line[start] == ' ';
            if (i > start && (!single || pieces.empty())) {
                runs = true;
            }
            const std::size_t begin = i;
            while (i < line.size() && !IsBlank(line[i])) {
                ++i;
            }
            if (i > begin) {
                pieces.push_back(line.substr(begin, i - begin));
            }
        }
        if (runs) {
            Count(BlankRuns);
        }
        return pieces;
    }

    void Number(std::string& piece) {
        if (!piece.empty() && piece[0] == '+') {
            piece.erase(0, 1);
            Count(PlusSign);
        }
        // A form the writer would change in another way (leading zeros, "-0") would show
        // here as a difference no rule names.
    }

    void Need(const std::vector<std::string>& pieces, std::size_t count) const {
        if (pieces.size() < count) {
            throw CanonError("line " + std::to_string(at_) + ": expected " + std::to_string(count) +
                             " pieces");
        }
    }

    // Writes the first `count` pieces joined by single blanks; the rest are not kept.
    void EmitPieces(const std::vector<std::string>& pieces, std::size_t count) {
        std::string line;
        for (std::size_t i = 0; i < count; ++i) {
            line += (i > 0 ? " " : "") + pieces[i];
        }
        if (pieces.size() > count) {
            Count(ExtraPieces);
        }
        Emit(line);
        EndLine();
    }

    void EmitBlocks(std::vector<std::pair<int, Lines>>& blocks) {
        const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (!std::is_sorted(blocks.begin(), blocks.end(), byKey)) {
            CountNow(BlockOrder);
            std::stable_sort(blocks.begin(), blocks.end(), byKey);
        }
        for (const auto& block : blocks) {
            for (const std::string& line : block.second) {
                out_.push_back(line);
            }
        }
    }

    // ------------------------------------------------------------------ the line cursor

    const std::string& Peek() const {
        if (at_ >= in_.size()) {
            throw CanonError("the file ends before its '$' line");
        }
        return in_[at_];
    }
    const std::string& Take() {
        const std::string& line = Peek();
        ++at_;
        return line;
    }

    void Into(Lines& target) { target_ = &target; }
    void Emit(const std::string& line) { target_->push_back(line); }

    // Rules that change the line being handled are counted once for it when it is done;
    // the others (a line dropped, split or added) count at once.
    void Count(const std::string& rule) { lineRules_.insert(rule); }
    void CountNow(const std::string& rule) { ++counts_[rule]; }
    void EndLine() {
        for (const std::string& rule : lineRules_) {
            ++counts_[rule];
        }
        lineRules_.clear();
    }

    const Lines& in_;
    std::size_t at_ = 0;
    int zone_;
    Lines out_;
    Lines* target_ = &out_;
    Counts counts_;
    std::set<std::string> lineRules_;
    std::vector<int> recordLines_;
};

// ---------------------------------------------------------------------------------------
// The three kinds of file, each by its row.

struct RoomFiles {
    static constexpr const char* Folder = "wld";
    static const zw::RecordKind<zw::RoomRecord>& Kind() { return zw::RoomFile; }
    static void Canon(Canonical& canon) { canon.Rooms(); }
};

struct MobileFiles {
    static constexpr const char* Folder = "mob";
    static const zw::RecordKind<zw::MobileRecord>& Kind() { return zw::MobileFile; }
    static void Canon(Canonical& canon) { canon.Mobiles(); }
};

struct ObjectFiles {
    static constexpr const char* Folder = "obj";
    static const zw::RecordKind<zw::ObjectRecord>& Kind() { return zw::ObjectFile; }
    static void Canon(Canonical& canon) { canon.Objects(); }
};

std::string Describe(const Counts& counts) {
    std::string text;
    for (const auto& [rule, n] : counts) {
        text += "{\"" + rule + "\", " + std::to_string(n) + "}, ";
    }
    return "{" + text + "}";
}

template <typename Files> void RoundTripFolder(const fs::path& world, int& filesRead) {
    const auto& kind = Files::Kind();
    const fs::path folder = world / Files::Folder;
    ASSERT_TRUE(fs::is_directory(folder)) << folder << " is missing";
    const auto files = zw::test::WorldFiles(folder, Files::Folder);
    ASSERT_FALSE(files.empty()) << "no ." << Files::Folder << " file in " << folder;

    for (const fs::path& path : files) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        const int zone = std::atoi(name.c_str());
        const auto original = zw::ReadWholeFile(path.string());
        ASSERT_TRUE(original.ok()) << zw::FormatError(original.error());

        bool finalBreak = false;
        const Lines originalLines = SplitLines(original.value(), &finalBreak);
        Canonical canon(originalLines, zone);
        try {
            Files::Canon(canon);
        } catch (const CanonError& e) {
            ADD_FAILURE() << "the original does not have the expected form: " << e.what();
            continue;
        }

        const auto loaded = kind.parse(original.value(), name);
        ASSERT_TRUE(loaded.ok()) << zw::FormatError(loaded.error());
        ++filesRead;
        const auto& document = loaded.value();
        EXPECT_EQ(document.size(), static_cast<int>(canon.recordLines().size()));
        EXPECT_EQ(document.lineEnd, zw::LineEnd::LF);

        // Written as read, the file comes back byte for byte.
        const auto faithful = zw::FormatDocument(kind, document, zone, zw::WriteForm::Faithful);
        ASSERT_TRUE(faithful.ok()) << zw::FormatError(faithful.error());
        EXPECT_TRUE(faithful.value() == original.value()) << "written as read, the file differs";

        const auto written = zw::FormatDocument(kind, document, zone, zw::WriteForm::Canonical);
        ASSERT_TRUE(written.ok()) << zw::FormatError(written.error());

        // The writer's text against the canonical form of the original, line by line.
        const Lines writtenLines = SplitLines(written.value());
        const Lines& expected = canon.lines();
        const std::size_t common = std::min(expected.size(), writtenLines.size());
        std::size_t mismatch = common;
        for (std::size_t i = 0; i < common; ++i) {
            if (expected[i] != writtenLines[i]) {
                mismatch = i;
                break;
            }
        }
        EXPECT_EQ(mismatch, common)
            << "written line " << mismatch + 1 << " is '" << writtenLines[mismatch]
            << "', expected '" << expected[mismatch] << "'";
        EXPECT_EQ(writtenLines.size(), expected.size());
        EXPECT_EQ(written.value().back(), '\n');

        // How each rule changed this file, as listed.
        const auto listed = Expected.find(name);
        const Counts none;
        EXPECT_EQ(Describe(canon.counts()),
                  Describe(listed == Expected.end() ? none : listed->second))
            << "the differences of " << name << " are not the ones listed";
        if (!finalBreak) {
            ADD_FAILURE() << name << " does not end in a line break";
        }

        // Reading the written text gives the same records, and writing them the same text.
        const auto reloaded = kind.parse(written.value(), name);
        ASSERT_TRUE(reloaded.ok()) << zw::FormatError(reloaded.error());
        zw::test::ExpectSameRecords(reloaded.value(), document);
        const auto rewritten =
            zw::FormatDocument(kind, reloaded.value(), zone, zw::WriteForm::Canonical);
        ASSERT_TRUE(rewritten.ok()) << zw::FormatError(rewritten.error());
        EXPECT_EQ(rewritten.value(), written.value());
    }
}

class StockRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("ZW_WORLD_DIR");
        if (dir == nullptr || *dir == '\0') {
            GTEST_SKIP() << "ZW_WORLD_DIR is not set: the round trip over the server's stock "
                            "world files was skipped (set it to the folder holding wld/, mob/ "
                            "and obj/)";
        }
        world_ = dir;
    }
    fs::path world_;
};

TEST_F(StockRoundTrip, RoomFiles) {
    int read = 0;
    RoundTripFolder<RoomFiles>(world_, read);
    EXPECT_EQ(read, 29);
}

TEST_F(StockRoundTrip, MobileFiles) {
    int read = 0;
    RoundTripFolder<MobileFiles>(world_, read);
    EXPECT_EQ(read, 28);
}

TEST_F(StockRoundTrip, ObjectFiles) {
    int read = 0;
    RoundTripFolder<ObjectFiles>(world_, read);
    EXPECT_EQ(read, 27);
}

// ---------------------------------------------------------------------------------------
// tbaMUD's stock world (ZW_TBA_WORLD_DIR). Its files were written by tbaMUD's own savers,
// which are what the canonical writer writes for a tbaMUD file: the canonical text of each
// is the original line for line, but for the rules below, each checked here on the
// original's own lines.

// A file without records has no line to tell a tbaMUD file by: it is read as a
// CircleMUD 3 file, whose "$~" line is written "$" (DollarLine). tbaMUD's mobile saver
// ends its files with "$" itself, its room and object savers with "$~".
Counts TbaDifferences(const Lines& original, const std::string& folder) {
    Counts counts;
    const bool noRecords = std::none_of(original.begin(), original.end(), [](const auto& line) {
        return line.size() > 1 && line[0] == '#' && line[1] >= '0' && line[1] <= '9';
    });
    const std::string end = noRecords || folder == "mob" ? "$" : "$~";
    if (!original.empty() && original.back() != end) {
        ++counts[DollarLine];
    }
    return counts;
}

template <typename Files> void TbaRoundTripFolder(const fs::path& world, int& filesRead) {
    const auto& kind = Files::Kind();
    const fs::path folder = world / Files::Folder;
    ASSERT_TRUE(fs::is_directory(folder)) << folder << " is missing";
    int tbaFiles = 0;
    for (const fs::path& path : zw::test::WorldFiles(folder, Files::Folder)) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        const int zone = std::atoi(name.c_str());
        const auto original = zw::ReadWholeFile(path.string());
        ASSERT_TRUE(original.ok()) << zw::FormatError(original.error());
        const Lines originalLines = SplitLines(original.value());

        const auto loaded = kind.parse(original.value(), name);
        ASSERT_TRUE(loaded.ok()) << zw::FormatError(loaded.error());
        ++filesRead;
        const auto& document = loaded.value();
        // Every file with records holds tbaMUD's lines.
        EXPECT_EQ(document.dialect, document.size() > 0 ? zw::Dialect::Tba : zw::Dialect::Circle);
        tbaFiles += document.dialect == zw::Dialect::Tba ? 1 : 0;

        const auto faithful = zw::FormatDocument(kind, document, zone, zw::WriteForm::Faithful);
        ASSERT_TRUE(faithful.ok()) << zw::FormatError(faithful.error());
        EXPECT_TRUE(faithful.value() == original.value()) << "written as read, the file differs";

        const auto written = zw::FormatDocument(kind, document, zone, zw::WriteForm::Canonical);
        ASSERT_TRUE(written.ok()) << zw::FormatError(written.error());
        const Lines writtenLines = SplitLines(written.value());
        ASSERT_EQ(writtenLines.size(), originalLines.size());
        Counts found;
        for (std::size_t i = 0; i < originalLines.size(); ++i) {
            if (writtenLines[i] == originalLines[i]) {
                continue;
            }
            const bool dollar = i + 1 == originalLines.size() && writtenLines[i].starts_with('$') &&
                                originalLines[i].starts_with('$');
            EXPECT_TRUE(dollar) << "written line " << i + 1 << " is '" << writtenLines[i]
                                << "', expected '" << originalLines[i] << "'";
            ++found[dollar ? DollarLine : "other"];
        }
        EXPECT_EQ(Describe(found), Describe(TbaDifferences(originalLines, Files::Folder)));

        const auto reloaded = kind.parse(written.value(), name);
        ASSERT_TRUE(reloaded.ok()) << zw::FormatError(reloaded.error());
        EXPECT_EQ(reloaded.value().dialect, document.dialect);
        zw::test::ExpectSameRecords(reloaded.value(), document);
    }
    EXPECT_GT(tbaFiles, 0);
}

class TbaStockRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("ZW_TBA_WORLD_DIR");
        if (dir == nullptr || *dir == '\0') {
            GTEST_SKIP() << "ZW_TBA_WORLD_DIR is not set: the round trip over tbaMUD's stock "
                            "world files was skipped (set it to the folder holding wld/, mob/ "
                            "and obj/)";
        }
        world_ = dir;
    }
    fs::path world_;
};

TEST_F(TbaStockRoundTrip, RoomFiles) {
    int read = 0;
    TbaRoundTripFolder<RoomFiles>(world_, read);
    EXPECT_EQ(read, 189);
}

TEST_F(TbaStockRoundTrip, MobileFiles) {
    int read = 0;
    TbaRoundTripFolder<MobileFiles>(world_, read);
    EXPECT_EQ(read, 189);
}

TEST_F(TbaStockRoundTrip, ObjectFiles) {
    int read = 0;
    TbaRoundTripFolder<ObjectFiles>(world_, read);
    EXPECT_EQ(read, 189);
}

} // namespace

/*
 * Takes a row, a small world file with the verdicts expected of it, through four tests: its two
 * verdicts are compared with each other, the core reader parses it and writes it back,
 * zonewright-check examines it, and the dialect's server boots it. The last two need it on disk,
 * so RowWorld copies the minimal world and adds the text as file 50. ReadRow brings every kind to
 * one ReadOutcome, which CheckReader asserts on and CheckServer uses again to boot the text saved
 * after an edit. Each test builds its own outcome and worlds, so none depends on another having
 * run.
 */
#include "server/ServerRows.h"

#include "core/Document.h"
#include "core/FileError.h"
#include "mobiles/records/MobileWriter.h"
#include "objects/records/ObjectWriter.h"
#include "rooms/records/RoomWriter.h"
#include "shops/records/ShopWriter.h"
#include "zones/records/ZoneReader.h"
#include "zones/records/ZoneWriter.h"

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <type_traits>

namespace zw::test::server {
namespace {

// RowZoneFile spells out the same 50, with its rooms 5000 to 5099, by hand, so a change here must
// be made there too.
constexpr int RowZone = 50;

const ServerDef& ServerOf(Dialect dialect) {
    return dialect == Dialect::Tba ? TbaMud : CircleMud;
}

const char* DoesName(ServerDoes does) {
    switch (does) {
    case ServerDoes::Loads:
        return "loads it clean";
    case ServerDoes::Warns:
        return "loads it with a SYSERR";
    case ServerDoes::Refuses:
        return "refuses it";
    }
    return "";
}

// The zone a file of another kind than zones needs for its records, 5000 to 5099.
std::string RowZoneFile(Dialect dialect) {
    // tbaMUD's text has one line more before the zone's name and ten numbers where CircleMUD's has
    // four, so neither text can stand in for the other.
    if (dialect == Dialect::Tba) {
        return "#50\nZoneWright~\nThe rows' zone~\n5000 5099 30 0 0 0 0 0 -1 -1\nS\n$\n";
    }
    return "#50\nThe rows' zone~\n5000 5099 30 0\nS\n$\n";
}

// Throws when a folder cannot be created, since create_directories is called without an
// error_code; a file that cannot be opened or written gives false.
bool WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // Binary mode keeps each "\n" a single byte on every platform, so the file holds exactly the
    // row's text.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing before the state is tested brings out a failed write, such as on a full disk, that
    // would otherwise show only in the destructor, where it is lost.
    return static_cast<bool>(out.flush());
}

// A newline at the end adds no empty line, but one in the middle does: "a\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text.empty() ? " (none)" : text;
}

// What the core reader made of a row's file: the document and its text written back, or
// the error.
// `edited` is the text a save writes once every record was edited and nothing changed
// (FormatDocument, each entry marked edited), and `editedBack` why it does not read back to
// the same records ("" when it does); empty where the kind has no such save.
struct ReadOutcome {
    std::optional<ReadDocument> document;
    Dialect dialect = Dialect::Circle;
    Result<std::string> rewritten = std::string();
    // Starts as a success holding "", so a kind that never fills it still passes CheckReader's
    // assertion, and CheckServer sees from the empty text that there is nothing more to boot.
    Result<std::string> edited = std::string();
    std::string editedBack;
    Error error;
};

template <typename Record>
ReadOutcome ReadKind(const RecordKind<Record>& kind, const std::string& text,
                     const std::string& name) {
    ReadOutcome outcome;
    auto read = kind.parse(text, name);
    if (!read) {
        outcome.error = read.error();
        return outcome;
    }
    outcome.dialect = read.value().dialect;
    // Shops have their own writer and no edited save. The branch is chosen at compile time, so the
    // other one is not instantiated for ShopRecord.
    if constexpr (std::is_same_v<Record, ShopRecord>) {
        outcome.rewritten = FormatShops(read.value());
    } else {
        outcome.rewritten = FormatDocument(kind, read.value(), RowZone);
        // A copy, so that the edited marks reach neither the document handed on in the outcome nor
        // the text in `rewritten`.
        Document<Record> edited = read.value();
        for (Entry<Record>& entry : edited.entries) {
            entry.edited = true;
        }
        outcome.edited = FormatDocument(kind, edited, RowZone);
        // When the save itself fails, `editedBack` stays "" and the error is kept in `edited`,
        // which is why CheckReader asserts on `edited` first.
        if (outcome.edited) {
            const auto back = kind.parse(outcome.edited.value(), name);
            if (!back) {
                outcome.editedBack = "it is refused: " + FormatError(back.error());
            } else if (back.value().dialect != read.value().dialect ||
                       back.value().size() != read.value().size()) {
                outcome.editedBack = "it reads back in another dialect or number of records";
            } else {
                // The branch before has shown both sizes equal, so the index is in range on both
                // sides. The first record that differs ends the loop and is counted from 1 in the
                // message.
                for (int i = 0; i < edited.size(); ++i) {
                    if (!(back.value()[i] == edited[i])) {
                        outcome.editedBack =
                            "record " + std::to_string(i + 1) + " reads back otherwise";
                        break;
                    }
                }
            }
        }
    }
    // Comes last because the dialect, both texts and the comparison are all taken from `read`,
    // which the move empties.
    outcome.document = std::move(read.value());
    return outcome;
}

ReadOutcome ReadRow(const Row& row) {
    const std::string name = std::to_string(RowZone) + "." + row.kind;
    const std::string kind = row.kind;
    if (kind == "wld") {
        return ReadKind(RoomFile, row.text, name);
    }
    if (kind == "mob") {
        return ReadKind(MobileFile, row.text, name);
    }
    if (kind == "obj") {
        return ReadKind(ObjectFile, row.text, name);
    }
    if (kind == "shp") {
        return ReadKind(ShopFile, row.text, name);
    }
    // Every kind not matched above is parsed as a zone. `edited` keeps its empty default here, as
    // it does for shops.
    ReadOutcome outcome;
    auto read = ParseZone(row.text, name);
    if (!read) {
        outcome.error = read.error();
        return outcome;
    }
    outcome.dialect = read.value().dialect;
    outcome.rewritten = FormatZone(read.value());
    outcome.document = std::move(read.value());
    return outcome;
}

// The finding lines zonewright-check --world printed on the row's file.
struct CheckerOutcome {
    std::vector<std::string> lines;
    std::string failure;
};

CheckerOutcome RunChecker(const RowWorld& world) {
    CheckerOutcome outcome;
    // A world that could not be built is reported as the checker's failure, so that an empty list
    // of findings is not mistaken for a file without any.
    if (!world.failure().empty()) {
        outcome.failure = world.failure();
        return outcome;
    }
    const Run run = RunShell(Quote(ZW_CHECK_TOOL) + " --world " + Quote(world.path().string()));
    // 0 and 1 are both ordinary ends, 1 being the status CheckChecker expects when an error is
    // found. With any other status the output is not searched for findings.
    if (run.status != 0 && run.status != 1) {
        outcome.failure = "zonewright-check failed: " + run.output;
        return outcome;
    }
    // For a room row this is "/wld/50.wld:", which passes over findings on the "/zon/50.zon:"
    // added beside it and on the minimal world's own files.
    const std::string file = "/" + world.fileName() + ":";
    for (const std::string& line : Lines(run.output)) {
        if (line.find(file) != std::string::npos) {
            outcome.lines.push_back(line);
        }
    }
    return outcome;
}

// Severity and words must stand in the same line. The space before the severity and the colon
// after it keep "error" from matching inside a longer word.
bool HasFinding(const std::vector<std::string>& lines, const std::string& severity,
                const std::string& words) {
    for (const std::string& line : lines) {
        if ((line.find(": " + severity + ": ") != std::string::npos ||
             line.find(" " + severity + ": ") != std::string::npos) &&
            line.find(words) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Reads the number from a line such as "SERVER: rc 0,". A line without that form gives -1, which
// counts as a server that stopped: it meets a Refuses row and fails a Warns row.
int ExitCode(const Boot& boot) {
    static const std::regex rc(R"(^SERVER: rc (-?\d+),)");
    std::smatch m;
    return std::regex_search(boot.serverLine, m, rc) ? std::stoi(m[1]) : -1;
}

// Looks only at the SYSERR lines. For a row without words the exit code alone decides.
bool SaysWords(const Boot& boot, const std::string& words) {
    if (words.empty()) {
        return true; // a server that crashes says nothing
    }
    for (const std::string& syserr : boot.syserrs) {
        if (syserr.find(words) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

// googletest finds this by argument-dependent lookup when it prints a test's parameter; without
// it, it would fall back to dumping the bytes of the Row.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// The server's name is part of the folder's name, so the two must change together. This is the
// fixture itself: tests write only into RowWorld's copy of it.
fs::path MinimalWorld(const ServerDef& server) {
    return fs::path(ZW_TEST_DATA) / "servers" / (std::string("minimal-") + server.name);
}

RowWorld::RowWorld(const Row& row) : RowWorld(row, row.text) {}

// Keeps a reference to `row`, which must therefore outlive the world. A failed write is kept in
// failure(), which callers check before they trust a run in path().
RowWorld::RowWorld(const Row& row, const std::string& text)
    : row_(row), copy_(MinimalWorld(ServerOf(row.dialect))) {
    // The new files are first laid out beside the world, as row/wld/50.wld for a room row, and
    // AddFiles then brings them in.
    const fs::path from = copy_.path().parent_path() / "row";
    const std::string kind = row.kind;
    // The kinds the minimal world has no file of still need an index the server can list,
    // an empty one.
    bool written = true;
    for (const char* folder : {"shp", "qst"}) {
        const fs::path index = copy_.path() / folder / "index";
        // Both dialects need the shop index, only tbaMUD the quest one. An index the minimal world
        // already has is left as it is.
        const bool wanted = std::string(folder) != "qst" || row.dialect == Dialect::Tba;
        if (wanted && !fs::exists(index)) {
            written = written && WriteText(index, "$\n");
        }
    }
    written = written && WriteText(from / kind / (std::to_string(RowZone) + "." + kind), text);
    // A zone row is itself zone 50: writing the stock zone as well would overwrite the row's text
    // at the same path.
    if (kind != "zon") {
        written = written && WriteText(from / "zon" / (std::to_string(RowZone) + ".zon"),
                                       RowZoneFile(row.dialect));
    }
    if (!written) {
        failure_ = "cannot write the row's files into " + from.string();
        return;
    }
    failure_ = AddFiles(copy_.path(), from);
}

std::string RowWorld::fileName() const {
    return std::string(row_.kind) + "/" + std::to_string(RowZone) + "." + row_.kind;
}

::testing::AssertionResult VerdictsAgree(const Row& row) {
    // Judges the row by its own fields, with nothing read or booted, so a row that contradicts
    // itself is caught even where no server is installed.
    const ProgramVerdict& program = row.program;
    bool findsError = false;
    bool findsWarning = false;
    for (const WantedFinding& finding : program.findings) {
        findsError = findsError || finding.severity == "error";
        findsWarning = findsWarning || finding.severity == "warning";
    }
    bool agree = true;
    // A Loads row may carry warnings but no error. A Warns row whose only finding is a "note"
    // disagrees, as a note sets neither flag. A Refuses row is met by the reader's refusal or by
    // an error from the checks.
    switch (row.server.does) {
    case ServerDoes::Loads:
        agree = program.reads && !findsError;
        break;
    case ServerDoes::Warns:
        agree = program.reads && (findsError || findsWarning);
        break;
    case ServerDoes::Refuses:
        agree = !program.reads || findsError;
        break;
    }
    if (agree) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << DialectName(row.dialect) << " " << DoesName(row.server.does)
           << (program.reads ? ", the editor reads it" : ", the editor refuses it")
           << (findsError     ? " and its checks find an error"
               : findsWarning ? " and its checks warn"
                              : " and its checks find nothing wrong");
}

void CheckReader(const Row& row) {
    const ReadOutcome read = ReadRow(row);
    if (!row.program.reads) {
        // A failed ASSERT leaves the function, so the line and message below are compared only
        // when there is an error to look at.
        ASSERT_FALSE(read.document)
            << "the reader read a file it must refuse with '" << row.program.words << "'";
        EXPECT_EQ(read.error.line, row.program.line) << FormatError(read.error);
        EXPECT_NE(read.error.message.find(row.program.words), std::string::npos)
            << "expected '" << row.program.words << "' in " << FormatError(read.error);
        return;
    }
    ASSERT_TRUE(read.document) << "the reader refused a file it must read: "
                               << FormatError(read.error);
    EXPECT_EQ(read.dialect, row.dialect) << "read as a " << DialectName(read.dialect) << " file";
    ASSERT_TRUE(read.rewritten) << FormatError(read.rewritten.error());
    EXPECT_EQ(read.rewritten.value(), row.text) << "the file written back is not the file read";
    ASSERT_TRUE(read.edited) << "saved after an edit, the file cannot be written: "
                             << FormatError(read.edited.error());
    EXPECT_EQ(read.editedBack, "") << "saved after an edit that changed nothing, the file does "
                                      "not read back as it was read:\n"
                                   << read.edited.value();
    // Rows may leave `fields` empty, and calling an empty std::function throws.
    if (row.program.fields) {
        row.program.fields(*read.document);
    }
}

void CheckChecker(const Row& row) {
    const RowWorld world(row);
    const CheckerOutcome checked = RunChecker(world);
    ASSERT_EQ(checked.failure, "");
    std::vector<WantedFinding> findings = row.program.findings;
    if (!row.program.reads) {
        // A file the reader refuses is one the world's checks cannot read, with its words.
        findings.push_back({"error", "cannot be read: "});
        // Wanted separately from "cannot be read: ", and also what lets the search for unnamed
        // errors below accept the reader's message.
        findings.push_back({"error", row.program.words});
    }
    for (const WantedFinding& finding : findings) {
        EXPECT_TRUE(HasFinding(checked.lines, finding.severity, finding.words))
            << "expected a finding '" << finding.severity << ": ..." << finding.words << "' on "
            << world.fileName() << "; the checker said:" << Joined(checked.lines);
    }
    // The opposite direction: each error on the file must contain the words of some wanted error.
    // Warnings and notes the row does not name are let through.
    for (const std::string& line : checked.lines) {
        if (line.find(": error: ") == std::string::npos) {
            continue;
        }
        bool wanted = false;
        for (const WantedFinding& finding : findings) {
            wanted = wanted ||
                     (finding.severity == "error" && line.find(finding.words) != std::string::npos);
        }
        EXPECT_TRUE(wanted) << "an error the row does not name: " << line;
    }

    // The checker on the file alone fails it where the server refuses it, naming the
    // errors the world's checks name.
    const fs::path file = world.path() / world.fileName();
    // The tool is given the bare name, such as 50.wld, from inside its folder; the && keeps it
    // from running elsewhere if the cd fails.
    const Run alone = RunShell("cd " + Quote(file.parent_path().string()) + " && " +
                               Quote(ZW_CHECK_TOOL) + " " + Quote(file.filename().string()));
    // Goes by the row's own findings, not the list extended above, so a refused file counts as an
    // error even when the row names none.
    bool findsError = !row.program.reads;
    for (const WantedFinding& finding : row.program.findings) {
        if (finding.severity != "error") {
            continue;
        }
        findsError = true;
        EXPECT_TRUE(HasFinding(Lines(alone.output), "error", finding.words))
            << "expected 'error: ..." << finding.words << "' from zonewright-check "
            << file.filename().string() << ", which said:\n"
            << alone.output;
    }
    // The status must match exactly: a row with nothing but warnings has to end with 0.
    EXPECT_EQ(alone.status, findsError ? 1 : 0)
        << "zonewright-check " << file.filename().string() << " said:\n"
        << alone.output;
}

namespace {

// What the server of `row`'s dialect says of `text` as the row's file.
Boot BootRowText(const Row& row, const std::string& text) {
    const RowWorld world(row, text);
    // ASSERT cannot be used in a function that returns a value, so a failed setup is recorded here
    // and the boot still goes ahead.
    EXPECT_EQ(world.failure(), "");
    return BootWorld(ServerOf(row.dialect), world.path());
}

} // namespace

void CheckServer(const Row& row) {
    const ServerDef& server = ServerOf(row.dialect);
    if (const std::string why = WhyNoServer(server); !why.empty()) {
        GTEST_SKIP() << "skipped: " << why;
    }
    const Boot boot = BootRowText(row, row.text);
    ASSERT_NE(boot.status, 2) << boot.output;
    // What the editor saves after an edit that changed nothing, the server loads as it
    // loads the file: clean where the file boots clean, to the end where it warns.
    const ReadOutcome read = ReadRow(row);
    // The second boot needs a file that both the editor and the server accept. `read.edited` is
    // tested before its value is taken, and the empty text leaves out shops and zones.
    if (row.program.reads && row.server.does != ServerDoes::Refuses && read.document &&
        read.edited && !read.edited.value().empty()) {
        const Boot saved = BootRowText(row, read.edited.value());
        if (row.server.does == ServerDoes::Loads) {
            EXPECT_TRUE(BootedClean(saved)) << "the file saved after an edit:\n"
                                            << read.edited.value();
        } else {
            // Only reaching the end is asked of a Warns row's saved text; its SYSERR is not looked
            // for a second time.
            EXPECT_EQ(ExitCode(saved), 0)
                << "the server stopped at the file saved after an edit: " << saved.serverLine
                << Joined(saved.syserrs) << "\n"
                << read.edited.value();
        }
    }
    switch (row.server.does) {
    case ServerDoes::Loads:
        EXPECT_TRUE(BootedClean(boot));
        break;
    case ServerDoes::Warns:
        EXPECT_EQ(ExitCode(boot), 0)
            << "the server stopped: " << boot.serverLine << Joined(boot.syserrs);
        EXPECT_TRUE(SaysWords(boot, row.server.words))
            << "expected a SYSERR with '" << row.server.words << "', the server said "
            << boot.serverLine << Joined(boot.syserrs);
        break;
    case ServerDoes::Refuses:
        // A crash that leaves no rc line reads as -1 and so passes as a refusal, with words "" in
        // the row.
        EXPECT_NE(ExitCode(boot), 0)
            << "the server booted: " << boot.serverLine << Joined(boot.syserrs);
        EXPECT_TRUE(SaysWords(boot, row.server.words))
            << "expected a SYSERR with '" << row.server.words << "', the server said "
            << boot.serverLine << Joined(boot.syserrs);
        break;
    }
}

TEST_P(ServerRows, VerdictsAgree) {
    EXPECT_TRUE(VerdictsAgree(GetParam()));
}

TEST_P(ServerRows, ReaderDoesAsTheRowSays) {
    CheckReader(GetParam());
}

TEST_P(ServerRows, CheckerFindsWhatTheRowSays) {
    CheckChecker(GetParam());
}

// An ASSERT or GTEST_SKIP inside the helper returns from the helper alone, so anything added after
// the call would still run.
TEST_P(ServerRows, ServerDoesAsTheRowSays) {
    CheckServer(GetParam());
}

} // namespace zw::test::server

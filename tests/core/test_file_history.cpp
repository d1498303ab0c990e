// The history of written files: the versions kept before each write (numbered, timed,
// pruned to the newest twenty, one folder per file however its path is spelt), the
// records a write changed, the lines a comparison shows, and the recovery files of
// unsaved edits.

#include "CoreTestSupport.h"
#include "core/FileChanges.h"
#include "core/FileVersions.h"
#include "core/Recovery.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using zw::ChangedRecords;
using zw::DescribeChanges;
using zw::DiffLine;
using zw::DiffLines;
using zw::FileVersions;
using zw::FormatDiff;
using zw::KeptVersion;
using zw::ReadVersion;
using zw::RecordChange;
using zw::test::TempDir;
using Kind = RecordChange::Kind;

// The process id keeps two runs of the test program apart, and the test's name keeps the tests of
// one run apart.
std::string UniqueName(const char* test) {
    return "zw-history-" + std::to_string(::getpid()) + "-" + test;
}

// Milliseconds since the Unix epoch, the precision that the names of kept versions carry.
std::chrono::system_clock::time_point At(std::int64_t ms) {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(ms));
}

// The caller hands in the time of each write, so the test can expect exact times and an exact file
// name instead of reading the clock.
TEST(FileVersions, KeepsEachVersionWithItsTimeNewestFirst) {
    TempDir dir(UniqueName("keep"));
    const std::string file = (dir / "30.wld").string();
    FileVersions store((dir / "history").string());
    // A file with no history yet gives an empty list, not an error.
    EXPECT_TRUE(store.versions(file).empty());

    // 2027-01-04 06:17:58.123 UTC, and a second later.
    const std::int64_t first = 1799043478123;
    ASSERT_TRUE(store.keep(file, "one\n", At(first)).ok());
    ASSERT_TRUE(store.keep(file, "two\n", At(first + 1000)).ok());

    // Numbers rise in the order of the keep calls while the list runs from the newest, so index 0
    // holds number 2 and index 1 holds number 1.
    const std::vector<KeptVersion> kept = store.versions(file);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].number, 2);
    EXPECT_EQ(kept[1].number, 1);
    EXPECT_EQ(kept[0].replaced, At(first + 1000));
    EXPECT_EQ(kept[1].replaced, At(first));
    EXPECT_EQ(ReadVersion(kept[0]).value(), "two\n");
    EXPECT_EQ(ReadVersion(kept[1]).value(), "one\n");
    // The name is built from the number padded to six digits, the UTC time down to the millisecond
    // and the extension of the kept file. Padding makes names sort in number order.
    EXPECT_EQ(std::filesystem::path(kept[1].path).filename(), "000001-20270104T061758.123Z.wld");
    // The folder names the file it keeps in full.
    EXPECT_EQ(zw::test::ReadBytes(std::filesystem::path(store.folderOf(file)) / "path"),
              std::filesystem::weakly_canonical(file).string() + "\n");
}

TEST(FileVersions, KeepsTheNewestTwentyOnly) {
    TempDir dir(UniqueName("prune"));
    const std::string file = (dir / "30.mob").string();
    FileVersions store((dir / "history").string());
    // With 25 versions kept and room for 20, numbers 1 to 5 are dropped, so the oldest one left is
    // version 6. The times are a second apart, which makes age and number agree.
    for (int i = 1; i <= 25; ++i) {
        ASSERT_TRUE(store.keep(file, "version " + std::to_string(i), At(i * 1000)).ok());
    }
    const std::vector<KeptVersion> kept = store.versions(file);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(FileVersions::MaxVersions));
    EXPECT_EQ(ReadVersion(kept.front()).value(), "version 25");
    EXPECT_EQ(ReadVersion(kept.back()).value(), "version 6");
    // Nothing else is left in the folder: twenty versions and the name of the file.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(store.folderOf(file))) {
        ++entries;
    }
    // The one entry beyond the versions is the "path" file, which pruning must leave alone.
    EXPECT_EQ(entries, kept.size() + 1);
}

TEST(FileVersions, OneFolderPerFileHoweverItsPathIsSpelt) {
    TempDir dir(UniqueName("folders"));
    std::filesystem::create_directories(dir / "a");
    std::filesystem::create_directories(dir / "b");
    FileVersions store((dir / "history").string());
    // Both files are called 30.wld, so a history folder chosen by file name alone would mix their
    // versions.
    const std::string a = (dir / "a" / "30.wld").string();
    const std::string b = (dir / "b" / "30.wld").string();
    ASSERT_TRUE(store.keep(a, "of a", At(1000)).ok());
    ASSERT_TRUE(store.keep(b, "of b", At(2000)).ok());
    EXPECT_NE(store.folderOf(a), store.folderOf(b));
    // With a and b both on disk, b/../a leads back to a. The two spellings must share one history,
    // or versions kept under one would be missing under the other.
    EXPECT_EQ(store.folderOf(a), store.folderOf((dir / "b" / ".." / "a" / "30.wld").string()));
    ASSERT_EQ(store.versions(a).size(), 1u);
    EXPECT_EQ(ReadVersion(store.versions(a)[0]).value(), "of a");
    EXPECT_EQ(ReadVersion(store.versions(b)[0]).value(), "of b");
}

TEST(FileVersions, AFolderThatCannotBeMadeIsAnError) {
    TempDir dir(UniqueName("refused"));
    // A file stands where the history folder would be.
    std::ofstream(dir / "history") << "not a folder";
    FileVersions store((dir / "history").string());
    // The failure has to come back as a Status with a message; an exception escaping from keep
    // would fail this test as well.
    const zw::Status kept = store.keep((dir / "30.wld").string(), "bytes", At(0));
    ASSERT_FALSE(kept.ok());
    EXPECT_FALSE(kept.error().message.empty());
}

// Three records whose names and descriptions all differ, so that a replacement aimed at one text
// finds it in a single place. The "$~" line closes the file and belongs to no record.
const std::string Rooms = "#3000\nThe Hall~\nA hall.\n~\n30 0 0\nS\n"
                          "#3001\nThe Temple~\nA temple.\n~\n30 0 0\nS\n"
                          "#3002\nThe Yard~\nA yard.\n~\n30 0 0\nS\n"
                          "$~\n";

// One pair of file texts, with the changes expected between them and the sentence that describes
// those changes.
struct ChangeCase {
    const char* name;
    std::string before;
    std::string after;
    // Compared as a list, so the order counts: in the renumbered case the added record comes
    // before the removed one.
    std::vector<RecordChange> changes;
    const char* described;
};

// Records are matched by number. Renumbering 3002 to 3003 is therefore one record added and one
// removed, not a change. Lines outside the records, such as text after the "$~" line, are reported
// under the number -1. A differing line end is enough to make a record count as changed.
TEST(ChangedRecords, TellsTheRecordsAWriteChanged) {
    // Works on its own copy of the text, so Rooms stays whole for the next case. The text to
    // replace must be present: otherwise find gives npos and std::string::replace throws.
    auto replace = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    const ChangeCase cases[] = {
        {"nothing", Rooms, Rooms, {}, "nothing"},
        {"one text",
         Rooms,
         replace(Rooms, "A temple.", "A great temple."),
         {{3001, Kind::Changed}},
         "changed 3001"},
        {"added at the end",
         Rooms,
         replace(Rooms, "$~\n", "#3005\nNew~\nNew.\n~\n30 0 0\nS\n$~\n"),
         {{3005, Kind::Added}},
         "added 3005"},
        {"removed",
         Rooms,
         replace(Rooms, "#3001\nThe Temple~\nA temple.\n~\n30 0 0\nS\n", ""),
         {{3001, Kind::Removed}},
         "removed 3001"},
        {"renumbered",
         Rooms,
         replace(Rooms, "#3002", "#3003"),
         {{3003, Kind::Added}, {3002, Kind::Removed}},
         "added 3003; removed 3002"},
        {"a line end",
         Rooms,
         replace(Rooms, "The Hall~\n", "The Hall~\r\n"),
         {{3000, Kind::Changed}},
         "changed 3000"},
        {"after the end", Rooms, Rooms + "kept\n", {{-1, Kind::Changed}}, "changed other lines"},
        {"a shop's number line",
         "CircleMUD v3.0 Shop File~\n#3000~\n3010\n-1\n#3001~\n3011\n-1\n$~\n",
         "CircleMUD v3.0 Shop File~\n#3000~\n3010\n-1\n#3001~\n3012\n-1\n$~\n",
         {{3001, Kind::Changed}},
         "changed 3001"},
        {"two at once",
         Rooms,
         replace(replace(Rooms, "The Hall", "The Old Hall"), "A yard.", "A muddy yard."),
         {{3000, Kind::Changed}, {3002, Kind::Changed}},
         "changed 3000, 3002"},
    };
    for (const ChangeCase& c : cases) {
        const std::vector<RecordChange> found = ChangedRecords(c.before, c.after);
        // The description is made from the changes just found, so a wrong list usually fails both
        // checks.
        EXPECT_EQ(found, c.changes) << c.name;
        EXPECT_EQ(DescribeChanges(found), c.described) << c.name;
    }
}

TEST(DiffLines, ShowsTheChangedLinesWithTheirNeighbours) {
    const std::string before = "1\n2\n3\n4\n5\n6\n7\n8\n9\n";
    const std::string after = "1\n2\n3\nfour\n5\n6\n7\n8\n9\nten\n";
    // The eleven entries are the eight lines that stay, "4" removed, "four" added and "ten" added.
    // A removed line carries its number in the old text and an added line its number in the new
    // one, which is why "ten" has number 10 though the old text ends at 9.
    const std::vector<DiffLine> lines = DiffLines(before, after);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[3], (DiffLine{DiffLine::Kind::Removed, 4, "4"}));
    EXPECT_EQ(lines[4], (DiffLine{DiffLine::Kind::Added, 4, "four"}));
    EXPECT_EQ(lines[10], (DiffLine{DiffLine::Kind::Added, 10, "ten"}));
    EXPECT_EQ(FormatDiff(lines, 1), "@@ line 3 @@\n"
                                    "  3\n"
                                    "- 4\n"
                                    "+ four\n"
                                    "  5\n"
                                    "@@ line 9 @@\n"
                                    "  9\n"
                                    "+ ten\n");
    // Equal texts give no header either, so an empty string means that nothing differs.
    EXPECT_EQ(FormatDiff(DiffLines(before, before)), "");
}

TEST(DiffLines, ADifferencePastTheLimitIsShownRemovedAndAddedWhole) {
    // 2,100 lines changed between a shared first and last line: 2,101 squared pairs.
    std::string before = "head\n";
    std::string after = "head\n";
    for (int i = 0; i < 2100; ++i) {
        before += "old " + std::to_string(i) + "\n";
        after += (i == 1000 ? "old 1000" : "new " + std::to_string(i)) + "\n";
    }
    before += "tail\n";
    after += "tail\n";
    const std::vector<DiffLine> lines = DiffLines(before, after);
    // The shared head and tail are still recognised and count once, while the 2,100 lines between
    // them count twice: 2 + 4,200 = 4,202 entries.
    ASSERT_EQ(lines.size(), 2u + 2 * 2100);
    EXPECT_EQ(lines.front(), (DiffLine{DiffLine::Kind::Same, 1, "head"}));
    EXPECT_EQ(lines[1], (DiffLine{DiffLine::Kind::Removed, 2, "old 0"}));
    // Index 0 is the head and indexes 1 to 2100 are the removed lines, so the added lines start at
    // 2101.
    EXPECT_EQ(lines[2101], (DiffLine{DiffLine::Kind::Added, 2, "new 0"}));
    EXPECT_EQ(lines.back(), (DiffLine{DiffLine::Kind::Same, 2102, "tail"}));
}

// The counts hold only if as many lines as possible are kept. For the moved line, keeping "a"
// would give 1 shared, 3 removed and 3 added; keeping b, c and d gives 3, 1 and 1. The line end is
// part of what is compared, so "b" and "b\n" are different lines.
TEST(DiffLines, KeepsTheLinesBothTextsShare) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;
        int same;
        int removed;
        int added;
    };
    const Case cases[] = {
        {"from nothing", "", "a\nb\n", 0, 0, 2},
        {"to nothing", "a\nb\n", "", 0, 2, 0},
        {"moved line", "a\nb\nc\nd\n", "b\nc\nd\na\n", 3, 1, 1},
        {"inserted in the middle", "a\nb\nc\n", "a\nx\nb\ny\nc\n", 3, 0, 2},
        {"line end only", "a\r\nb\n", "a\nb\n", 1, 1, 1},
        {"no final line end", "a\nb", "a\nb\n", 1, 1, 1},
    };
    for (const Case& c : cases) {
        int same = 0, removed = 0, added = 0;
        // The conditional picks one of the three counters itself, not a copy of its value, so the
        // increment at the end lands in the chosen counter.
        for (const DiffLine& line : DiffLines(c.before, c.after)) {
            (line.kind == DiffLine::Kind::Same      ? same
             : line.kind == DiffLine::Kind::Removed ? removed
                                                    : added)++;
        }
        EXPECT_EQ(same, c.same) << c.name;
        EXPECT_EQ(removed, c.removed) << c.name;
        EXPECT_EQ(added, c.added) << c.name;
    }
}

TEST(Recovery, ReadsWhatItWrote) {
    // The values are, in order, the edited file's path, the record's kind, its number, its index
    // in the file, the run that wrote it and the record's bytes. The bytes hold an empty line of
    // their own, which shows that just the first empty line ends the header.
    const zw::Recovery kept{"/mud/wld/30.wld",
                            "Room",
                            3001,
                            1,
                            "4711-1",
                            "#3001\nThe Temple~\nA temple.\n\n~\n30 0 0\nS\n"};
    const std::string text = zw::FormatRecovery(kept);
    EXPECT_TRUE(text.starts_with("ZoneWright recovery 1\nfile /mud/wld/30.wld\nkind Room\n"
                                 "record 3001\nindex 1\nrun 4711-1\n\n#3001\n"))
        << text;
    const zw::Result<zw::Recovery> read = zw::ParseRecovery(text, "x.recovery");
    ASSERT_TRUE(read.ok()) << zw::FormatError(read.error());
    EXPECT_EQ(read.value(), kept);
    // A record not yet in the file.
    const zw::Recovery fresh{"30.wld", "Room", 3050, -1, "1-2", ""};
    EXPECT_EQ(zw::ParseRecovery(zw::FormatRecovery(fresh), "x").value(), fresh);
}

TEST(Recovery, RefusesABrokenFileWithItsLine) {
    struct Case {
        const char* bytes;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"", 0, "expected \"ZoneWright recovery 1\""},
        {"ZoneWright recovery 2\n", 1, "expected \"ZoneWright recovery 1\""},
        {"ZoneWright recovery 1\nkind Room\n", 2, "expected the line \"file ...\""},
        {"ZoneWright recovery 1\nfile a\nkind Room\nrecord x\n", 4,
         "expected a number after \"record \""},
        {"ZoneWright recovery 1\nfile a\nkind Room\nrecord 1\nindex 2 \n", 5,
         "expected a number after \"index \""},
        {"ZoneWright recovery 1\nfile a\nkind Room\nrecord 1\nindex 2\n\n", 6,
         "expected the line \"run ...\""},
        {"ZoneWright recovery 1\nfile \nkind Room\nrecord 1\nindex 2\nrun 1\n\n", 6,
         "expected the path of the file after \"file \""},
        {"ZoneWright recovery 1\nfile a\nkind Room\nrecord 1\nindex 2\nrun 1\n#1\n", 7,
         "expected an empty line before the record"},
    };
    for (const Case& c : cases) {
        const zw::Result<zw::Recovery> read = zw::ParseRecovery(c.bytes, "30.wld.recovery");
        ASSERT_FALSE(read.ok()) << c.bytes;
        // The error carries the name given as the second argument, since the bytes alone do not
        // tell which file they came from.
        EXPECT_EQ(read.error(), (zw::Error{"30.wld.recovery", c.line, c.message})) << c.bytes;
    }
}

TEST(Recovery, OneFileNamePerEditedFileAndOnlyThoseAreListed) {
    TempDir dir(UniqueName("recovery"));
    std::filesystem::create_directories(dir / "wld");
    const std::string a = (dir / "wld" / "30.wld").string();
    // A "." in the path must not change the name, or the recovery file of an edit could not be
    // found again under another spelling.
    EXPECT_EQ(zw::RecoveryFileName(a),
              zw::RecoveryFileName((dir / "wld" / "." / "30.wld").string()));
    // The same file name in another folder needs a name of its own, or the two files would
    // overwrite each other's unsaved edits.
    EXPECT_NE(zw::RecoveryFileName(a), zw::RecoveryFileName((dir / "30.wld").string()));
    EXPECT_TRUE(zw::RecoveryFileName(a).starts_with("30.wld-"));
    // A folder that does not exist lists as empty, so callers need not create it first.
    EXPECT_TRUE(zw::RecoveryFilesIn((dir / "none").string()).empty());
    // The contents are no valid recovery text, yet the file is listed: the choice is made without
    // parsing, and a broken file shows up later as a ParseRecovery error.
    std::ofstream(dir / zw::RecoveryFileName(a)) << "x";
    std::ofstream(dir / "notes.txt") << "x";
    const std::vector<std::string> listed = zw::RecoveryFilesIn(dir.path().string());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(std::filesystem::path(listed[0]).filename(), zw::RecoveryFileName(a));
}

} // namespace

// Each server boots its stock world as it is, and again with every file the checker reads
// replaced by zonewright-check --rewrite's output: the same records and no SYSERR. Broken
// files swapped into a stock world stop the server, and the failure quotes its SYSERR.

#include "server/ServerBoot.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <ostream>
#include <regex>
#include <string>

namespace zw::test::server {
namespace {

struct ServerCase {
    ServerDef server;
    // Whether the rewritten stock world is expected to boot as the stock one does.
    bool rewriteBoots;
};
void PrintTo(const ServerCase& c, std::ostream* out) {
    *out << c.server.name;
}

const ServerCase Servers[] = {
    {CircleMud, true},
    {TbaMud, true},
};

class StockWorlds : public ::testing::TestWithParam<ServerCase> {
protected:
    void SetUp() override {
        if (const std::string why = WhyNoServer(GetParam().server); !why.empty()) {
            GTEST_SKIP() << "skipped: " << why;
        }
    }
    const ServerDef& server() const { return GetParam().server; }
};

TEST_P(StockWorlds, BootsCleanAsItIs) {
    const Boot baseline = BootWorld(server(), StockWorld(server()));
    std::cout << server().name << " stock world: " << baseline.serverLine << "\n";
    EXPECT_TRUE(BootedClean(baseline));
    ASSERT_TRUE(baseline.counts) << baseline.output;
    EXPECT_GT(baseline.counts->rooms, 0);
    EXPECT_GT(baseline.counts->mobs, 0);
    EXPECT_GT(baseline.counts->objs, 0);
}

TEST_P(StockWorlds, BootsTheSameWithTheCheckersRewrite) {
    const Boot baseline = BootWorld(server(), StockWorld(server()));
    ASSERT_TRUE(BootedClean(baseline));

    WorldCopy world(StockWorld(server()));
    const Rewrite rewrite = RewriteWorld(world.path());
    ASSERT_EQ(rewrite.failure, "");
    EXPECT_FALSE(rewrite.rewritten.empty());
    std::cout << server().name << ": " << rewrite.rewritten.size()
              << " files rewritten, these left as they are:\n";
    for (const std::string& refused : rewrite.refused) {
        std::cout << "  " << refused << "\n";
    }
    const Boot rewritten = BootWorld(server(), world.path());
    std::cout << server().name << " rewritten world: " << rewritten.serverLine << "\n";
    const auto clean = BootedClean(rewritten);
    const auto same = CountsAre(rewritten, baseline);
    if (GetParam().rewriteBoots) {
        EXPECT_TRUE(clean);
        EXPECT_TRUE(same);
    } else {
        EXPECT_FALSE(clean && same)
            << "the rewritten " << server().name
            << " world now boots as the stock one: the case is expected to pass now";
        std::cout << "expected to fail until the checker reads this server's files: "
                  << clean.message() << "\n"
                  << same.message() << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, StockWorlds, ::testing::ValuesIn(Servers),
                         [](const auto& info) { return std::string(info.param.server.name); });

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text of a stock trigger or quest file out of its saver's form, as a builder's
// editor may leave it, but read by the server as it reads the stock file: a comment line
// and an empty line before every record, runs of blanks between the pieces of each
// attach or number line, and a line after the "$~" line.
std::string OutOfForm(const std::string& text) {
    static const std::regex numberLine(R"(^(-?\d+) (\S+) (-?\d+)$)");
    std::string out;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t lf = text.find('\n', from);
        const std::size_t end = lf == std::string::npos ? text.size() : lf;
        std::string line = text.substr(from, end - from);
        from = end + 1;
        if (line.starts_with('#')) {
            out += "* kept by hand\n\n";
        } else if (std::regex_match(line, numberLine)) {
            line = std::regex_replace(line, numberLine, "$1   $2\t$3");
        }
        out += line + "\n";
    }
    return out + "anything after the end\n";
}

// tbaMUD's trigger and quest files out of their savers' form boot as the stock ones, and
// zonewright-check --rewrite writes them back as tbaMUD's savers wrote them: the stock
// files byte for byte, which boot with the same records and no SYSERR (a trigger lost
// would be one, at every room, mobile or object that names it).
TEST(TbaMudScripts, FilesOutOfTheSaversFormAreRewrittenAsTheStockOnes) {
    if (const std::string why = WhyNoServer(TbaMud); !why.empty()) {
        GTEST_SKIP() << "skipped: " << why;
    }
    const Boot baseline = BootWorld(TbaMud, StockWorld(TbaMud));
    ASSERT_TRUE(BootedClean(baseline));

    WorldCopy world(StockWorld(TbaMud));
    constexpr const char* Scripts[] = {"trg", "qst"};
    int changed = 0;
    for (const char* kind : Scripts) {
        for (const std::string& entry : IndexEntries(world.path() / kind / "index")) {
            const fs::path path = world.path() / kind / entry;
            const std::string text = OutOfForm(Bytes(path));
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << text;
            out.close();
            ASSERT_TRUE(out) << "cannot write " << path;
            ++changed;
        }
    }
    // trg/index names 188 of the 189 trigger files (not 73.trg); qst/index all 8.
    EXPECT_EQ(changed, 188 + 8);
    const Boot outOfForm = BootWorld(TbaMud, world.path());
    EXPECT_TRUE(BootedClean(outOfForm));
    EXPECT_TRUE(CountsAre(outOfForm, baseline));

    const Rewrite rewrite = RewriteWorld(world.path(), Scripts);
    ASSERT_EQ(rewrite.failure, "");
    EXPECT_EQ(rewrite.refused, std::vector<std::string>{});
    EXPECT_EQ(rewrite.rewritten.size(), 188u + 8u);
    for (const std::string& name : rewrite.rewritten) {
        EXPECT_TRUE(Bytes(world.path() / name) == Bytes(StockWorld(TbaMud) / name))
            << name << " is not written back as tbaMUD's saver wrote it";
    }
    const Boot rewritten = BootWorld(TbaMud, world.path());
    std::cout << "tbaMUD with its scripts rewritten: " << rewritten.serverLine << "\n";
    EXPECT_TRUE(BootedClean(rewritten));
    EXPECT_TRUE(CountsAre(rewritten, baseline));
}

// A fixture folder of tests/data/servers (wld/ mob/ obj/ ... with the files to swap in)
// that stops the server, with what its SYSERR says.
struct BrokenCase {
    ServerDef server;
    const char* fixture;
    const char* syserr;
};
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.server.name << " " << c.fixture;
}

const BrokenCase Broken[] = {
    // The type letter of a mobile read by a reader that does not know the file's form.
    {CircleMud, "mob-type-zero", "Unsupported mob type '0' in mob #16000"},
    {TbaMud, "mob-type-zero", "Unsupported mob type '0' in mob #16000"},
    // The servers keep six applies per object.
    {CircleMud, "seven-applies", "Too many A fields (6 max), object #16000"},
    {TbaMud, "seven-applies", "Too many A fields (6 max), object #16000"},
};

class BrokenFiles : public ::testing::TestWithParam<BrokenCase> {
protected:
    void SetUp() override {
        if (const std::string why = WhyNoServer(GetParam().server); !why.empty()) {
            GTEST_SKIP() << "skipped: " << why;
        }
    }
};

TEST_P(BrokenFiles, StopTheServerAndTheFailureQuotesItsSyserr) {
    const BrokenCase& c = GetParam();
    WorldCopy world(StockWorld(c.server));
    ASSERT_EQ(AddFiles(world.path(), fs::path(ZW_TEST_DATA) / "servers" / c.fixture), "");
    const Boot boot = BootWorld(c.server, world.path());
    const auto clean = BootedClean(boot);
    ASSERT_FALSE(clean) << "the server booted " << c.fixture;
    EXPECT_NE(boot.status, 2) << boot.output;
    const std::string message = clean.message();
    std::cout << c.server.name << " with " << c.fixture << ": " << message << "\n";
    EXPECT_NE(message.find(c.syserr), std::string::npos) << message;
    EXPECT_NE(message.find("SYSERR"), std::string::npos) << message;
    EXPECT_NE(message.find("SERVER: rc 1"), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenFiles, ::testing::ValuesIn(Broken), [](const auto& info) {
    std::string name = std::string(info.param.server.name) + "_" + info.param.fixture;
    for (char& ch : name) {
        ch = ch == '-' ? '_' : ch;
    }
    return name;
});

// The reading of syntax-check's output, on what it prints.
TEST(ReadBoot, TakesTheSyserrLinesAndTheCountsOfTheServerLine) {
    const Boot boot = ReadBoot(1, "SYSERR: Room 16000 is outside of any zone.\n"
                                  "SERVER: rc 1, 1 SYSERR,  rooms,  mobs,  objs\n");
    EXPECT_EQ(boot.syserrs.size(), 1u);
    EXPECT_FALSE(boot.counts);

    const Boot counted = ReadBoot(0, "SERVER: rc 0, 0 SYSERR, 1880 rooms, 569 mobs, 679 objs\n");
    ASSERT_TRUE(counted.counts);
    EXPECT_EQ(counted.counts->rooms, 1880);
    EXPECT_EQ(counted.counts->mobs, 569);
    EXPECT_EQ(counted.counts->objs, 679);
    EXPECT_TRUE(BootedClean(counted));
    EXPECT_FALSE(CountsAre(counted, counted, Counts{1, 0, 0}));
    EXPECT_TRUE(CountsAre(ReadBoot(0, "SERVER: rc 0, 0 SYSERR, 1881 rooms, 569 mobs, 679 objs\n"),
                          counted, Counts{1, 0, 0}));
}

} // namespace
} // namespace zw::test::server

// A new zone's files added to a stock world's indexes as "Add to Index" adds them: the
// server loads the files in index order and finds records by binary search over all of
// them, so only files at their place in zone-number order boot.

#include "core/TextReader.h"
#include "core/WorldIndex.h"
#include "server/ServerBoot.h"
#include "worlds/checks/WorldChecks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>

namespace zw::test::server {
namespace {

TEST(AddToIndex, TheNewZonesFilesBootAtTheirPlaceInZoneOrder) {
    if (const std::string why = WhyNoServer(CircleMud); !why.empty()) {
        GTEST_SKIP() << "skipped: " << why;
    }
    const Boot baseline = BootWorld(CircleMud, StockWorld(CircleMud));
    ASSERT_TRUE(BootedClean(baseline));

    // Zone 45 (rooms, mobiles, objects 4500-4599) falls between the stock zones 40 and
    // 50, below 186, the last one the indexes list.
    WorldCopy world(StockWorld(CircleMud));
    const fs::path fixture = fs::path(ZW_TEST_DATA) / "servers" / "zone-45";
    for (const char* kind : {"zon", "wld", "mob", "obj"}) {
        const std::string name = std::string("45.") + kind;
        fs::copy_file(fixture / kind / name, world.path() / kind / name);
        const fs::path index = world.path() / kind / "index";
        const Status added = AddFileToIndex(index.string(), name);
        ASSERT_TRUE(added.ok()) << FormatError(added.error());
        const std::vector<std::string> entries = IndexEntries(index);
        const auto at = std::find(entries.begin(), entries.end(), name);
        ASSERT_NE(at, entries.end()) << kind;
        const std::string before = at == entries.begin() ? "" : *(at - 1);
        const std::string after = at + 1 == entries.end() ? "" : *(at + 1);
        EXPECT_EQ(before, std::string("40.") + kind);
        EXPECT_EQ(after, std::string("50.") + kind);
    }
    const Boot boot = BootWorld(CircleMud, world.path());
    std::cout << "circlemud with zone 45: " << boot.serverLine << "\n";
    EXPECT_TRUE(BootedClean(boot));
    EXPECT_TRUE(CountsAre(boot, baseline, {2, 1, 2}));
}

// How a file of zone 45 stands in its folder's index.
enum class Listed { InOrder, BeforeTheDollar, Twice, Not };

// Copies zone 45's file of `kind` into `world` and lists it as `listed` says.
void Place(const fs::path& world, const char* kind, Listed listed) {
    const std::string name = std::string("45.") + kind;
    const fs::path fixture = fs::path(ZW_TEST_DATA) / "servers" / "zone-45";
    fs::copy_file(fixture / kind / name, world / kind / name);
    const fs::path index = world / kind / "index";
    if (listed == Listed::InOrder || listed == Listed::Twice) {
        const Status added = AddFileToIndex(index.string(), name);
        ASSERT_TRUE(added.ok()) << FormatError(added.error());
    }
    if (listed == Listed::BeforeTheDollar || listed == Listed::Twice) {
        // Added at the end of the list: just before the "$", after zone 186.
        std::string text = ReadWholeFile(index.string()).value();
        text.insert(text.rfind("\n$") + 1, name + "\n");
        ASSERT_TRUE(WriteFileAtomically(index.string(), text).ok());
    }
}

// The checks' finding of `check` on `file` ("zon/45.zon"), or "" when there is none.
std::string FindingOn(const fs::path& world, const std::string& check, const std::string& file) {
    const Result<World> read = ReadWorld(world.string());
    EXPECT_TRUE(read.ok());
    if (!read) {
        return {};
    }
    for (const Finding& finding : CheckWorld(read.value())) {
        if (finding.check == check && finding.name == file) {
            return finding.message;
        }
    }
    return {};
}

struct IndexCase {
    const char* what;
    Listed zon, wld, mob, obj;
    const char* syserr; // what the server says of it
    const char* check;  // the finding that says so before the boot
    const char* file;
    const char* text;
};
void PrintTo(const IndexCase& c, std::ostream* out) {
    *out << c.what;
}

const IndexCase IndexCases[] = {
    // The first room goes to the next zone up, whose bottom the second is below.
    {"ZoneFileLeftOut", Listed::Not, Listed::InOrder, Listed::InOrder, Listed::InOrder,
     "Room #4501 is below zone 11", "room-outside-zone", "wld/45.wld",
     "its zone is zone 45 (4500-4599) of zon/45.zon, which zon/index does not name: adding "
     "45.zon to zon/index, in zone-number order, fixes the boot"},
    {"MobilesAndObjectsAfterZone186", Listed::InOrder, Listed::InOrder, Listed::BeforeTheDollar,
     Listed::BeforeTheDollar, "Invalid vnum 4500, cmd disabled", "index-order", "mob/45.mob",
     "mob/index lists 45.mob after 186.mob"},
    {"RoomsAfterZone186", Listed::InOrder, Listed::BeforeTheDollar, Listed::InOrder,
     Listed::InOrder, "Room #4500 is below zone", "index-order", "wld/45.wld",
     "wld/index lists 45.wld after 186.wld"},
    {"RoomsListedTwice", Listed::InOrder, Listed::Twice, Listed::InOrder, Listed::InOrder,
     "Room #4500 is below zone", "index-repeat", "wld/index",
     "the index names 45.wld again (first on line 12): the server loads it once for each, so "
     "each of its 2 rooms is held twice"},
    {"ObjectsLeftOut", Listed::InOrder, Listed::InOrder, Listed::InOrder, Listed::Not,
     "Invalid vnum 4500, cmd disabled", "unindexed-file", "obj/45.obj",
     "the loaded files refer to 2 of its objects, which the server then does not find: object "
     "4500 (the E command of zon/45.zon line 5), object 4501 (the G command of zon/45.zon line "
     "6)"},
};

class IndexFaults : public ::testing::TestWithParam<IndexCase> {
protected:
    void SetUp() override {
        if (const std::string why = WhyNoServer(CircleMud); !why.empty()) {
            GTEST_SKIP() << "skipped: " << why;
        }
    }
};

// What the checks say of an index before the boot is what the server says at it.
TEST_P(IndexFaults, TheChecksSayWhatTheServerSays) {
    const IndexCase& c = GetParam();
    WorldCopy world(StockWorld(CircleMud));
    Place(world.path(), "zon", c.zon);
    Place(world.path(), "wld", c.wld);
    Place(world.path(), "mob", c.mob);
    Place(world.path(), "obj", c.obj);
    const Boot boot = BootWorld(CircleMud, world.path());
    const auto clean = BootedClean(boot);
    ASSERT_FALSE(clean) << "the server booted";
    const std::string said = clean.message();
    EXPECT_NE(said.find(c.syserr), std::string::npos) << said;
    const std::string finding = FindingOn(world.path(), c.check, c.file);
    EXPECT_NE(finding.find(c.text), std::string::npos) << "[" << c.check << "] " << finding;
}

INSTANTIATE_TEST_SUITE_P(Cases, IndexFaults, ::testing::ValuesIn(IndexCases),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace zw::test::server

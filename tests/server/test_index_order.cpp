// A new zone's files added to a stock world's indexes as "Add to Index" adds them: the
// server loads the files in index order and finds records by binary search over all of
// them, so only files at their place in zone-number order boot.

#include "core/WorldIndex.h"
#include "server/ServerBoot.h"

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
        // The copy keeps the stock files' modes; the builder's own index is writable.
        fs::permissions(index, fs::perms::owner_write, fs::perm_options::add);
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

} // namespace
} // namespace zw::test::server

// The names the shop editor shows and checks a shop's numbers against: the rooms, mobiles
// and objects of the world files around a shop file, in either layout.

#include "CoreTestSupport.h"
#include "worlds/names/ZoneNames.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace zw;
using namespace zw::test;

// tests/data/zones: zone 40 in the servers' layout, a room of zone 41 and a broken
// 42.mob beside it.
const fs::path World = fs::path(ZW_TEST_DATA) / "zones";

struct LayoutCase {
    const char* name;
    // Where the world's files go in the test's folder: kind ("wld") to folder ("" for the
    // folder itself); and where the shop file stands.
    std::vector<std::pair<std::string, std::string>> kinds;
    std::string shopFolder;
    std::vector<std::string> filesRead;
};

TEST(ShopNames, ComeFromTheZonesFilesBesideTheShopFileOrInTheSiblingFolders) {
    const std::vector<LayoutCase> cases{
        {"servers' layout",
         {{"wld", "wld"}, {"mob", "mob"}, {"obj", "obj"}},
         "shp",
         {"40.wld", "41.wld", "40.mob", "40.obj"}},
        {"beside the shop file",
         {{"wld", ""}, {"mob", ""}, {"obj", ""}},
         "",
         {"40.wld", "41.wld", "40.mob", "40.obj"}},
        // A folder named shp that holds the zone's files itself: they are the ones read.
        {"beside it in a folder named shp",
         {{"wld", "shp"}, {"mob", "shp"}, {"obj", "shp"}},
         "shp",
         {"40.wld", "41.wld", "40.mob", "40.obj"}},
    };
    for (const LayoutCase& c : cases) {
        TempDir dir("zw_shop_names");
        for (const auto& [kind, folder] : c.kinds) {
            const fs::path to = folder.empty() ? dir.path() : dir / folder;
            fs::create_directories(to);
            for (const auto& file : fs::directory_iterator(World / kind)) {
                fs::copy_file(file.path(), to / file.path().filename());
            }
        }
        fs::create_directories(dir / c.shopFolder);
        const ZoneNames names = LoadZoneNames((dir / c.shopFolder / "40.shp").string());
        ASSERT_NE(names.mobileName(4000), nullptr) << c.name;
        EXPECT_EQ(*names.mobileName(4000), "the gate guard") << c.name;
        ASSERT_NE(names.roomName(4001), nullptr) << c.name;
        EXPECT_EQ(*names.roomName(4001), "The Courtyard") << c.name;
        ASSERT_NE(names.objectName(4001), nullptr) << c.name;
        EXPECT_EQ(*names.objectName(4001), "a leather bag") << c.name;
        EXPECT_EQ(names.filesRead, c.filesRead) << c.name;
        ASSERT_EQ(names.skipped.size(), 1u) << c.name;
        EXPECT_EQ(names.skipped[0].file, "42.mob") << c.name;
    }
}

TEST(ShopNames, AShopFileAloneHasNoNames) {
    TempDir dir("zw_shop_names_alone");
    fs::create_directories(dir / "shp");
    const ZoneNames names = LoadZoneNames((dir / "shp" / "40.shp").string());
    EXPECT_TRUE(names.filesRead.empty());
    EXPECT_TRUE(names.mobiles.empty());
    EXPECT_TRUE(names.rooms.empty());
}

} // namespace

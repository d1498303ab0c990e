/*
 * Checks the fixed tables behind the shop records: flag bits, trade restrictions, tempers,
 * messages and item type names. The first tests look for repeated entries and a changed order,
 * because a row's position or bit is the number that stands in a file. The item type names are
 * also run through the line reader. The last test compares the tables with arrays cut out of the
 * servers' C sources, and is skipped when the environment names no folder for them.
 */
#include "CoreTestSupport.h"
#include "shops/records/ShopReader.h"
#include "shops/records/ShopTables.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace zw;
using namespace zw::test;
namespace fs = std::filesystem;

// Works for any table of BitDef rows; the bits and the object names must each be unique within the
// one table, not across tables.
template <typename Table> void ExpectDistinctBits(const Table& table) {
    std::int64_t seen = 0;
    std::set<std::string> names;
    for (const BitDef& def : table) {
        // Subtracting one and masking clears the lowest set bit: 4 & 3 is 0, while 6 & 5 leaves 4
        // and fails.
        EXPECT_EQ(def.bit & (def.bit - 1), 0) << def.serverName << " is not one bit";
        EXPECT_EQ(seen & def.bit, 0) << def.serverName << " repeats a bit";
        // Collects the bits of the rows so far, so that the next row is compared with all of them
        // at once.
        seen |= def.bit;
        EXPECT_TRUE(names.insert(def.objectName).second) << def.objectName;
    }
}

TEST(ShopTables, BitsAndNamesAreDistinct) {
    ExpectDistinctBits(ShopFlagTable);
    ExpectDistinctBits(NoTradeTable);
    EXPECT_EQ(ShopFlags(Dialect::Circle).size(), 2u);
    EXPECT_EQ(ShopFlags(Dialect::Tba).size(), 3u);
    std::set<int> tempers;
    for (const OptionDef& def : ShopTemperTable) {
        EXPECT_TRUE(tempers.insert(def.code).second) << def.code;
    }
}

TEST(ShopTables, MessagesInTheOrderOfTheFile) {
    const char* purposes[] = {
        "the shop does not have the item",
        "the player does not have the item",
        "the shop does not buy such items",
        "the shop cannot afford it",
        "the player cannot afford it",
        "the player buys",
        "the player sells",
    };
    // The table is indexed by the message's enum value, so row i must hold message i. The purposes
    // above need one entry for each message, or this loop would read past their end.
    for (std::size_t i = 0; i < ShopMessageCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<std::size_t>(ShopMessageTable[i].message), i);
        EXPECT_STREQ(ShopMessageTable[i].purpose, purposes[i]);
        // Only the buy and sell messages get the price.
        EXPECT_EQ(ShopMessageTable[i].takesPrice, i == 5 || i == 6);
    }
}

// Every name of a dialect's table, at the start of an item type line, reads as its own
// type, except where an earlier name of the table starts it.
TEST(ShopTables, EveryItemTypeNameReads) {
    for (const Dialect dialect : {Dialect::Circle, Dialect::Tba}) {
        const auto names = ItemTypeNames(dialect);
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            const auto read = ReadItemTypeLine(names[i], dialect);
            ASSERT_TRUE(read.has_value());
            // "FREE2" starts with "FREE", the name at index 7 of the same table. The earlier name
            // wins, and the "2" left over is taken as the keywords.
            const bool shadowed = dialect == Dialect::Tba && std::string(names[i]) == "FREE2";
            EXPECT_EQ(read->type, shadowed ? 7 : static_cast<int>(i));
            EXPECT_EQ(read->keywords, shadowed ? "2" : "");
        }
    }
}

// The servers' own tables, from their sources when ZW_SERVERS_DIR names them: the quoted
// names of the array `array` in `file`, up to its "\n" entry.
std::optional<std::vector<std::string>> ServerTable(const char* server, const char* file,
                                                    const std::string& array) {
    // An unset variable gives nullopt, which the caller turns into a skip; an array that is not
    // found gives an empty list, which fails the comparison instead.
    const char* servers = std::getenv("ZW_SERVERS_DIR");
    if (servers == nullptr) {
        return std::nullopt;
    }
    const std::string source = ReadBytes(fs::path(servers) / server / "src" / file);
    const std::size_t start = source.find(array + "[] = {");
    if (start == std::string::npos) {
        return std::vector<std::string>{};
    }
    // Searches for the four characters quote, backslash, n, quote as they stand in the C source,
    // not for a real line break.
    const std::size_t end = source.find("\"\\n\"", start);
    const std::string body = source.substr(start, end - start);
    std::vector<std::string> names;
    const std::regex quoted("\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), quoted);
         it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1]);
    }
    return names;
}

TEST(ShopTables, MatchTheServersSources) {
    struct Server {
        const char* folder;
        Dialect dialect;
    };
    for (const Server server :
         {Server{"circlemud-3.1", Dialect::Circle}, Server{"tbamud", Dialect::Tba}}) {
        SCOPED_TRACE(server.folder);
        const auto itemTypes = ServerTable(server.folder, "constants.c", "const char *item_types");
        // Skipping returns from the whole test, so the variable is known to be set from here on.
        // That is why the later calls dereference their result unchecked.
        if (!itemTypes) {
            GTEST_SKIP() << "ZW_SERVERS_DIR is not set: the servers' tables were not compared";
        }
        const auto names = ItemTypeNames(server.dialect);
        // Compares order as well as content, since an item type's index is its number.
        EXPECT_EQ(*itemTypes, std::vector<std::string>(names.begin(), names.end()));

        std::vector<std::string> flags;
        for (const BitDef& def : ShopFlags(server.dialect)) {
            flags.emplace_back(def.serverName);
        }
        EXPECT_EQ(*ServerTable(server.folder, "shop.c", "const char *shop_bits"), flags);

        std::vector<std::string> noTrade;
        for (const BitDef& def : NoTradeTable) {
            noTrade.emplace_back(def.serverName);
        }
        EXPECT_EQ(*ServerTable(server.folder, "shop.c", "const char *trade_letters"), noTrade);
    }
}

} // namespace

// The index of a world folder: which files it lists before its "$", and the new file
// added at its place in zone-number order with every other byte kept.

#include "CoreTestSupport.h"
#include "core/WorldIndex.h"

#include <fstream>
#include <gtest/gtest.h>

namespace zw {
namespace {

namespace fs = std::filesystem;

// Tables of small index texts drive IndexLists and AddToIndex, which work on strings alone;
// AddFileToIndex is then run on an index file in a temporary folder. The two string functions
// check each other: a name that AddToIndex puts in must afterwards be found by IndexLists.
// Expected texts are compared whole, so a lost line break, blank or comment fails a case as surely
// as a wrong place does. The last test repeats the insertion on stock world folders and is skipped
// where there are none.
struct ListsCase {
    const char* index;
    const char* name;
    bool listed;
};

TEST(IndexLists, ReadsTheWordsBeforeTheDollarAsTheServerDoes) {
    const ListsCase cases[] = {
        {"0.wld\n30.wld\n45.wld\n$\n", "45.wld", true},
        {"0.wld\r\n45.wld\r\n$\r\n", "45.wld", true},
        {"0.wld 45.wld\t30.wld\n$\n", "45.wld", true},
        {"0.wld\n$\n45.wld\n", "45.wld", false}, // after the "$": never read
        {"0.wld\n$end\n45.wld\n", "45.wld", false},
        {"0.wld\n345.wld\n45.wld.old\n$\n", "45.wld", false},
        {"$\n", "45.wld", false},
        {"", "45.wld", false},
        {"0.wld\n45.wld\n", "45.wld", true},
    };
    for (const ListsCase& c : cases) {
        // Names match as whole words: neither "345.wld" nor "45.wld.old" lists "45.wld". With no
        // word beginning with "$", the list runs to the end of the text.
        EXPECT_EQ(IndexLists(c.index, c.name), c.listed) << c.index;
    }
}

struct AddCase {
    const char* what;
    const char* index;
    const char* added;
};

TEST(AddToIndex, PutsTheNameOnItsOwnLineBeforeTheDollar) {
    // The new line takes the line end the index uses. Where a name shares its line with the "$", a
    // break is put in between, so "30.wld $" becomes "30.wld ", "45.wld" and "$", the blank after
    // 30.wld staying.
    const AddCase cases[] = {
        {"stock form", "0.wld\n30.wld\n$\n", "0.wld\n30.wld\n45.wld\n$\n"},
        {"CR LF", "0.wld\r\n30.wld\r\n$\r\n", "0.wld\r\n30.wld\r\n45.wld\r\n$\r\n"},
        {"no break after the $", "0.wld\n$", "0.wld\n45.wld\n$"},
        {"only the $", "$\n", "45.wld\n$\n"},
        {"lines after the $ kept", "0.wld\n$\nold: 12.wld\n\n",
         "0.wld\n45.wld\n$\nold: 12.wld\n\n"},
        {"blanks before the $", "0.wld\n  $\n", "0.wld\n45.wld\n  $\n"},
        {"$ after a name on its line", "0.wld 30.wld $\n", "0.wld 30.wld \n45.wld\n$\n"},
        {"a word beginning with $", "0.wld\n$~\n", "0.wld\n45.wld\n$~\n"},
        {"blank lines and odd spacing kept", "0.wld\n\n 30.wld \n$\n",
         "0.wld\n\n 30.wld \n45.wld\n$\n"},
    };
    for (const AddCase& c : cases) {
        const Result<std::string> added = AddToIndex(c.index, "45.wld");
        ASSERT_TRUE(added.ok()) << c.what;
        EXPECT_EQ(added.value(), c.added) << c.what;
        EXPECT_TRUE(IndexLists(added.value(), "45.wld")) << c.what;
    }
}

struct OrderCase {
    const char* what;
    const char* index;
    const char* name;
    const char* added;
};

// The server finds a record by binary search over the records of all files in index
// order: a file listed after a higher zone's hides its records or stops the boot.
TEST(AddToIndex, PutsTheNameAtItsPlaceInZoneOrder) {
    // The new name goes before the first listed name with a higher number. In "0.wld 186.wld" that
    // name stands mid-line, so the line is split before it; in "\t186.wld" only a tab precedes it,
    // so the new line goes above and the tab stays with 186.wld.
    const OrderCase cases[] = {
        {"between two zones", "0.wld\n30.wld\n186.wld\n$\n", "45.wld",
         "0.wld\n30.wld\n45.wld\n186.wld\n$\n"},
        {"below every zone", "30.wld\n186.wld\n$\n", "0.wld", "0.wld\n30.wld\n186.wld\n$\n"},
        {"above every zone", "0.wld\n30.wld\n$\n", "186.wld", "0.wld\n30.wld\n186.wld\n$\n"},
        {"by number, not by letters", "9.wld\n12.wld\n$\n", "100.wld",
         "9.wld\n12.wld\n100.wld\n$\n"},
        {"CR LF", "0.wld\r\n186.wld\r\n$\r\n", "45.wld", "0.wld\r\n45.wld\r\n186.wld\r\n$\r\n"},
        {"comments and odd lines passed over and kept",
         "0.wld\n# the town\n30.wld\n  old.wld\n186.wld\n$\n", "45.wld",
         "0.wld\n# the town\n30.wld\n  old.wld\n45.wld\n186.wld\n$\n"},
        {"blanks before the next name kept on its line", "0.wld\n\t186.wld\n$\n", "45.wld",
         "0.wld\n45.wld\n\t186.wld\n$\n"},
        {"the next name after another on its line", "0.wld 186.wld\n$\n", "45.wld",
         "0.wld \n45.wld\n186.wld\n$\n"},
        {"an index out of order: before the first higher name", "186.wld\n30.wld\n$\n", "45.wld",
         "45.wld\n186.wld\n30.wld\n$\n"},
        {"a name without a number goes before the $", "0.wld\n186.wld\n$\n", "new.wld",
         "0.wld\n186.wld\nnew.wld\n$\n"},
        {"names after the $ are not read", "0.wld\n$\n186.wld\n", "45.wld",
         "0.wld\n45.wld\n$\n186.wld\n"},
        {"the same number is not higher", "45.wld\n186.wld\n$\n", "45.new.wld",
         "45.wld\n45.new.wld\n186.wld\n$\n"},
    };
    for (const OrderCase& c : cases) {
        const Result<std::string> added = AddToIndex(c.index, c.name);
        ASSERT_TRUE(added.ok()) << c.what;
        EXPECT_EQ(added.value(), c.added) << c.what;
    }
}

TEST(AddToIndex, AnIndexWithoutADollarIsRefused) {
    for (const char* index : {"0.wld\n30.wld\n", ""}) {
        const Result<std::string> added = AddToIndex(index, "45.wld");
        ASSERT_FALSE(added.ok()) << index;
        EXPECT_EQ(added.error().message, "the index has no \"$\" line that ends its list");
    }
}

TEST(AddFileToIndex, RewritesTheIndexFileOrSaysWhyNot) {
    test::TempDir dir("zw-world-index");
    const fs::path index = dir / "index";
    // The unnamed stream is closed at the end of this statement, so the bytes are on disk before
    // the index is read. Binary mode keeps CR LF as written on every platform.
    std::ofstream(index, std::ios::binary) << "0.wld\r\n30.wld\r\n$\r\n";
    ASSERT_TRUE(AddFileToIndex(index.string(), "45.wld").ok());
    EXPECT_EQ(test::ReadBytes(index), "0.wld\r\n30.wld\r\n45.wld\r\n$\r\n");
    EXPECT_EQ(test::EntryCount(dir.path()), 1) << "no temporary file is left behind";

    std::ofstream(index, std::ios::binary | std::ios::trunc) << "0.wld\n";
    const Status noDollar = AddFileToIndex(index.string(), "45.wld");
    ASSERT_FALSE(noDollar.ok());
    // The file form puts the file's name, without its folder, before the message AddToIndex gives.
    EXPECT_EQ(FormatError(noDollar.error()),
              "index: the index has no \"$\" line that ends its list");
    EXPECT_EQ(test::ReadBytes(index), "0.wld\n");

    test::ExpectMissingFolderRefused(AddFileToIndex((dir / "gone/index").string(), "45.wld"),
                                     "index");
}

TEST(AddFileToIndex, EveryStockIndexKeepsItsBytesAroundTheNewLine) {
    for (const char* kind : {"wld", "mob", "obj"}) {
        const std::optional<fs::path> folder = test::StockFolder(kind);
        if (!folder || !fs::exists(*folder / "index")) {
            // This ends the whole test, not just the turn of this kind; kinds already compared
            // keep their result.
            GTEST_SKIP() << "ZW_WORLD_DIR names no folder of stock world files";
        }
        const std::string before = test::ReadBytes(*folder / "index");
        const std::string name = std::string("999.") + kind;
        // The comparison below holds only if 999 is new to the index and above its zones, so that
        // the name lands directly before the "$".
        ASSERT_FALSE(IndexLists(before, name)) << kind;
        const Result<std::string> added = AddToIndex(before, name);
        ASSERT_TRUE(added.ok()) << kind;
        // For "0.wld\n$\n" the break is at 5, so the new line goes in at 6, where the "$" stands.
        // If the "$" opens the text, rfind gives npos and adding 1 wraps to 0, again its place.
        const std::size_t at = before.rfind("\n$") + 1;
        EXPECT_EQ(added.value(), before.substr(0, at) + name + "\n" + before.substr(at)) << kind;
    }
}

} // namespace
} // namespace zw

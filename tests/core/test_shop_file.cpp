/*
 * Tests reading shop files into documents and writing them back, for the two dialects, CircleMUD
 * and tbaMUD. A document holds the title line as its head, one entry for each shop with its record
 * and its place in the bytes read, and the closing lines as its tail. Shops left alone are written
 * from those bytes, while edited ones are written from their fields, so tests that change a record
 * also set its `edited` flag before formatting. The last tests run the same round trip over the
 * servers' stock files, where a folder is given.
 */
#include "CoreTestSupport.h"
#include "core/TextReader.h"
#include "shops/records/ShopReader.h"
#include "shops/records/ShopWriter.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>

namespace {

using namespace zw;
using namespace zw::test;
namespace fs = std::filesystem;

// Must stay above ValidShop, which reads a file from this folder while it is initialised: within
// one source file such constants are set up in the order of their definitions.
const fs::path Fixtures = fs::path(ZW_TEST_DATA) / "shops";

// Parses text that is expected to be good. Without a dialect the parser tells it from the lines;
// with one, that dialect is forced.
ShopDocument Read(const std::string& text, std::optional<Dialect> dialect = std::nullopt) {
    Result<ShopDocument> read =
        dialect ? ParseShopsIn(text, "30.shp", *dialect) : ParseShops(text, "30.shp");
    // An EXPECT, because the ASSERT macros return without a value and cannot stand in a function
    // that returns one. The test goes on after a failure.
    EXPECT_TRUE(read.ok()) << FormatError(read.error());
    // After a failed parse the caller gets a document without shops, so tests check the number of
    // entries before they index into it.
    return read.ok() ? read.value() : ShopDocument{};
}

// Writes in the default form, which keeps the bytes of unedited shops. The canonical form is asked
// for separately where a test needs it.
std::string Format(const ShopDocument& document) {
    return Written(FormatShops(document));
}

// The shop of the fixture valid.shp, in the canonical form.
const std::string ValidShop = ReadBytes(Fixtures / "valid.shp");

// A file of one shop whose item types are `types` (lines, each ending in "\n") and whose
// factors are `factors`.
std::string ShopWithTypes(const std::string& types, const std::string& factors = "1.15\n0.15\n") {
    return "CircleMUD v3.0 Shop File~\n#3000~\n3050\n-1\n" + factors + types +
           "-1\n%s a~\n%s b~\n%s c~\n%s d~\n%s e~\n%s f %d~\n%s g %d~\n0\n2\n3000\n0\n3033\n"
           "-1\n0\n28\n0\n0\n$~\n";
}

// ---------------------------------------------------------------------------------------
// Reading

TEST(ShopFileRead, EveryFieldOfAShop) {
    // Compares each field with what valid.shp holds, along with the document's own parts around
    // the shop.
    const ShopDocument document = Read(ValidShop);
    ASSERT_EQ(document.entries.size(), 1u);
    EXPECT_EQ(document.dialect, Dialect::Circle);
    EXPECT_EQ(document.lineEnd, LineEnd::LF);
    EXPECT_EQ(document.head, "CircleMUD v3.0 Shop File~\n");
    EXPECT_EQ(document.tail, "$~\n");
    const Entry<ShopRecord>& entry = document.entries[0];
    // Copied, not bound to a reference: the vector returned is a temporary, and an element of it
    // would be gone after this statement.
    const ShopLines lines = LinesOfShops(document)[0];
    EXPECT_EQ(lines.shop, 2);
    EXPECT_FALSE(entry.edited);
    // Head, raw bytes of the shop and tail join up to the whole file, with nothing missing or held
    // twice. Writing unchanged files byte for byte rests on this.
    EXPECT_EQ(document.head + std::string(document.raw(entry)) + document.tail, ValidShop);
    const ShopRecord& shop = entry.record;
    EXPECT_EQ(shop.vnum, 3000);
    EXPECT_EQ(shop.products, std::vector<std::int32_t>{3050});
    EXPECT_DOUBLE_EQ(shop.buyFactor, 1.15);
    EXPECT_DOUBLE_EQ(shop.sellFactor, 0.15);
    ASSERT_EQ(shop.buyTypes.size(), 1u);
    // The extra parentheses keep the preprocessor from splitting the braces at their commas into
    // more macro arguments.
    EXPECT_EQ(shop.buyTypes[0], (ShopBuyType{2, "SCROLL", "", ""}));
    EXPECT_EQ(shop.message(ShopMessage::ShopLacksItem),
              "%s Sorry, I haven't got exactly that item.");
    EXPECT_EQ(shop.message(ShopMessage::PlayerSells), "%s You'll get %d coins for it!");
    EXPECT_EQ(lines.messages[0], 9);
    EXPECT_EQ(lines.messages[6], 15);
    EXPECT_EQ(shop.temper, 0);
    EXPECT_EQ(shop.flags, 2);
    EXPECT_EQ(shop.keeper, 3000);
    EXPECT_EQ(shop.noTrade, 0);
    EXPECT_EQ(shop.rooms, std::vector<std::int32_t>{3033});
    EXPECT_EQ((std::vector<int>{shop.open1, shop.close1, shop.open2, shop.close2}),
              (std::vector<int>{0, 28, 0, 0}));
}

// Item type lines as the servers read them: a name at the start of the line (any case,
// the first name of the table that matches), or a number; keywords after either; a ';'
// starts a comment.
TEST(ShopFileRead, ItemTypeLines) {
    struct Case {
        const char* line;
        Dialect dialect;
        ShopBuyType expected;
    };
    // The expected values are the type's number, the name as spelled in the file, the keywords and
    // the comment. A name needs no blank after it: "WEAPONS" is WEAPON with the keyword "S", and
    // "FREE2" is type 7, FREE, with the keyword "2". In "FIRE WEAPON" the name that matches is the
    // one at the start of the line, so the type is 6 and not 5.
    const Case cases[] = {
        {"WEAPON", Dialect::Circle, {5, "WEAPON", "", ""}},
        {"weapon", Dialect::Circle, {5, "weapon", "", ""}},
        {"LIQ CONTAINER", Dialect::Circle, {17, "LIQ CONTAINER", "", ""}},
        {"WEAPONS", Dialect::Circle, {5, "WEAPON", "S", ""}},
        {"WEAPON sword  ", Dialect::Circle, {5, "WEAPON", "sword", ""}},
        {"5", Dialect::Tba, {5, "", "", ""}},
        {"5fur", Dialect::Tba, {5, "", "fur", ""}},
        {"  9 [gold|iron] & METAL", Dialect::Tba, {9, "", "[gold|iron] & METAL", ""}},
        {"+12", Dialect::Tba, {12, "", "", ""}},
        {"15 pouch ; for the thieves", Dialect::Tba, {15, "", "pouch", "; for the thieves"}},
        {"FREE2", Dialect::Tba, {7, "FREE", "2", ""}},
        {"FIRE WEAPON", Dialect::Circle, {6, "FIRE WEAPON", "", ""}},
        {"FURNITURE", Dialect::Tba, {6, "FURNITURE", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The dialect is forced, since a file with a single odd item type might otherwise be told
        // as the other one and be read with the wrong table of names.
        const ShopDocument document = Read(ShopWithTypes(std::string(c.line) + "\n"), c.dialect);
        ASSERT_EQ(document.entries.size(), 1u);
        ASSERT_EQ(document[0].buyTypes.size(), 1u);
        EXPECT_EQ(document[0].buyTypes[0], c.expected);
    }
}

// The rows go from clear signs, such as a name or a value that one dialect alone reads, to mere
// habits of form. Numbers with two-decimal factors point to tbaMUD, but one factor like "1.5" or
// keywords like "3 fur" turn the answer to CircleMUD, which is also the answer when nothing tells.
TEST(ShopFileRead, DialectToldFromTheLines) {
    struct Case {
        const char* name;
        std::string file;
        Dialect expected;
    };
    const Case cases[] = {
        {"type names both read, factors of the stock form", ShopWithTypes("SCROLL\n"),
         Dialect::Circle},
        {"the saver's form: numbers and two decimals", ShopWithTypes("2\n3fur\n", "1.50\n0.80\n"),
         Dialect::Tba},
        {"numbers but a factor of one decimal", ShopWithTypes("2\n", "1.5\n0.80\n"),
         Dialect::Circle},
        {"numbers but keywords after a blank, as CircleMUD's form has them",
         ShopWithTypes("2\n3 fur\n", "1.50\n0.80\n"), Dialect::Circle},
        {"keywords that begin with a digit after a blank, as the saver's form needs them",
         ShopWithTypes("2\n3 3rd\n", "1.50\n0.80\n"), Dialect::Tba},
        {"a name only tbaMUD reads", ShopWithTypes("FURNITURE\n"), Dialect::Tba},
        {"a name only CircleMUD reads, with the saver's factors",
         ShopWithTypes("TRAP\n", "1.50\n0.80\n"), Dialect::Circle},
        {"the unlimited-cash flag",
         [] {
             std::string file = ShopWithTypes("SCROLL\n");
             // The nine characters are the temper, the flags and the keeper. The flags go from 2
             // to 6, which adds the bit of value 4 and leaves the others as they were.
             file.replace(file.find("0\n2\n3000\n"), 9, "0\n6\n3000\n");
             return file;
         }(),
         Dialect::Tba},
        {"a keeper only tbaMUD reads",
         [] {
             std::string file = ShopWithTypes("SCROLL\n");
             // The line breaks in the search text make it miss the shop's own line "#3000~" and
             // find the keeper. 34301 is above 32767, the highest keeper CircleMUD's form takes.
             file.replace(file.find("\n3000\n"), 6, "\n34301\n");
             return file;
         }(),
         Dialect::Tba},
        {"no shops at all", "$~\n", Dialect::Circle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(c.file).dialect, c.expected);
    }
    // A dialect given overrides what the lines say.
    EXPECT_EQ(Read(ShopWithTypes("2\n", "1.50\n0.80\n"), Dialect::Circle).dialect, Dialect::Circle);
}

TEST(ShopFileRead, WhatTheServerSkipsOrIgnores) {
    // Blank and '*' lines before numbers, and lines after the '$' line, stay in the bytes.
    std::string file = ValidShop;
    // The empty line and the comment come before the product's number, where they are skipped, so
    // the product list read is the same as without them.
    file.replace(file.find("3050\n"), 5, "\n* the products\n3050\n");
    file += "\nnotes the server never reads\n";
    const ShopDocument document = Read(file);
    ASSERT_EQ(document.entries.size(), 1u);
    EXPECT_EQ(document[0].products, std::vector<std::int32_t>{3050});
    // The tail is everything from the '$' line on, not that line alone, so the notes survive a
    // write.
    EXPECT_EQ(document.tail, "$~\n\nnotes the server never reads\n");
    EXPECT_EQ(Format(document), file);

    // A file without shops may lack the title, as many of tbaMUD's do.
    const ShopDocument empty = Read("$~\n");
    EXPECT_TRUE(empty.entries.empty());
    EXPECT_EQ(empty.head, "");
    EXPECT_EQ(Format(empty), "$~\n");
}

TEST(ShopFileRead, MessagesOverSeveralLines) {
    std::string file = ValidShop;
    // 27 is the length of the text searched for, its '~' included. The new text has a line break
    // in place of one blank.
    file.replace(file.find("%s I don't buy such items.~"), 27, "%s I don't buy\nsuch items.~");
    const ShopDocument document = Read(file);
    ASSERT_EQ(document.entries.size(), 1u);
    EXPECT_EQ(document[0].message(ShopMessage::DoesNotBuy), "%s I don't buy\nsuch items.");
    EXPECT_EQ(LinesOfShops(document)[0].messages[3], 13);
}

// The lines of a shop are those of the file it was read from, also once shops were
// added before it or taken out; a shop not read from the file has none.
TEST(ShopFileRead, LinesOfTheShopsAsRead) {
    // Three shops are needed here, so that one can be taken out and the others still have lines of
    // their own to keep.
    ShopDocument document = Read(ReadBytes(Fixtures / "three-shops.shp"));
    ASSERT_EQ(document.size(), 3);
    const std::vector<ShopLines> read = LinesOfShops(document);
    EXPECT_EQ((std::vector<int>{read[0].shop, read[1].shop, read[2].shop}),
              (std::vector<int>{2, 23, 44}));
    EXPECT_EQ(read[1].messages[0], 28);
    EXPECT_EQ(read[1].messages[6], 34);
    EXPECT_EQ(read[1].keeper, 37);

    document.entries.erase(document.entries.begin());
    // An entry made with zeros for its place in the file has no bytes there. That, and not its
    // position in the list, makes it a new shop without line numbers.
    document.entries.insert(document.entries.begin(), Entry<ShopRecord>{ShopRecord{}, 0, 0, true});
    // The keeper's line is still 37 afterwards: line numbers come from the bytes as read, not from
    // the record's present values.
    document.entries[1].record.keeper = 3099;
    document.entries[1].edited = true;
    const std::vector<ShopLines> after = LinesOfShops(document);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].shop, 0) << "a new shop";
    EXPECT_EQ(after[0].keeper, 0);
    EXPECT_EQ(after[1].shop, 23);
    EXPECT_EQ(after[1].keeper, 37);
    EXPECT_EQ(after[2].shop, 44);
}

// Each fixture breaks one line; the reader refuses the file, naming that line.
TEST(ShopFileRead, BrokenFilesAreRefusedWithTheirLine) {
    struct Case {
        const char* fixture;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"empty", 1, "expected the title line holding 'v3.0', or '$~', found the end of the file"},
        {"no-title", 1,
         "expected the title line holding 'v3.0' before the first shop, found '#3000~' (without "
         "it the server reads the shops in an older form)"},
        {"title-without-version", 1,
         "expected the title line holding 'v3.0', found 'CircleMUD Shop File'"},
        {"shop-number-not-a-number", 2, "expected the shop number as a number, found 'x300'"},
        {"shop-line-without-tilde", 2,
         "expected '#', the shop number and '~' on the shop's first line, found '#3000'"},
        {"product-not-a-number", 3,
         "expected a product's object number or -1 as a number, found 'sword'"},
        {"factor-not-a-number", 5,
         "expected the buy factor (what a player pays for an object's cost) as a decimal "
         "number, found 'x1.15'"},
        {"blank-line-in-item-types", 8,
         "expected an item type (a number or a type name) or -1, found an empty line (the "
         "server skips no such line among the item types)"},
        {"unknown-item-type", 7,
         "expected an item type (a number or a type name) or -1, found 'SPELLBOOK'"},
        {"item-type-after-blanks", 7,
         "expected an item type (a number or a type name) or -1, found ' SCROLL'"},
        {"words-after-end-of-item-types", 7,
         "expected -1 alone on the line that ends the item types, found '-1 end' (the shop "
         "has no item type to take what follows the -1)"},
        {"tba-type-name-in-circle-file", 8,
         "expected an item type (a number or a CircleMUD 3 type name) or -1, found 'FURNITURE'"},
        {"message-without-tilde", 26, "expected the temper, found the end of the file"},
        {"message-cut-without-line-break", 12,
         "expected the shop-cannot-pay message ending in '~', found the end of the file"},
        {"keeper-over-16-bits", 18,
         "expected the keeper's mobile number from -32768 to 65535, found 70000"},
        {"blank-line-between-shops", 26, "expected a shop's '#' line or '$~', found an empty line"},
        {"no-dollar-line", 25, "expected a shop's '#' line or '$~', found the end of the file"},
        {"dollar-without-tilde", 26,
         "expected the '$' line that ends the file ending in '~', found the end of the file"},
        {"hour-not-a-number", 23, "expected the first closing hour as a number, found 'noon'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string name = std::string(c.fixture) + ".shp";
        const Result<ShopDocument> read = LoadShops((Fixtures / name).string());
        ASSERT_FALSE(read.ok());
        // The error holds the file's name alone, although the whole path was given to LoadShops.
        EXPECT_EQ(read.error().file, name);
        EXPECT_EQ(read.error().line, c.line);
        EXPECT_EQ(read.error().message, c.message);
    }
}

TEST(ShopFileRead, TextAfterAMessagesTildeIsDroppedAsCircleMudDropsIt) {
    // Opened in binary mode so that no platform changes the line ends; the text is compared with
    // the written one byte for byte below.
    std::ifstream in(Fixtures / "text-after-tilde.shp", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const ShopDocument document = Read(text);
    ASSERT_EQ(document.size(), 1);
    EXPECT_EQ(document.dialect, Dialect::Circle);
    EXPECT_EQ(document[0].message(ShopMessage::PlayerLacksItem), "%s You don't seem to have that.");
    // The dropped text is missing from the message but not from the output, because the shop is
    // unedited and its bytes are written as they were read.
    EXPECT_EQ(Format(document), text);

    // tbaMUD reads the text on past such a "~": in a file of its own it is refused.
    const Result<ShopDocument> tba = ParseShopsIn(text, "30.shp", Dialect::Tba);
    ASSERT_FALSE(tba.ok());
    EXPECT_EQ(tba.error().line, 10);
    EXPECT_EQ(tba.error().message,
              "expected the player-lacks-item message to end at its '~', found ' oops' after "
              "the '~' on its line (tbaMUD reads the text on past it)");
    // So is one whose other lines only tbaMUD reads (an item type name of its own).
    std::string withTbaType = text;
    withTbaType.replace(withTbaType.find("SCROLL"), 6, "FURNITURE");
    const Result<ShopDocument> tbaTyped = ParseShops(withTbaType, "30.shp");
    ASSERT_FALSE(tbaTyped.ok());
    EXPECT_EQ(tbaTyped.error().line, 10);
}

TEST(ShopFileRead, ListsOverTheServersLimit) {
    std::string products;
    for (int i = 0; i < MaxShopListEntries + 1; ++i) {
        products += std::to_string(3000 + i) + "\n";
    }
    std::string file = ValidShop;
    file.replace(file.find("3050\n"), 5, products);
    const Result<ShopDocument> read = ParseShops(file, "30.shp");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().line, 103);
    EXPECT_EQ(read.error().message, "expected at most 100 products in a shop, found a 101st "
                                    "a product's object number '3100'");
}

// ---------------------------------------------------------------------------------------
// Writing

TEST(ShopFileWrite, UnchangedShopsKeepTheirBytes) {
    // Odd but valid forms: CR LF breaks, a '*' line, a number with a '+', a blank after a
    // number, a name in lower case with keywords and a comment.
    std::string file = WithCrlf(ShopWithTypes("weapon  sword;cheap\n", "+1.1\n0.150\n"));
    // Done after the change to CR LF, so the new text brings its own "\r\n". The product becomes
    // "03050 ", which reads as the same number but would not be written that way from the record.
    file.replace(file.find("3050"), 4, "*x\r\n03050 ");
    const ShopDocument document = Read(file);
    EXPECT_EQ(document.lineEnd, LineEnd::CRLF);
    EXPECT_EQ(Format(document), file);
}

// Formats the same change in both dialects. Closing hour 28 becomes 24, the blanks around the
// keywords are reduced to one after the name, and the factors are rewritten.
TEST(ShopFileWrite, AChangedShopIsWrittenAsTheSaverWritesIt) {
    const std::string file = ShopWithTypes("weapon  sword ;cheap\n2\n", "1.10\n0.150\n");
    ShopDocument circle = Read(file, Dialect::Circle);
    // Changing the record does not mark the entry, so the flag is set by hand right after it.
    circle.entries[0].record.close1 = 24;
    circle.entries[0].edited = true;
    const std::string expected = "CircleMUD v3.0 Shop File~\n#3000~\n3050\n-1\n1.1\n0.15\n"
                                 "weapon sword;cheap\n2\n-1\n%s a~\n%s b~\n%s c~\n%s d~\n%s e~\n"
                                 "%s f %d~\n%s g %d~\n0\n2\n3000\n0\n3033\n-1\n0\n24\n0\n0\n$~\n";
    EXPECT_EQ(Format(circle), expected);

    ShopDocument tba = Read(file, Dialect::Tba);
    tba.entries[0].record.close1 = 24;
    tba.entries[0].edited = true;
    std::string tbaExpected = expected;
    // The factors are the only difference between the two outputs: 1.10 is shortened to "1.1" for
    // CircleMUD but keeps two decimals for tbaMUD. 0.150 becomes "0.15" in both.
    tbaExpected.replace(tbaExpected.find("1.1\n0.15\n"), 9, "1.10\n0.15\n");
    EXPECT_EQ(Format(tba), tbaExpected);
}

// A file written in the canonical form reads back in the dialect it was read in, and
// writes the same text again: the canonical form of one dialect is not the saver's form
// of the other.
TEST(ShopFileWrite, TheCanonicalFormKeepsTheDialect) {
    struct Case {
        const char* name;
        std::string file;
        Dialect dialect;
    };
    // The first row is the tight one. Its factor 1.150 is written as "1.15", so both factors then
    // have two decimals as in tbaMUD's form, and only the blank in "5 fur" still tells that the
    // file is CircleMUD's.
    const Case cases[] = {
        {"CircleMUD: numbers with keywords, factors that shorten to two decimals",
         ShopWithTypes("5 fur\n", "1.150\n0.15\n"), Dialect::Circle},
        {"tbaMUD: the saver's form, keywords that begin with a digit",
         ShopWithTypes("5 3rd\n9\n", "1.50\n0.80\n"), Dialect::Tba},
        {"tbaMUD: keywords right after the number", ShopWithTypes("5fur\n", "1.10\n0.15\n"),
         Dialect::Tba},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShopDocument document = Read(c.file);
        ASSERT_EQ(document.dialect, c.dialect);
        const std::string canonical = Written(FormatShops(document, WriteForm::Canonical));
        // Read without a dialect on purpose: the written text alone must lead back to the same
        // one.
        const ShopDocument again = Read(canonical);
        EXPECT_EQ(again.dialect, c.dialect) << canonical;
        ASSERT_EQ(again.size(), 1);
        EXPECT_EQ(again[0], document[0]);
        // Writing what was read from the canonical text must give that text again, so repeated
        // saves do not drift.
        EXPECT_EQ(Written(FormatShops(again, WriteForm::Canonical)), canonical);
    }
}

// An edited shop keeps the lines of its bytes that still say the same: its comments, its
// blanks; only the lines of what changed are written anew.
TEST(ShopFileWrite, AnEditedShopKeepsTheLinesThatStillSayTheSame) {
    std::string file = ShopWithTypes("SCROLL\n");
    // Gives the product a comment line above it and two blanks behind it, neither of which is held
    // in the record. They can only come out again if the old line is reused.
    file.replace(file.find("3050\n"), 5, "* what it makes\n3050  \n");
    ShopDocument document = Read(file);
    document.entries[0].record.close1 = 24;
    document.entries[0].edited = true;
    std::string expected = file;
    // The first closing hour, found by the opening hour 0 in front of it. It is the one line
    // expected to differ from the file read.
    expected.replace(expected.find("\n0\n28\n"), 6, "\n0\n24\n");
    EXPECT_EQ(Format(document), expected);
}

// The title line stands before the shops as it was read; a file read without one (it had
// no shops) gets the servers' title with its first shop, a new file with its first write,
// and the canonical form always has it.
TEST(ShopFileWrite, TheTitleLine) {
    const std::string title = "CircleMUD v3.0 Shop File~\n";
    ShopRecord shop;
    shop.vnum = 3000;
    // Cutting off the title leaves the shop and the closing "$~" line, to be joined to a title
    // again further down. The check after it makes sure that the cut fell right before the shop's
    // number.
    const std::string shopText =
        Written(FormatShops(NewDocument<ShopRecord>({shop}))).substr(title.size());
    ASSERT_TRUE(shopText.starts_with("#3000~\n")) << shopText;

    // A title of its own wording is kept by the normal form and replaced by the servers' title in
    // the canonical one.
    ShopDocument odd = Read("CircleMUD v3.0 Shop File, ours~\n$~\n");
    EXPECT_EQ(Format(odd), "CircleMUD v3.0 Shop File, ours~\n$~\n");
    EXPECT_EQ(Written(FormatShops(odd, WriteForm::Canonical)), title + "$~\n");

    ShopDocument none = Read("$~\n");
    EXPECT_EQ(Format(none), "$~\n");
    EXPECT_EQ(Written(FormatShops(none, WriteForm::Canonical)), title + "$~\n");
    // The document was read without a title and has an empty head, so the title expected next must
    // be added by the writer when the first shop arrives.
    none.entries.push_back(Entry<ShopRecord>{shop, 0, 0, true});
    EXPECT_EQ(Format(none), title + shopText);

    EXPECT_EQ(Format(NewDocument<ShopRecord>({})), title + "$~\n") << "a new file";
}

TEST(ShopFileWrite, ItemTypesKeepTheirForm) {
    struct Case {
        const char* name;
        Dialect dialect;
        ShopBuyType type;
        const char* line;
    };
    // The writer keeps a name only if reading it back would give the same type. "ARMOR" is no name
    // for type 10, so POTION is written. "FREE2" would be read as FREE, type 7, with the keyword
    // "2", so type 14 falls back to its number. Keywords that begin with a digit need a blank in
    // either dialect: "53rd" would be read as the number 53.
    const Case cases[] = {
        {"a name stays a name, in its spelling", Dialect::Circle, {9, "Armor", "", ""}, "Armor"},
        {"a number stays a number", Dialect::Circle, {9, "", "", ""}, "9"},
        {"keywords right after a number, as tbaMUD's saver writes them",
         Dialect::Tba,
         {5, "", "fur", ""},
         "5fur"},
        {"keywords after a blank, so that digits stay keywords",
         Dialect::Tba,
         {5, "", "3rd", ""},
         "5 3rd"},
        {"keywords after a blank in CircleMUD", Dialect::Circle, {5, "", "fur", ""}, "5 fur"},
        {"keywords after a blank behind a name",
         Dialect::Tba,
         {5, "Weapon", "fur", ";x"},
         "Weapon fur;x"},
        {"a name that no longer names the type gives way to the type's name",
         Dialect::Circle,
         {10, "ARMOR", "", ""},
         "POTION"},
        {"a name that an earlier name would take is written as a number",
         Dialect::Tba,
         {14, "FREE2", "", ""},
         "14"},
        {"a name outside the table is written as a number",
         Dialect::Circle,
         {40, "ARMOR", "", ""},
         "40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the item types are set. The rest keeps its defaults, which the text searched for
        // below counts on.
        ShopRecord shop;
        shop.buyTypes = {c.type};
        const std::string text = FormatRecord(ShopFile, shop, 30, LineEnd::LF, c.dialect);
        // The line must stand between a line break and the -1 that ends the list, followed by the
        // first message, which is empty and so a lone '~'. The leading break keeps a "9" from
        // being found at the end of a longer number.
        EXPECT_NE(text.find("\n" + std::string(c.line) + "\n-1\n~\n"), std::string::npos) << text;
    }
}

TEST(ShopFileWrite, FactorTexts) {
    struct Case {
        double factor;
        Dialect dialect;
        const char* text;
    };
    // CircleMUD's form has at least one decimal and tbaMUD's at least two: 2 is written as "2.00"
    // for tbaMUD, while 1.125 keeps its third decimal since it would otherwise change.
    const Case cases[] = {
        {1.0, Dialect::Circle, "1.0"},
        {1.15, Dialect::Circle, "1.15"},
        {0.5, Dialect::Tba, "0.50"},
        {1.125, Dialect::Tba, "1.125"},
        {-0.25, Dialect::Circle, "-0.25"},
        {2, Dialect::Tba, "2.00"},
        // Every decimal a value needs to read back as itself, and no exponent.
        {2.0032767, Dialect::Tba, "2.0032767"},
        {0.0000001, Dialect::Circle, "0.0000001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FactorText(c.factor, c.dialect), c.text) << c.factor;
    }
}

TEST(ShopFileWrite, NewDocumentsGetTitleAndEnd) {
    ShopRecord shop;
    shop.vnum = 7;
    // A document made from records has no bytes to keep, so title, shop and end line are all
    // written, with the line end given here.
    const ShopDocument document = NewDocument<ShopRecord>({shop}, LineEnd::CRLF);
    const std::string text = Format(document);
    EXPECT_TRUE(text.starts_with("CircleMUD v3.0 Shop File~\r\n#7~\r\n-1\r\n1.0\r\n")) << text;
    // The end of the text shows the default hours of a new shop, 0 to 28 and 0 to 0, which come
    // after its empty room list.
    EXPECT_TRUE(text.ends_with("\r\n-1\r\n0\r\n28\r\n0\r\n0\r\n$~\r\n")) << text;
    const ShopDocument again = Read(text);
    ASSERT_EQ(again.entries.size(), 1u);
    // The reader must give back the record that was written, including the defaults that the test
    // never set.
    EXPECT_EQ(again[0], shop);
}

// Each row breaks a good shop in one way, with a value that the record can hold but the file
// cannot. The writer must return an error in place of text, naming the shop, its position from 1
// and the value at fault.
TEST(ShopFileWrite, ShopsTheFileCannotHoldAreRefused) {
    struct Case {
        const char* name;
        std::function<void(ShopRecord&)> change;
        const char* message;
    };
    // Many of these values would not fail when read back but would mean something else: a product
    // of -5 ends the list early, and a ';' turns the rest of the keywords into a comment. The
    // keeper 40000 is refused because ValidShop is a CircleMUD file; tbaMUD's range goes up to
    // 65535.
    const Case cases[] = {
        {"a '~' in a message", [](ShopRecord& s) { s.message(ShopMessage::PlayerBuys) = "%s ~%d"; },
         "shop 3000 (record 1): the buy message holds a '~', which would end it early"},
        {"a product below 0", [](ShopRecord& s) { s.products.push_back(-5); },
         "shop 3000 (record 1): the product -5 is below 0, which would end the list"},
        {"a room below 0", [](ShopRecord& s) { s.rooms = {-1}; },
         "shop 3000 (record 1): the room -1 is below 0, which would end the list"},
        {"keywords with a ';'", [](ShopRecord& s) { s.buyTypes[0].keywords = "a;b"; },
         "shop 3000 (record 1): the keywords of item type 1 hold a ';' or a line break, which "
         "would cut "
         "them short"},
        {"keywords with blanks around them",
         [](ShopRecord& s) { s.buyTypes[0].keywords = " sword"; },
         "shop 3000 (record 1): the keywords of item type 1 have blanks around them, which the "
         "server "
         "does not keep"},
        {"a keeper beyond 16 bits", [](ShopRecord& s) { s.keeper = 40000; },
         "shop 3000 (record 1): the keeper 40000 is outside -32768 to 32767, what the server "
         "reads"},
        {"too many rooms", [](ShopRecord& s) { s.rooms.assign(101, 3001); },
         "shop 3000 (record 1): 101 rooms are more than the 100 a shop can hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each row, so that the changes do not add up and each message has a single
        // cause.
        ShopDocument document = Read(ValidShop);
        c.change(document.entries[0].record);
        // The change must be marked, since an unedited shop is written from its bytes.
        document.entries[0].edited = true;
        const Result<std::string> text = FormatShops(document);
        ASSERT_FALSE(text.ok());
        EXPECT_EQ(text.error().message, c.message);
    }
}

TEST(ShopFileWrite, WritesAtomicallyAndReportsFailures) {
    TempDir dir("zw_shop_write");
    ShopDocument document = Read(ValidShop);
    document.entries[0].record.temper = 1;
    document.entries[0].edited = true;
    const fs::path path = dir / "30.shp";
    ASSERT_TRUE(WriteShops(path.string(), document).ok());
    // Just the shop file may be left in the folder, and no temporary file beside it.
    EXPECT_EQ(EntryCount(dir.path()), 1);
    const Result<ShopDocument> again = LoadShops(path.string());
    ASSERT_TRUE(again.ok()) << FormatError(again.error());
    EXPECT_EQ(again.value()[0], document[0]);

    // A folder that does not exist must give an error that names the file, and must not end the
    // test in any other way.
    ExpectMissingFolderRefused(WriteShops((dir / "missing" / "30.shp").string(), document),
                               "30.shp");
}

// ---------------------------------------------------------------------------------------
// The servers' stock files

// The stock shop files of a world folder, or nullopt (with the skip's reason) when the
// folder is not there.
std::optional<std::vector<fs::path>> StockShopFiles(const char* variable) {
    // Looks for the `shp` folder in the world that the environment variable names. Unset and wrong
    // paths are treated alike, as no stock files.
    const char* world = std::getenv(variable);
    if (world == nullptr || !fs::is_directory(fs::path(world) / "shp")) {
        return std::nullopt;
    }
    return WorldFiles(fs::path(world) / "shp", "shp");
}

// Every stock file reads as the server reads it, comes back byte for byte, and written
// with every shop in the canonical form gives the same bytes and reads back to the same
// shops. The whole file in the canonical form is the same too, but for the title line
// that tbaMUD's files without shops lack and its saver always writes, and the lines after
// the "$~" line, which it drops.
void ExpectStockShopsRoundTrip(const char* variable, Dialect dialect) {
    const auto files = StockShopFiles(variable);
    if (!files) {
        // Both this and the ASSERT macros return from this helper alone. The tests that call it do
        // nothing afterwards, so a skip or a failure here ends them too.
        GTEST_SKIP() << variable << " is not set: the server's stock shop files were not read";
    }
    // A folder without any shop file fails, because the loop below would otherwise pass without
    // having checked anything.
    ASSERT_FALSE(files->empty());
    for (const fs::path& path : *files) {
        SCOPED_TRACE(path.string());
        const std::string bytes = ReadBytes(path);
        // Not const, because the entries are altered further down to force a second way of
        // writing.
        Result<ShopDocument> read = LoadShops(path.string());
        ASSERT_TRUE(read.ok()) << FormatError(read.error());
        ShopDocument& document = read.value();
        // A file without shops has no lines to tell its dialect from and is read as CircleMUD's,
        // even in tbaMUD's world.
        if (document.size() > 0) {
            EXPECT_EQ(document.dialect, dialect);
        }
        // The number of shops is compared with a count taken from the file on its own, so shops
        // that the reader passed over would be noticed.
        EXPECT_EQ(document.size(), RecordLinesBeforeDollar(path));
        EXPECT_EQ(Format(document), bytes);
        const std::string title = "CircleMUD v3.0 Shop File~\n";
        // The file without its tail. The expected canonical text is built from it: the title is
        // put in front only where it is missing, and a bare "$~" line takes the place of the tail.
        const std::string records = bytes.substr(0, bytes.size() - document.tail.size());
        EXPECT_EQ(Written(FormatShops(document, WriteForm::Canonical)),
                  (records.starts_with(title) ? "" : title) + records + "$~\n");

        for (Entry<ShopRecord>& entry : document.entries) {
            // With a length of 0 an entry has no bytes to copy, so each shop is written from its
            // fields although it is not marked as edited. Head and tail stay as they were read, so
            // the result can be compared with the whole file.
            entry.rawLength = 0;
        }
        const std::string canonical = Format(document);
        // The stock files are in the canonical form already: tbaMUD's are its saver's
        // output, and CircleMUD's differ from it only where the canonical form follows
        // them (type names, factors in their shortest form).
        EXPECT_EQ(canonical, bytes);
        // The dialect is given, so this checks the shops themselves and does not depend on telling
        // the dialect from the lines.
        const ShopDocument again = Read(canonical, dialect);
        ASSERT_EQ(again.size(), document.size());
        for (int i = 0; i < again.size(); ++i) {
            EXPECT_EQ(again[i], document[i]) << document[i].vnum;
        }
    }
}

// The two worlds have a variable each, so one can be tested without the other.
TEST(ShopStockFiles, CircleWorld) {
    ExpectStockShopsRoundTrip("ZW_WORLD_DIR", Dialect::Circle);
}

TEST(ShopStockFiles, TbaWorld) {
    ExpectStockShopsRoundTrip("ZW_TBA_WORLD_DIR", Dialect::Tba);
}

} // namespace

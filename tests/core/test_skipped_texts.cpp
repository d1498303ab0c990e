// A read that skips the texts (Texts::Skipped), or all but the records' names
// (Texts::Names, as the world's checks read), goes the same way as one that keeps them:
// the same refusal with its file and line, or the same records with the same bytes, only
// with every text field empty but, for Names, a room's name and a mobile's or an
// object's short description.

#include "mobiles/records/MobileReader.h"
#include "objects/records/ObjectReader.h"
#include "rooms/records/RoomReader.h"
#include "zones/records/ZoneReader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using zw::Texts;

// Empties the strings but keeps the entries, so a read that loses an extra description still
// differs in length from the expected list.
void Blank(zw::ExtraDescs& extras) {
    for (zw::ExtraDescRecord& extra : extras) {
        extra.keywords.clear();
        extra.description.clear();
    }
}

// Takes the room by value, so the record in the kept document stays whole and can be blanked again
// for the next mode.
zw::RoomRecord WithoutTexts(zw::RoomRecord room, Texts texts) {
    if (texts == Texts::Skipped) {
        room.name.clear();
    }
    room.description.clear();
    for (std::size_t d = 0; d < zw::AllDirectionCount; ++d) {
        // The test for an exit goes through the const operator[]; the non-const one is used only
        // on directions that have an exit.
        if (!std::as_const(room.exits)[d].noExit) {
            room.exits[d].description.clear();
            room.exits[d].keywords.clear();
        }
    }
    Blank(room.extraDescs);
    return room;
}

zw::MobileRecord WithoutTexts(zw::MobileRecord mobile, Texts texts) {
    mobile.aliasList.clear();
    if (texts == Texts::Skipped) {
        mobile.shortDesc.clear();
    }
    mobile.longDesc.clear();
    mobile.detailedDesc.clear();
    return mobile;
}

zw::ObjectRecord WithoutTexts(zw::ObjectRecord object, Texts texts) {
    object.aliasList.clear();
    if (texts == Texts::Skipped) {
        object.shortDesc.clear();
    }
    object.longDesc.clear();
    object.actionDesc.clear();
    Blank(object.extraDescs);
    return object;
}

// Reads `text` with `parse` keeping the texts, and again skipping them and keeping only
// the names, and expects the same outcome.
template <typename Parse>
void ExpectSameRead(Parse parse, const std::string& text, const std::string& name) {
    // The read with its texts is the reference for both passes of the loop below.
    const auto kept = parse(text, name, Texts::Kept);
    for (const Texts texts : {Texts::Skipped, Texts::Names}) {
        SCOPED_TRACE(texts == Texts::Skipped ? "texts skipped" : "names kept");
        const auto skipped = parse(text, name, texts);
        // An ASSERT, since the lines below take error() or value() from both reads on the strength
        // of this one check. When it fails it leaves the whole function, so the Names pass is not
        // run after a failed Skipped pass.
        ASSERT_EQ(kept.ok(), skipped.ok()) << name;
        if (!kept.ok()) {
            EXPECT_EQ(zw::FormatError(skipped.error()), zw::FormatError(kept.error()));
            // Two equal refusals leave no records to compare, but the other mode still has its
            // turn.
            continue;
        }
        const auto& a = kept.value();
        const auto& b = skipped.value();
        EXPECT_EQ(b.dialect, a.dialect) << name;
        EXPECT_EQ(b.lineEnd, a.lineEnd) << name;
        EXPECT_EQ(b.tail, a.tail) << name;
        // Guards the indexing of b.entries by a's positions below.
        ASSERT_EQ(b.size(), a.size()) << name;
        for (int i = 0; i < a.size(); ++i) {
            const auto& entry = a.entries[static_cast<std::size_t>(i)];
            const auto& other = b.entries[static_cast<std::size_t>(i)];
            // Each document looks up its own entry's bytes. They must match in full, texts
            // included, even though the text fields parsed from them are empty.
            EXPECT_EQ(b.raw(other), a.raw(entry)) << name << " record " << i + 1;
            // The expected record is the kept one with its texts blanked, so this fails both when
            // a number or flag differs and when a text that should have been skipped is still
            // there.
            EXPECT_TRUE(b[i] == WithoutTexts(a[i], texts)) << name << " record " << i + 1;
        }
    }
}

// A zone file read both ways: the same refusal, or the same header and commands, only
// without their lines as read, notes and variables.
void ExpectSameZoneRead(const std::string& text, const std::string& name) {
    const auto kept = zw::ParseZone(text, name, Texts::Kept);
    // Zones are compared for Texts::Skipped only; the Names mode is not run on them.
    const auto skipped = zw::ParseZone(text, name, Texts::Skipped);
    ASSERT_EQ(kept.ok(), skipped.ok()) << name;
    if (!kept.ok()) {
        EXPECT_EQ(zw::FormatError(skipped.error()), zw::FormatError(kept.error()));
        return;
    }
    const zw::ZoneDocument& a = kept.value();
    const zw::ZoneDocument& b = skipped.value();
    EXPECT_EQ(b.dialect, a.dialect) << name;
    EXPECT_TRUE(b.header.sameFields(a.header)) << name;
    ASSERT_EQ(b.entries.size(), a.entries.size()) << name;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        const zw::ZoneEntry& entry = a.entries[i];
        const zw::ZoneEntry& other = b.entries[i];
        // Entries are paired by position, so both reads must agree on which ones are commands
        // before their fields mean anything side by side.
        ASSERT_EQ(other.isCommand, entry.isCommand) << name << " entry " << i + 1;
        // A copy, so that the variable and note can be blanked without touching the kept document.
        // In the first sample zone the note is "(a guard)" after the tab.
        zw::ZoneCommand command = entry.command;
        command.varName.clear();
        command.varValue.clear();
        command.note.clear();
        EXPECT_TRUE(other.command.sameFields(command)) << name << " entry " << i + 1;
        EXPECT_EQ(other.command.line, entry.command.line) << name << " entry " << i + 1;
        // These two are not compared with the kept read: the skipping read must leave them empty
        // whatever the file holds.
        EXPECT_TRUE(other.command.raw.empty() && other.text.empty());
    }
}

// The three wrappers give the parsers one shape, called as (text, name, texts), which is what
// ExpectSameRead expects of its Parse argument.
const auto Rooms = [](std::string_view data, const std::string& name, Texts texts) {
    return zw::ParseRooms(data, name, texts);
};
const auto Mobiles = [](std::string_view data, const std::string& name, Texts texts) {
    return zw::ParseMobiles(data, name, texts);
};
const auto Objects = [](std::string_view data, const std::string& name, Texts texts) {
    return zw::ParseObjects(data, name, texts);
};

// Refusals that hang on a text: its emptiness, its end, the dialect its "~" tells.
TEST(SkippedTexts, RefusalsAreTheSame) {
    // The list does not say which texts must be refused. Either outcome passes as long as the
    // reads agree, and an accepted text goes on to the record comparison. The text with "\r\n"
    // breaks also puts lineEnd to the test.
    const std::vector<std::string> rooms = {
        "#100\nRoom~\nText.\n~\n1 0 0\nE\n~\nNothing.\n~\nS\n$\n", // an empty keyword list
        "#100\nRoom~\nText.\n~\n1 0 0\nE\nsign~\nRead it.\n~\nS\n$\n",
        "#100\nRoom~\nText without its end\n",
        "#100\nRoom~\nA ~ inside~\n1 0 0 0 0 0\nS\n$\n", // tbaMUD's "~" rule
        "#100\nRoom~\r\nText.\r\n~\r\n1 0 0\r\nD0\r\nA door.\r\n~\r\ndoor~\r\n1 -1 "
        "101\r\nS\r\n$\r\n",
        "#100\nRoom~\nText.\n~\n1 0 0\nD7\n~\n~\n0 -1 101\nS\n$\n", // a diagonal in CircleMUD
    };
    for (const std::string& text : rooms) {
        ExpectSameRead(Rooms, text, "1.wld");
    }
    // The first two differ in the extra description: an empty keyword list against "sword". The
    // third ends before its action description and number lines.
    const std::vector<std::string> objects = {
        "#200\nsword~\na sword~\nA sword.~\n~\n5 0 8193\n0 0 0 0\n1 1 1\nE\n~\nBlank.\n~\n$\n",
        "#200\nsword~\na sword~\nA sword.~\n~\n5 0 8193\n0 0 0 0\n1 1 1\nE\nsword~\nSharp.\n~\n$\n",
        "#200\nsword~\na sword~\nA sword.~\n",
    };
    for (const std::string& text : objects) {
        ExpectSameRead(Objects, text, "1.obj");
    }
    // The second text ends inside the long description, before any "~" closes it.
    const std::vector<std::string> mobiles = {
        "#300\nguard~\na guard~\nA guard stands here.\n~\nHe guards.\n~\nab 0 0 S\n1 20 10 1d1+1 "
        "1d2+0\n10 100\n8 8 1\n$\n",
        "#300\nguard~\na guard~\nA guard stands here.\n",
    };
    for (const std::string& text : mobiles) {
        ExpectSameRead(Mobiles, text, "1.mob");
    }
    const std::vector<std::string> zones = {
        "#1\nA~\n100 199 30 2\nM 0 100 1 100\t(a guard)\n* a note\nS\n$\n",
        "#1\nA~\n100 199 30 2\nV 1 0 0 -1 mood glad\nS\n$\n",
        "#1\nA~\n100 199 30 2\nV 1 0 0 -1 mood\nS\n$\n", // no value
        "#1\nA~\n100 199 30 2\nM 0 100\nS\n$\n",         // numbers missing
        "#1\nA~\n100 199 30 2\nM 0 100 1 100\n",         // no S
    };
    for (const std::string& text : zones) {
        ExpectSameZoneRead(text, "1.zon");
    }
}

// Every room, mobile, object and zone file of the servers' stock worlds.
TEST(SkippedTexts, StockFilesReadTheSame) {
    int files = 0;
    // Each variable stands on its own: with only one set, that world alone is read.
    for (const char* variable : {"ZW_WORLD_DIR", "ZW_TBA_WORLD_DIR"}) {
        const char* dir = std::getenv(variable);
        if (dir == nullptr || *dir == '\0') {
            continue;
        }
        for (const auto& [folder, extension] :
             {std::pair{"wld", ".wld"}, {"mob", ".mob"}, {"obj", ".obj"}, {"zon", ".zon"}}) {
            // With an error code, opening a missing folder gives an empty range instead of an
            // exception, so a world without one of the four folders is still read for the others.
            std::error_code ec;
            for (const auto& item : fs::directory_iterator(fs::path(dir) / folder, ec)) {
                if (item.path().extension() != extension) {
                    continue;
                }
                // Binary mode keeps "\r\n" as it stands on platforms that would translate it,
                // which the comparison of line ends and raw bytes relies on.
                std::ifstream in(item.path(), std::ios::binary);
                const std::string text{std::istreambuf_iterator<char>(in),
                                       std::istreambuf_iterator<char>()};
                const std::string name = item.path().filename().string();
                // The pairs hold plain char pointers, so the std::string makes this compare the
                // letters and not the addresses.
                if (std::string(folder) == "wld") {
                    ExpectSameRead(Rooms, text, name);
                } else if (std::string(folder) == "zon") {
                    ExpectSameZoneRead(text, name);
                } else if (std::string(folder) == "mob") {
                    ExpectSameRead(Mobiles, text, name);
                } else {
                    ExpectSameRead(Objects, text, name);
                }
                ++files;
            }
        }
    }
    // Without this, a run that compared no file would be reported as passed.
    if (files == 0) {
        GTEST_SKIP() << "ZW_WORLD_DIR and ZW_TBA_WORLD_DIR are not set: the stock files were "
                        "not read";
    }
}

} // namespace

// Where a record is used: the numbers of every kind of world file that name a record,
// found by following the server's grammar (a text is never a number), described for a
// builder, and kept up to date a record at a time.

#include "CoreTestSupport.h"
#include "objects/records/ObjectReader.h"
#include "worlds/checks/World.h"
#include "worlds/references/ReferenceIndex.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zw {
namespace {

namespace fs = std::filesystem;

// A number as "LINE kind vnum role", the way the cases below write what they expect.
std::string Seen(const NumberUse& use) {
    // Indexed by the value of the use's role, so the words must stand in the order of NumberRole's
    // enumerators. A role added there needs its word at the same place here, or the words after it
    // name the wrong roles.
    static const char* const Roles[] = {
        "record",   "room-zone",     "bottom",      "top",    "exit",
        "exit-key", "command",       "product",     "keeper", "shop-room",
        "trigger",  "container-key", "questmaster", "target", "previous",
        "next",     "prereq",        "return-mob",  "reward", "script",
    };
    return std::to_string(use.line) + " " + InfoOf(use.kind).noun + " " + std::to_string(use.vnum) +
           " " + Roles[static_cast<int>(use.role)];
}

// Keeps the order in which ScanNumbers gives the uses. The cases compare whole vectors, so a
// number that is missing, extra or out of order fails them.
std::vector<std::string> SeenAll(WorldKind kind, std::string_view text) {
    std::vector<std::string> seen;
    for (const NumberUse& use : ScanNumbers(kind, text)) {
        seen.push_back(Seen(use));
    }
    return seen;
}

// One text to scan as a file of `kind`. `what` serves as the failure message, and `numbers` lists
// what Seen makes of each use, in file order.
struct ScanCase {
    const char* what;
    WorldKind kind;
    const char* text;
    std::vector<std::string> numbers;
};

TEST(ScanNumbers, FollowsEachKindsGrammar) {
    // Values that stand for "none" give no use: -1 and 0 as an exit's key, -1 as a room or a quest
    // field, and 65535 in a quest. What a number names can depend on a type read earlier. The
    // quest target is a mobile for type 3 (194), an object for type 5 (3020) and a room for type 1
    // (3001). In a script "%transform%" names a mobile when the trigger's third line starts with 0
    // (3008) and an object when it starts with 1 (3021).
    const ScanCase cases[] = {
        {"a room's texts hold lines that look like records, exits and numbers",
         WorldKind::Rooms,
         "#3001\nThe Temple~\nIt is big.\n#3050 is not a room\nD0\n~\n30 0 0\n"
         "D1\nAn arch.\n0 -1 3002\n~\narch~\n1 3030 3002\nE\nsign~\n"
         "#3000 again\n~\nS\n#3002\nHall~\n~\n30 0 0\nD2\n~\n~\n0 0 3001\nS\n$\n",
         {"1 room 3001 record", "7 zone 30 room-zone", "13 object 3030 exit-key",
          "13 room 3002 exit", "19 room 3002 record", "22 zone 30 room-zone", "26 room 3001 exit"}},
        {"an exit nowhere and a door without a key name nothing",
         WorldKind::Rooms,
         "#10\nA~\n~\n0 0 0\nD3\n~\n~\n1 -1 -1\nD4\n~\n~\n1 0 11\nS\n$\n",
         {"1 room 10 record", "4 zone 0 room-zone", "12 room 11 exit"}},
        {"tbaMUD's triggers after a room, comments and blank lines between lines",
         WorldKind::Rooms,
         "#1200\nA~\n~\n12 0 0 0 0 0\n* note\n\nD0\n~\n~\n0 0 1201\nS\nT 1201\nT 1202\n$~\n",
         {"1 room 1200 record", "4 zone 12 room-zone", "10 room 1201 exit",
          "12 trigger 1201 trigger", "13 trigger 1202 trigger"}},
        {"zone commands of both servers, comments and a note after the numbers",
         WorldKind::Zones,
         "#30\nBuilders~\nMidgaard~\n3000 3099 15 2 d 0 0 0 1 33\n* M 0 9999 1 9999\n"
         "M 0 3005 1 3001 the receptionist\nG 1 3020 1\nE 1 3021 1 16\nO 0 3030 1 3001\n"
         "P 1 3031 1 3030\nD 0 3001 0 1\nR 0 3001 3032\nT 0 2 3000 3001\nT 0 0 3001 -1\n"
         "V 0 2 0 3001 var value\nO 0 3033 1 -1\nS\n$\n",
         {"1 zone 30 record", "4 room 3000 bottom", "4 room 3099 top", "6 mobile 3005 command",
          "6 room 3001 command", "7 object 3020 command", "8 object 3021 command",
          "9 object 3030 command", "9 room 3001 command", "10 object 3031 command",
          "10 object 3030 command", "11 room 3001 command", "12 room 3001 command",
          "12 object 3032 command", "13 trigger 3000 command", "13 room 3001 command",
          "14 trigger 3001 command", "15 room 3001 command", "16 object 3033 command"}},
        {"a CircleMUD zone whose name begins with a number",
         WorldKind::Zones,
         "#7\n7 Seas~\n700 799 30 2\nM 0 700 1 701\nS\n$\n",
         {"1 zone 7 record", "3 room 700 bottom", "3 room 799 top", "4 mobile 700 command",
          "4 room 701 command"}},
        {"a shop's products, keeper and rooms; its messages and types are no numbers",
         WorldKind::Shops,
         "CircleMUD v3.0 Shop File~\n#3000~\n3050\n3051\n-1\n1.15\n0.15\n2\n10 LIGHT\n-1\n"
         "%s 3000~\n%s b~\n%s c~\n%s d\n3001~\n%s e~\n%s f %d~\n%s g %d~\n0\n6\n3000\n2\n"
         "3033\n3034\n-1\n0\n28\n0\n0\n$~\n",
         {"2 shop 3000 record", "3 object 3050 product", "4 object 3051 product",
          "21 mobile 3000 keeper", "23 room 3033 shop-room", "24 room 3034 shop-room"}},
        {"a container's key; other objects' values name nothing",
         WorldKind::Objects,
         "#3010\nchest~\na chest~\nA chest.~\n~\n15 0 1\n30 0 3011 0\n5 0 0\nE\nchest~\n"
         "#3011 is\nits key~\n#3011\nkey~\na key~\nA key.~\n~\n18 0 1\n3010 0 3012 0\n1 1 1\n"
         "T 3012\n$\n",
         {"1 object 3010 record", "7 object 3011 container-key", "13 object 3011 record",
          "21 trigger 3012 trigger"}},
        {"a mobile's triggers",
         WorldKind::Mobiles,
         "#3005\nman~\nthe man~\nA man.\n~\nHe is.\n~\nabc 0 0 E\n1 2 3 1d1+1 1d1+1\n0 0\n"
         "8 8 1\nBareHandAttack: 5\nE\nT 3005\n$~\n",
         {"1 mobile 3005 record", "14 trigger 3005 trigger"}},
        {"the commands of scripts that name a number, of each owner",
         WorldKind::Triggers,
         "#3000\nload~\n0 g 100\n~\n%load% obj 3020\nmload mob 3005\n%load% m 3006 %actor%\n"
         "say load obj 3999\n%teleport% %actor% 3001\n  wdoor 3001 north room 3002\n"
         "%door% 3001 east key 3030\n%door% 3001 east name gate\nmat 3004 say hi\n"
         "mgoto 3005\n%zoneecho% 3001 hello\nattach 3001 %self.id%\ndetach all %self.id%\n"
         "mtransform -3007\n%transform% 3008\n* %load% obj 3998\n~\n"
         "#3001\nobj~\n1 c 0\n~\n%transform% 3021\notransform 3022\n~\n$~\n",
         {"1 trigger 3000 record", "5 object 3020 script", "6 mobile 3005 script",
          "7 mobile 3006 script", "9 room 3001 script", "10 room 3001 script",
          "10 room 3002 script", "11 room 3001 script", "11 object 3030 script",
          "12 room 3001 script", "13 room 3004 script", "14 room 3005 script",
          "15 room 3001 script", "16 trigger 3001 script", "18 mobile 3007 script",
          "19 mobile 3008 script", "22 trigger 3001 record", "26 object 3021 script",
          "27 object 3022 script"}},
        {"quests name their master, target, neighbours, objects and return mobile by type",
         WorldKind::Quests,
         "#100\nMice~\nmice~\nKill.\n~\nDone~\nQuit~\n3 179 0 194 -1 101 -1\n0 0 1 34 60 -1 3\n"
         "10 0 65535\nS\n#101\nBring~\nb~\ni~\nd~\nq~\n5 179 0 3020 100 -1 3021\n"
         "0 0 1 34 60 3005 3\n10 0 3022\nS\n#102\nGo~\ng~\ni~\nd~\nq~\n1 179 0 3001 65535 -1 "
         "65535\n"
         "0 0 0 0 0 0 0\n0 0 -1\nS\n$~\n",
         {"1 quest 100 record", "8 mobile 179 questmaster", "8 mobile 194 target",
          "8 quest 101 next", "12 quest 101 record", "18 mobile 179 questmaster",
          "18 object 3020 target", "18 quest 100 previous", "18 object 3021 prereq",
          "19 mobile 3005 return-mob", "20 object 3022 reward", "22 quest 102 record",
          "28 mobile 179 questmaster", "28 room 3001 target"}},
    };
    for (const ScanCase& c : cases) {
        EXPECT_EQ(SeenAll(c.kind, c.text), c.numbers) << c.what;
        // The same with CR LF line ends: the same numbers on the same lines.
        EXPECT_EQ(SeenAll(c.kind, test::WithCrlf(c.text)), c.numbers) << c.what << " (CR LF)";
    }
}

TEST(ScanNumbers, EachNumbersBytesAreTheNumber) {
    // The CR LF line ends make the offsets depend on counting both bytes: the second line starts
    // at byte 5, not 4.
    const std::string text = "#30\r\nMidgaard~\r\n3000 3099 15 2\r\nM 0 3005 1 3001\r\nS\r\n$\r\n";
    for (const NumberUse& use : ScanNumbers(WorldKind::Zones, text)) {
        // The number must be written plainly in the text for this to hold. A '+' or a leading zero
        // would make the bytes differ from std::to_string.
        EXPECT_EQ(text.substr(use.offset, use.length), std::to_string(use.vnum)) << Seen(use);
    }
}

// `kind` is the kind of the file scanned, `target` and `vnum` are the record looked up in it, and
// `where` is the whole phrase expected for its single use.
struct DescribeCase {
    const char* text;
    WorldKind kind;
    WorldKind target;
    std::int32_t vnum;
    std::string where;
};

TEST(DescribeUse, SaysWhatNamesTheRecord) {
    const DescribeCase cases[] = {
        {"#3014\nA~\n~\n30 0 0\nD0\n~\n~\n1 3040 3001\nS\n$\n", WorldKind::Rooms, WorldKind::Rooms,
         3001, "the north exit of room 3014"},
        {"#3040\nA~\n~\n30 0 0\nD1\n~\n~\n1 3041 3001\nS\n$\n", WorldKind::Rooms,
         WorldKind::Objects, 3041, "the key of the east door of room 3040"},
        {"#30\nA~\n3000 3099 15 2\n*\n*\n*\n*\n*\n*\n*\n*\nM 0 3005 1 3001\nS\n$\n",
         WorldKind::Zones, WorldKind::Mobiles, 3005, "the M command at line 12 of 30.zon"},
        {"CircleMUD v3.0 Shop File~\n#3001~\n-1\n1\n1\n-1\na~\nb~\nc~\nd~\ne~\nf~\ng~\n0\n0\n"
         "3005\n0\n-1\n0\n28\n0\n0\n$~\n",
         WorldKind::Shops, WorldKind::Mobiles, 3005, "the keeper of shop 3001"},
        {"#3000\nt~\n0 g 100\n~\nsay hi\nwait 1\n\n%load% mob 3005\n~\n$~\n", WorldKind::Triggers,
         WorldKind::Mobiles, 3005, "load in trigger 3000 line 4"},
        {"#1\nq~\nq~\ni~\nd~\nq~\n2 3005 0 3006 -1 -1 -1\n0 0 0 0 0 0 0\n0 0 -1\nS\n$~\n",
         WorldKind::Quests, WorldKind::Mobiles, 3006, "the target of quest 1"},
    };
    for (const DescribeCase& c : cases) {
        // A new index for each case, so that no earlier text can add a second reference.
        ReferenceIndex index;
        // The path has a folder in it, but the phrase expected for the zone case shows just
        // "30.zon".
        index.setFile(0, c.kind, std::string("x/30") + InfoOf(c.kind).extension, c.text);
        const std::vector<Reference> found = index.find(c.target, c.vnum);
        // Has to stop the test on failure, since the next line reads the first element.
        ASSERT_EQ(found.size(), 1u) << c.where;
        EXPECT_EQ(found[0].where, c.where);
    }
}

// The rooms of a file whose records change one at a time.
constexpr const char* Rooms = "#100\nA~\n~\n1 0 0\nD0\n~\n~\n0 0 101\nS\n"
                              "#101\nB~\nLong\ntext.\n~\n1 0 0\nD2\n~\n~\n0 0 100\nS\n"
                              "#102\nC~\n~\n1 0 0\nD1\n~\n~\n1 150 101\nD3\n~\n~\n0 0 100\nS\n$\n";

// `record` counts from 0 within Rooms. `before` must match the bytes of that record exactly, from
// its '#' line to its "S" line, because the test finds the place to edit by searching for it.
struct RecordEdit {
    const char* what;
    int record;
    const char* before; // the record's bytes in Rooms
    const char* after;
};

// Makes the same edit in two ways, once by giving a loaded index the new record and once by
// loading the whole edited text, and expects equal results. This checks that the records behind
// the changed one are moved along.
TEST(ReferenceIndex, AnUpdatedRecordGivesWhatTheWholeFileGives) {
    // The edits differ in what they shift. The added exit moves the later records by 4 lines and
    // 15 bytes; taking out "Long" and "text." moves them back by 2 lines and 11 bytes; 101
    // becoming 10100 moves them by 2 bytes and no line. The edit of the last record has no later
    // record to move.
    const RecordEdit edits[] = {
        {"an exit added", 0, "#100\nA~\n~\n1 0 0\nD0\n~\n~\n0 0 101\nS\n",
         "#100\nA~\n~\n1 0 0\nD0\n~\n~\n0 0 101\nD1\n~\n~\n0 0 102\nS\n"},
        {"lines of text taken out", 1, "#101\nB~\nLong\ntext.\n~\n1 0 0\nD2\n~\n~\n0 0 100\nS\n",
         "#101\nB~\n~\n1 0 0\nD2\n~\n~\n0 0 100\nS\n"},
        {"the last record's exits gone", 2,
         "#102\nC~\n~\n1 0 0\nD1\n~\n~\n1 150 101\nD3\n~\n~\n0 0 100\nS\n",
         "#102\nC~\n~\n1 0 0\nS\n"},
        {"a longer number", 0, "#100\nA~\n~\n1 0 0\nD0\n~\n~\n0 0 101\nS\n",
         "#100\nA~\n~\n1 0 0\nD0\n~\n~\n0 0 10100\nS\n"},
    };
    for (const RecordEdit& edit : edits) {
        std::string text = Rooms;
        const std::size_t at = text.find(edit.before);
        // If the bytes were not found, the replace below would throw std::out_of_range instead of
        // naming the edit.
        ASSERT_NE(at, std::string::npos) << edit.what;
        text.replace(at, std::string_view(edit.before).size(), edit.after);

        ReferenceIndex updated;
        // This index starts from the text before the edit; setRecord then gets nothing but the new
        // bytes of one record, under the same file number, 0.
        updated.setFile(0, WorldKind::Rooms, "wld/1.wld", Rooms);
        updated.setRecord(0, edit.record, edit.after);
        ReferenceIndex whole;
        whole.setFile(0, WorldKind::Rooms, "wld/1.wld", text);

        std::vector<std::string> a, b;
        for (const NumberUse& use : updated.file(0).uses) {
            // Seen gives the line, kind, number and role. The byte offset and the record's place
            // are added because a change that keeps the line count, as the longer number does,
            // shows up just in the offsets.
            a.push_back(Seen(use) + " @" + std::to_string(use.offset) + " #" +
                        std::to_string(use.record));
        }
        for (const NumberUse& use : whole.file(0).uses) {
            b.push_back(Seen(use) + " @" + std::to_string(use.offset) + " #" +
                        std::to_string(use.record));
        }
        EXPECT_EQ(a, b) << edit.what;
    }
}

// What names a record of the stock CircleMUD world, counted from what the editor's
// readers read of each file (the world's rooms and exits, zone commands and shops, the
// objects' values), each as "FILE what": apart from the index's own scan of the bytes.
std::vector<std::string> CountedFromReaders(const World& world, WorldKind kind, std::int32_t vnum) {
    std::vector<std::string> found;
    // The arguments each zone command names, by kind (none: -).
    const std::map<char, std::string> commandKinds = {
        {'M', "mr"}, {'O', "or"}, {'G', "o-"}, {'E', "o-"}, {'P', "oo"}, {'D', "r-"}, {'R', "ro"},
    };
    // Each kind other than rooms and mobiles gives 'o', so this count is meant for rooms, mobiles
    // and objects alone, the kinds the stock cases ask for.
    const auto letterOf = [](WorldKind k) {
        return k == WorldKind::Rooms ? 'r' : k == WorldKind::Mobiles ? 'm' : 'o';
    };
    for (const WorldFile& file : world.files) {
        for (const WorldRoom& room : file.rooms) {
            for (int d = 0; d < DirectionCount; ++d) {
                const WorldExit& exit = room.exits[static_cast<std::size_t>(d)];
                // An exit that is not used is passed over before its destination or key is
                // compared.
                if (exit.used && kind == WorldKind::Rooms && exit.to == vnum) {
                    found.push_back(file.name + " " + ExitName(d) + " of room " +
                                    std::to_string(room.vnum));
                }
                if (exit.used && kind == WorldKind::Objects && exit.key == vnum) {
                    found.push_back(file.name + " key of " + ExitName(d) + " of room " +
                                    std::to_string(room.vnum));
                }
            }
        }
        if (file.zone) {
            for (const ZoneEntry& entry : file.zone->entries) {
                const ZoneCommand& c = entry.command;
                // Entries that are no commands, and letters without a row in the table, name
                // nothing in this count. The test also keeps the at() below from throwing.
                if (!entry.isCommand || !commandKinds.contains(c.type)) {
                    continue;
                }
                const std::string& kinds = commandKinds.at(c.type);
                // R puts its object in the second argument, as in "R 0 3001 3032"; the other
                // commands in the table that name a second record do it in the third.
                const std::int32_t args[] = {c.arg1, c.type == 'R' ? c.arg2 : c.arg3};
                for (int a = 0; a < 2; ++a) {
                    // A '-' equals none of the letters, so an argument that names no record cannot
                    // match, whatever its value. A P command with the same object in both places
                    // is counted twice.
                    if (kinds[static_cast<std::size_t>(a)] == letterOf(kind) && args[a] == vnum) {
                        found.push_back(file.name + " " + std::string(1, c.type) +
                                        " command line " + std::to_string(c.line));
                    }
                }
            }
        }
        for (int s = 0; s < file.shops.size(); ++s) {
            const ShopRecord& shop = file.shops[s];
            const std::string name = " of shop " + std::to_string(shop.vnum);
            // Products, keeper and rooms are numbers of different kinds, so each is compared just
            // when its own kind is asked for; object 3001 is not room 3001.
            if (kind == WorldKind::Objects) {
                for (std::int32_t product : shop.products) {
                    if (product == vnum) {
                        found.push_back(file.name + " product" + name);
                    }
                }
            }
            if (kind == WorldKind::Mobiles && shop.keeper == vnum) {
                found.push_back(file.name + " keeper" + name);
            }
            if (kind == WorldKind::Rooms) {
                for (std::int32_t room : shop.rooms) {
                    if (room == vnum) {
                        found.push_back(file.name + " room" + name);
                    }
                }
            }
        }
        // The object values come from reading the file's bytes again with ParseObjects, and just
        // when an object is looked for, since a container's key is itself an object.
        if (file.kind == WorldKind::Objects && kind == WorldKind::Objects) {
            const Result<ObjectDocument> objects =
                ParseObjects(test::ReadBytes(file.path), file.name);
            EXPECT_TRUE(objects.ok()) << file.name;
            // The expectation above does not stop the function, so the loop tests for success
            // again before each use of the value. A file that fails to read is reported and adds
            // nothing.
            for (int i = 0; objects.ok() && i < objects.value().size(); ++i) {
                const ObjectRecord& object = objects.value()[i];
                // Type 15 is the container of the scan case above, where "30 0 3011 0" has the key
                // 3011 as its third value. The same place in an object of another type is no key.
                if (object.type == 15 && object.value2 == vnum) {
                    found.push_back(file.name + " key of container " + std::to_string(object.vnum));
                }
            }
        }
    }
    // Sorted because the index may give its references in another order. Duplicates stay, so the
    // number of uses is compared too.
    std::sort(found.begin(), found.end());
    return found;
}

// The index's references in the same words.
std::vector<std::string> AsCounted(const std::vector<Reference>& references) {
    // Each phrase has to match the one built in CountedFromReaders to the letter, blanks included;
    // a change of wording there needs the same change here.
    std::vector<std::string> found;
    for (const Reference& r : references) {
        const NumberUse& use = r.use;
        const std::string owner = std::to_string(use.owner);
        switch (use.role) {
        case NumberRole::ExitTo:
            // `detail` depends on the role: for the two exit roles it is the direction's number,
            // for a command argument it is the command's letter.
            found.push_back(r.name + " " + ExitName(use.detail) + " of room " + owner);
            break;
        case NumberRole::ExitKey:
            found.push_back(r.name + " key of " + ExitName(use.detail) + " of room " + owner);
            break;
        case NumberRole::CommandArg:
            found.push_back(r.name + " " + std::string(1, use.detail) + " command line " +
                            std::to_string(use.line));
            break;
        case NumberRole::ShopProduct:
            found.push_back(r.name + " product of shop " + owner);
            break;
        case NumberRole::ShopKeeper:
            found.push_back(r.name + " keeper of shop " + owner);
            break;
        case NumberRole::ShopRoom:
            found.push_back(r.name + " room of shop " + owner);
            break;
        case NumberRole::ContainerKey:
            found.push_back(r.name + " key of container " + owner);
            break;
        // A role the count from the readers does not cover gets a text that can't occur there, so
        // the comparison fails and the message shows where the use was found.
        default:
            found.push_back(r.name + " unexpected: " + r.where);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

struct StockCase {
    WorldKind kind;
    std::int32_t vnum;
};

TEST(ReferenceIndex, FindsWhatTheReadersSeeInTheStockCircleWorld) {
    const char* dir = std::getenv("ZW_WORLD_DIR");
    // The null test must come first, since a path can't be made from a null pointer.
    if (dir == nullptr || !fs::is_directory(dir)) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set to the stock CircleMUD world";
    }
    const Result<World> world = ReadWorld(dir);
    // Stops the test when the world could not be read, because the lines below take its value.
    ASSERT_TRUE(world.ok()) << FormatError(world.error());
    const ReferenceIndex index = IndexReferences(world.value());
    const StockCase cases[] = {
        {WorldKind::Rooms, 3001}, {WorldKind::Mobiles, 3005}, {WorldKind::Objects, 3020},
        {WorldKind::Rooms, 3014}, {WorldKind::Objects, 3005}, {WorldKind::Mobiles, 3000},
    };
    for (const StockCase& c : cases) {
        const std::vector<std::string> expected = CountedFromReaders(world.value(), c.kind, c.vnum);
        // Two empty lists would compare equal and prove nothing, so each case has to name a record
        // that is really used.
        EXPECT_FALSE(expected.empty()) << InfoOf(c.kind).noun << " " << c.vnum;
        EXPECT_EQ(AsCounted(index.find(c.kind, c.vnum)), expected)
            << InfoOf(c.kind).noun << " " << c.vnum;
    }
}

#ifdef ZW_CHECK_TOOL
// zonewright-check --where-used prints a line for each place the readers see naming the
// record, and their count.
TEST(WhereUsed, TheCheckerPrintsWhatTheReadersSeeInTheStockCircleWorld) {
    const char* dir = std::getenv("ZW_WORLD_DIR");
    if (dir == nullptr || !fs::is_directory(dir)) {
        GTEST_SKIP() << "ZW_WORLD_DIR is not set to the stock CircleMUD world";
    }
    const Result<World> world = ReadWorld(dir);
    ASSERT_TRUE(world.ok());
    const StockCase cases[] = {
        {WorldKind::Rooms, 3001}, {WorldKind::Mobiles, 3005}, {WorldKind::Objects, 3020}};
    for (const StockCase& c : cases) {
        const std::string noun = InfoOf(c.kind).noun;
        const fs::path out = fs::temp_directory_path() / "zw-where-used.txt";
        // Single quotes keep blanks in the two paths from splitting the shell command. The output
        // goes to a file because std::system hands back just a status.
        const std::string command = std::string(ZW_CHECK_TOOL) + " --world '" + dir +
                                    "' --where-used " + noun + " " + std::to_string(c.vnum) +
                                    " > '" + out.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        // The whole output is copied into the stream here, so the file can be removed before the
        // lines are read and before an expectation fails.
        std::istringstream lines(test::ReadBytes(out));
        fs::remove(out);
        int notes = 0;
        std::string last;
        const std::string names = " names " + noun + " " + std::to_string(c.vnum);
        for (std::string line; std::getline(lines, line);) {
            if (line.find(": note: ") != std::string::npos) {
                ++notes;
                // The ending carries the number, so a note about room 13001 would not pass for one
                // about room 3001: the blank before the number is part of it.
                EXPECT_TRUE(line.ends_with(names)) << line;
            }
            // After the loop this is the final line of the output, the one with the total.
            last = line;
        }
        const std::size_t expected = CountedFromReaders(world.value(), c.kind, c.vnum).size();
        EXPECT_EQ(static_cast<std::size_t>(notes), expected) << noun << " " << c.vnum;
        // The total is singular for one use and plural otherwise, as in "mobile 3005: 1 reference"
        // and "mobile 3005: 2 references".
        EXPECT_EQ(last, noun + " " + std::to_string(c.vnum) + ": " + std::to_string(expected) +
                            (expected == 1 ? " reference" : " references"));
    }
}
#endif

} // namespace
} // namespace zw

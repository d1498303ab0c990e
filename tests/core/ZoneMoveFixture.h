/*
 * Holds three states of one small world, as maps from a path below the world folder to that file's
 * whole text: before an edit, after zone 10 moved to 30, and after room 1000 became 1060. The
 * first two are inline constants written out in full, so a change to Fixture has to be carried
 * into Moved by hand. The third is a function that copies Fixture and replaces the files that
 * differ, so it follows Fixture by itself for the rest. The number 1000 names a room, a mobile and
 * a shop on purpose: an edit that replaces numbers without regard to their kind gives the wrong
 * text.
 */
#pragma once

// A small world to move a zone of, and what it reads after zone 10 moved to 30, shared by
// the core and the window tests of moving a zone.

#include <map>
#include <string>

namespace zw::test {

// A small CircleMUD world: zone 10 (rooms, a mobile, objects, a shop) and zone 20, whose
// exits, commands and container name zone 10's records.
inline const std::map<std::string, std::string> Fixture = {
    {"zon/index", "10.zon\n20.zon\n$\n"},
    {"zon/10.zon", "#10\nTen~\n1000 1099 30 2\n* the keeper 1000\nM 0 1000 1 1001 keeper\n"
                   "G 1 1010 1\nP 0 1011 1 1010\nO 0 2010 1 1000\nS\n$\n"},
    {"zon/20.zon", "#20\nTwenty~\n2000 2150 30 2\nM 0 1000 2 2000 a ten mobile in twenty\n"
                   "O 0 1010 1 2000\nD 0 1000 0 1\nS\n$\n"},
    {"wld/index", "10.wld\n20.wld\n$\n"},
    {"wld/10.wld", "#1000\nHall~\nA hall. Room 1001 is north.\n1000\n~\n10 0 0\nD0\n~\ndoor~\n"
                   "1 1011 1001\nS\n#1001\nNorth~\n~\n10 0 0\nD2\n~\n~\n0 -1 1000\nD1\n~\n~\n"
                   "0 -1 2000\nS\n$\n"},
    {"wld/20.wld", "#2000\nTwenty~\n~\n20 0 0\nD3\n~\n~\n0 -1 1001\nS\n$\n"},
    {"mob/index", "10.mob\n$\n"},
    {"mob/10.mob", "#1000\nkeeper~\nthe keeper~\nThe keeper stands here.\n~\n~\n0 0 0 S\n"
                   "1 20 10 1d1+1 1d1+1\n0 0\n8 8 1\n$\n"},
    {"obj/index", "10.obj\n20.obj\n$\n"},
    {"obj/10.obj", "#1010\nchest~\na chest~\nA chest is here.~\n~\n15 0 1\n10 0 1011 0\n5 0 0\n"
                   "#1011\nkey~\na key~\nA key is here.~\n~\n18 0 1\n0 0 0 0\n1 0 0\n$\n"},
    {"obj/20.obj", "#2010\nbox~\na box~\nA box.~\n~\n15 0 1\n10 0 1011 0\n5 0 0\n$\n"},
    {"shp/index", "10.shp\n$\n"},
    {"shp/10.shp", "CircleMUD v3.0 Shop File~\n#1000~\n1011\n-1\n1.1\n0.9\n-1\n%s a~\n%s b~\n"
                   "%s c~\n%s d~\n%s e~\n%s f %d~\n%s g %d~\n0\n0\n1000\n0\n1000\n-1\n0\n28\n0\n"
                   "0\n$~\n"},
};

// The world after moving zone 10 to 30: the files as they should read.
inline const std::map<std::string, std::string> Moved = {
    {"zon/index", "20.zon\n30.zon\n$\n"},
    {"zon/30.zon", "#30\nTen~\n3000 3099 30 2\n* the keeper 1000\nM 0 3000 1 3001 keeper\n"
                   "G 1 3010 1\nP 0 3011 1 3010\nO 0 2010 1 3000\nS\n$\n"},
    {"zon/20.zon", "#20\nTwenty~\n2000 2150 30 2\nM 0 3000 2 2000 a ten mobile in twenty\n"
                   "O 0 3010 1 2000\nD 0 3000 0 1\nS\n$\n"},
    {"wld/index", "20.wld\n30.wld\n$\n"},
    {"wld/30.wld", "#3000\nHall~\nA hall. Room 1001 is north.\n1000\n~\n30 0 0\nD0\n~\ndoor~\n"
                   "1 3011 3001\nS\n#3001\nNorth~\n~\n30 0 0\nD2\n~\n~\n0 -1 3000\nD1\n~\n~\n"
                   "0 -1 2000\nS\n$\n"},
    {"wld/20.wld", "#2000\nTwenty~\n~\n20 0 0\nD3\n~\n~\n0 -1 3001\nS\n$\n"},
    {"mob/index", "30.mob\n$\n"},
    {"mob/30.mob", "#3000\nkeeper~\nthe keeper~\nThe keeper stands here.\n~\n~\n0 0 0 S\n"
                   "1 20 10 1d1+1 1d1+1\n0 0\n8 8 1\n$\n"},
    {"obj/index", "20.obj\n30.obj\n$\n"},
    {"obj/30.obj", "#3010\nchest~\na chest~\nA chest is here.~\n~\n15 0 1\n10 0 3011 0\n5 0 0\n"
                   "#3011\nkey~\na key~\nA key is here.~\n~\n18 0 1\n0 0 0 0\n1 0 0\n$\n"},
    {"obj/20.obj", "#2010\nbox~\na box~\nA box.~\n~\n15 0 1\n10 0 3011 0\n5 0 0\n$\n"},
    {"shp/index", "30.shp\n$\n"},
    {"shp/30.shp", "CircleMUD v3.0 Shop File~\n#3000~\n3011\n-1\n1.1\n0.9\n-1\n%s a~\n%s b~\n"
                   "%s c~\n%s d~\n%s e~\n%s f %d~\n%s g %d~\n0\n0\n3000\n0\n3000\n-1\n0\n28\n0\n"
                   "0\n$~\n"},
};

// The world after room 1000 was renumbered 1060.
inline std::map<std::string, std::string> RenumberedRoom() {
    // Files not assigned below, such as mob/10.mob and the indexes, are expected to stay as they
    // were. An assignment replaces a text only when its path matches a key exactly; another
    // spelling would add a file to the expected world.
    std::map<std::string, std::string> expected = Fixture;
    // Room 1000, not mobile 1000 nor the texts that say 1000.
    expected["zon/10.zon"] =
        "#10\nTen~\n1000 1099 30 2\n* the keeper 1000\nM 0 1000 1 1001 keeper\n"
        "G 1 1010 1\nP 0 1011 1 1010\nO 0 2010 1 1060\nS\n$\n";
    // The D command names a room, so its 1000 becomes 1060, while the 1000 of the M command is a
    // mobile and stays.
    expected["zon/20.zon"] = "#20\nTwenty~\n2000 2150 30 2\nM 0 1000 2 2000 a ten mobile in "
                             "twenty\nO 0 1010 1 2000\nD 0 1060 0 1\nS\n$\n";
    expected["wld/10.wld"] =
        "#1001\nNorth~\n~\n10 0 0\nD2\n~\n~\n0 -1 1060\nD1\n~\n~\n0 -1 2000\n"
        "S\n#1060\nHall~\nA hall. Room 1001 is north.\n1000\n~\n10 0 0\nD0\n~\n"
        "door~\n1 1011 1001\nS\n$\n";
    // Of the three places that say 1000, the shop's own number and its keeper stay; the one in the
    // room list, before the -1 that ends it, becomes 1060.
    expected["shp/10.shp"] = "CircleMUD v3.0 Shop File~\n#1000~\n1011\n-1\n1.1\n0.9\n-1\n%s a~\n"
                             "%s b~\n%s c~\n%s d~\n%s e~\n%s f %d~\n%s g %d~\n0\n0\n1000\n0\n"
                             "1060\n-1\n0\n28\n0\n0\n$~\n";
    // The caller gets a map of its own and may alter it without touching Fixture.
    return expected;
}

} // namespace zw::test

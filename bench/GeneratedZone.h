#pragma once

// A generated zone of 1,000 rooms (or as many as asked) as builders write them: a name, a
// description of 3 to 5 lines, 2 to 4 exits, and now and then an extra description. The same text
// for every run (a fixed seed).

#include <random>
#include <string>

namespace zw::bench {

inline constexpr int GeneratedRooms = 1000;
inline constexpr int Zone = 100;

inline std::string GeneratedZone(int rooms = GeneratedRooms) {
    std::mt19937 random(1234);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const char* const words[] = {"the",   "old",   "road",  "winds", "past",  "a",     "dark",
                                 "wood",  "and",   "low",   "stone", "walls", "where", "moss",
                                 "grows", "thick", "under", "grey",  "skies", "of",    "autumn"};
    const auto sentence = [&](int length) {
        std::string text;
        for (int i = 0; i < length; ++i) {
            text += (i == 0 ? "" : " ") + std::string(words[between(0, 20)]);
        }
        return text;
    };
    std::string text;
    for (int i = 0; i < rooms; ++i) {
        const int vnum = Zone * 100 + i;
        text += "#" + std::to_string(vnum) + "\n";
        text += "The " + sentence(between(1, 3)) + "~\n";
        const int lines = between(3, 5);
        for (int l = 0; l < lines; ++l) {
            text += (l == 0 ? "   " : "") + sentence(between(10, 13)) + ".\n";
        }
        text += "~\n" + std::to_string(Zone) + " " + (i % 3 == 0 ? "d" : "0") + " " +
                std::to_string(between(0, 5)) + "\n";
        int direction = 0;
        for (int e = between(2, 4); e > 0; --e) {
            text += "D" + std::to_string(direction++) + "\n";
            text += between(0, 1) == 0 ? "~\n" : "You see " + sentence(4) + ".\n~\n";
            const bool door = between(0, 5) == 0;
            text += door ? "door~\n1 -1 " : "~\n0 -1 ";
            text += std::to_string(Zone * 100 + (i + between(1, 50)) % rooms) + "\n";
        }
        if (between(0, 4) == 0) {
            text += "E\n" + sentence(2) + "~\n" + sentence(12) + ".\n" + sentence(9) + ".\n~\n";
        }
        text += "S\n";
    }
    return text + "$\n";
}

} // namespace zw::bench

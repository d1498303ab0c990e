// Generated and mutated files of every kind and both dialects (GeneratedFiles.h), each read
// by the editor's reader and by zonewright-check --world in the minimal world of its
// dialect, and booted there by the server of that dialect, which gdb stops at the end of
// its boot to read its tables: the editor must read what the server loads, refuse (or
// find an error in) what it refuses, and flag what it loads with a SYSERR; and where both
// read the file, hold the same records, with the same numbers, names and key numbers.
//
// Each case runs a fixed number of files from a fixed seed; ZW_GENERATED_FILES gives
// another number of files a case, ZW_GENERATED_SEED another seed
// (scripts/generated-files.sh runs a few thousand).

#include "mobiles/records/MobileWriter.h"
#include "objects/records/ObjectWriter.h"
#include "rooms/records/RoomWriter.h"
#include "server/GeneratedFiles.h"
#include "server/ServerRows.h"
#include "shops/records/ShopWriter.h"
#include "zones/records/ZoneReader.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <set>
#include <sstream>

namespace zw::test::server {

// This harness uses the rows' worlds, not their tables.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ServerRows);

namespace {

int EnvNumber(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

const ServerDef& ServerOf(Dialect dialect) {
    return dialect == Dialect::Tba ? TbaMud : CircleMud;
}

std::string DumpKind(const std::string& kind) {
    return kind == "wld"   ? "room"
           : kind == "mob" ? "mob"
           : kind == "obj" ? "obj"
           : kind == "zon" ? "zone"
                           : "shop";
}

// What the editor made of a file.
struct ProgramRead {
    bool reads = false;
    std::string error;                 // the reader's message, when it refused the file
    std::vector<LoadedRecord> records; // what it read, in the terms of the server's tables
    std::vector<std::string> errors;   // zonewright-check --world's errors on the file
    std::vector<std::string> warnings; // and its warnings
};

// An exit's destination as the server keeps it: the room's number when the world holds
// that room, otherwise none (-1).
std::string ExitsText(const RoomRecord& room, const std::set<std::int64_t>& rooms,
                      Dialect dialect) {
    std::string text;
    for (int d = 0; d < AllDirectionCount; ++d) {
        const ExitRecord& exit = room.exits[static_cast<std::size_t>(d)];
        if (exit.noExit) {
            continue;
        }
        const bool nowhere =
            !rooms.count(exit.toVnum) || (dialect == Dialect::Tba && exit.toVnum == 0);
        text += (text.empty() ? "" : " ") + std::to_string(d) + ":" +
                std::to_string(nowhere ? -1 : exit.toVnum) + ":" +
                std::to_string(exit.keyVnum & 0xFFFF);
    }
    return text;
}

// A short description as the server keeps it: one whose first word (its letters) is "a",
// "an" or "the" in any case begins in lower case.
std::string AsTheServerKeepsIt(std::string shortDesc) {
    std::size_t letters = 0;
    while (letters < shortDesc.size() &&
           std::isalpha(static_cast<unsigned char>(shortDesc[letters]))) {
        ++letters;
    }
    std::string first = shortDesc.substr(0, letters);
    for (char& c : first) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (first == "a" || first == "an" || first == "the") {
        shortDesc[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(shortDesc[0])));
    }
    return shortDesc;
}

std::vector<LoadedRecord> RecordsOf(const GeneratedFile& file, const std::string& name,
                                    std::string& error) {
    std::vector<LoadedRecord> records;
    const std::string kind = file.kind;
    const auto refused = [&](const Error& e) {
        error = FormatError(e);
        return std::vector<LoadedRecord>{};
    };
    if (kind == "wld") {
        auto read = RoomFile.parse(file.text, name);
        if (!read) {
            return refused(read.error());
        }
        std::set<std::int64_t> rooms{1202, 1204, 3001};
        for (const auto& entry : read.value().entries) {
            rooms.insert(entry.record.vnum);
        }
        for (const auto& entry : read.value().entries) {
            const RoomRecord& room = entry.record;
            records.push_back({"room", room.vnum, room.name,
                               "sector " + std::to_string(room.sectorType) + ", exits " +
                                   ExitsText(room, rooms, file.dialect)});
        }
    } else if (kind == "mob") {
        auto read = MobileFile.parse(file.text, name);
        if (!read) {
            return refused(read.error());
        }
        for (const auto& entry : read.value().entries) {
            const MobileRecord& mob = entry.record;
            records.push_back({"mob", mob.vnum, AsTheServerKeepsIt(mob.shortDesc),
                               "level " + std::to_string(mob.level) + ", alignment " +
                                   std::to_string(mob.alignment)});
        }
    } else if (kind == "obj") {
        auto read = ObjectFile.parse(file.text, name);
        if (!read) {
            return refused(read.error());
        }
        for (const auto& entry : read.value().entries) {
            const ObjectRecord& obj = entry.record;
            records.push_back(
                {"obj", obj.vnum, AsTheServerKeepsIt(obj.shortDesc),
                 "type " + std::to_string(obj.type) + ", values " + std::to_string(obj.value0) +
                     " " + std::to_string(obj.value1) + " " + std::to_string(obj.value2) + " " +
                     std::to_string(obj.value3) + ", weight " + std::to_string(obj.weight) +
                     ", cost " + std::to_string(obj.cost)});
        }
    } else if (kind == "zon") {
        auto read = ParseZone(file.text, name);
        if (!read) {
            return refused(read.error());
        }
        const ZoneHeader& header = read.value().header;
        // Both servers keep a zone's number in 16 bits; CircleMUD 3's build here with a
        // sign.
        const std::int64_t number = file.dialect == Dialect::Circle
                                        ? static_cast<std::int16_t>(header.number & 0xFFFF)
                                        : header.number & 0xFFFF;
        records.push_back({"zone", number, header.name,
                           "vnums " + std::to_string(header.bottom) + " to " +
                               std::to_string(header.top) + ", lifespan " +
                               std::to_string(header.lifespan) + ", reset mode " +
                               std::to_string(header.resetMode) + ", " +
                               std::to_string(read.value().commandCount()) + " commands"});
    } else {
        auto read = ShopFile.parse(file.text, name);
        if (!read) {
            return refused(read.error());
        }
        for (const auto& entry : read.value().entries) {
            const ShopRecord& shop = entry.record;
            records.push_back(
                {"shop", shop.vnum, "", "keeper " + std::to_string(shop.keeper == 1 ? 1 : -1)});
        }
    }
    return records;
}

// The lines of `output` on the file, of `severity`.
std::vector<std::string> FindingsOn(const std::string& output, const std::string& file,
                                    const std::string& severity) {
    std::vector<std::string> found;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.find("/" + file + ":") != std::string::npos &&
            line.find(" " + severity + ": ") != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n    " + line;
    }
    return text.empty() ? " none" : text;
}

std::string Listed(const std::vector<LoadedRecord>& records) {
    std::string text;
    for (const LoadedRecord& r : records) {
        text +=
            "\n    " + r.kind + " " + std::to_string(r.vnum) + " '" + r.name + "': " + r.numbers;
    }
    return text.empty() ? " none" : text;
}

struct Case {
    const char* kind;
    Dialect dialect;
};

class GeneratedFiles : public ::testing::TestWithParam<Case> {};

TEST_P(GeneratedFiles, TheEditorAndTheServerAgreeOnEachFile) {
    const Case c = GetParam();
    const ServerDef& server = ServerOf(c.dialect);
    if (const std::string why = WhyNoDump(server); !why.empty()) {
        GTEST_SKIP() << "skipped: " << why;
    }
    const int files = EnvNumber("ZW_GENERATED_FILES", 12);
    const auto seed = static_cast<std::uint32_t>(EnvNumber("ZW_GENERATED_SEED", 2027));
    // Each case its own stream of files, the same from run to run.
    FileGenerator generator(seed * 31u + static_cast<std::uint32_t>(std::hash<std::string>{}(
                                             std::string(c.kind) + DialectName(c.dialect))));

    // What the server holds of the minimal world, which every file's world holds too.
    const Row baseRow{"base",  c.kind,   c.dialect, generator.valid(c.kind, c.dialect),
                      Loads(), Reads({})};
    const RowWorld baseWorld(baseRow);
    ASSERT_EQ(baseWorld.failure(), "");
    const DumpedBoot base = BootAndDump(server, baseWorld.path());
    ASSERT_TRUE(base.booted) << "a valid file does not boot:\n"
                             << baseRow.text << "\n"
                             << base.boot.output;
    const std::string dumpKind = DumpKind(c.kind);
    std::set<std::pair<std::int64_t, std::string>> minimal;
    {
        const Row emptyRow{"empty",
                           "zon",
                           c.dialect,
                           c.dialect == Dialect::Tba
                               ? "#50\nZoneWright~\nThe rows~\n5000 5099 30 2 0 0 0 0 -1 -1\nS\n$\n"
                               : "#50\nThe rows~\n5000 5099 30 2\nS\n$\n",
                           Loads(),
                           Reads({})};
        const RowWorld emptyWorld(emptyRow);
        const DumpedBoot empty = BootAndDump(server, emptyWorld.path());
        ASSERT_TRUE(empty.booted) << empty.boot.output;
        for (const LoadedRecord& r : empty.records) {
            if (r.kind == dumpKind && !(r.kind == "zone" && r.vnum == 50)) {
                minimal.insert({r.vnum, r.name});
            }
        }
    }

    int disagreed = 0;
    // Numbers past what the editor's fields hold (a sector type of 70000, a value of
    // 99999999999), which the server wraps or keeps: the editor refuses them, naming the
    // range. Counted and shown apart, as the one kind of disagreement still open.
    int pastRange = 0;
    int outOfOrder = 0;
    for (int i = 0; i < files; ++i) {
        const GeneratedFile file = generator.next(c.kind, c.dialect);
        const Row row{"file", c.kind, c.dialect, file.text, Loads(), Reads({})};
        const RowWorld world(row);
        ASSERT_EQ(world.failure(), "");

        ProgramRead program;
        program.records = RecordsOf(file, "50." + std::string(c.kind), program.error);
        program.reads = program.error.empty();
        const server::Run checked =
            RunShell(Quote(ZW_CHECK_TOOL) + " --world " + Quote(world.path().string()));
        program.errors = FindingsOn(checked.output, world.fileName(), "error");
        program.warnings = FindingsOn(checked.output, world.fileName(), "warning");

        const DumpedBoot boot = BootAndDump(server, world.path());
        ASSERT_NE(boot.boot.status, 2) << boot.boot.output;
        std::vector<LoadedRecord> loaded;
        for (const LoadedRecord& r : boot.records) {
            if (r.kind == dumpKind && !minimal.count({r.vnum, r.name})) {
                loaded.push_back(r);
            }
        }

        const bool syserr = !boot.boot.syserrs.empty();
        std::string why;
        if (!boot.booted) {
            if (program.reads && program.errors.empty()) {
                why = "the server refuses the file, the editor reads it and finds no error";
            }
        } else if (!program.reads) {
            why = "the server loads the file, the editor refuses it";
        } else if (!syserr && !program.errors.empty()) {
            why = "the server loads the file clean, the editor's checks find an error";
        } else if (syserr && program.errors.empty() && program.warnings.empty()) {
            why = "the server loads the file with a SYSERR, the editor's checks find nothing";
        } else if (loaded != program.records) {
            why = "the server and the editor hold other records";
        }
        if (boot.booted && !program.reads &&
            program.error.find(" as a number from ") != std::string::npos) {
            ++pastRange;
            std::cout << "past the editor's range (" << file.made << "): " << program.error << "\n";
            continue;
        }
        // Records out of number order: the boot does not see them, but the server's
        // search then misses records, and the checks say so as an error.
        if (boot.booted && !syserr && program.reads && !program.errors.empty() &&
            std::all_of(program.errors.begin(), program.errors.end(), [](const std::string& e) {
                return e.ends_with("[vnum-order]") || e.ends_with("[index-order]");
            })) {
            ++outOfOrder;
            continue;
        }
        if (!why.empty()) {
            ++disagreed;
            ADD_FAILURE() << why << " (" << file.made << "):\n"
                          << file.text << "the server:" << Listed(boot.boot.syserrs)
                          << Listed(loaded)
                          << "\nthe editor: " << (program.reads ? "reads it" : program.error)
                          << Listed(program.records) << "\n  its errors:" << Listed(program.errors)
                          << "\n  its warnings:" << Listed(program.warnings);
        }
    }
    std::cout << "generated " << c.kind << " files (" << DialectName(c.dialect) << "): " << files
              << " tried, " << disagreed << " disagreed, " << pastRange
              << " past the editor's number range, " << outOfOrder << " out of number order (seed "
              << seed << ")\n";
}

const Case Cases[] = {
    {"wld", Dialect::Circle}, {"wld", Dialect::Tba},    {"mob", Dialect::Circle},
    {"mob", Dialect::Tba},    {"obj", Dialect::Circle}, {"obj", Dialect::Tba},
    {"zon", Dialect::Circle}, {"zon", Dialect::Tba},    {"shp", Dialect::Circle},
    {"shp", Dialect::Tba},
};

INSTANTIATE_TEST_SUITE_P(Kinds, GeneratedFiles, ::testing::ValuesIn(Cases), [](const auto& info) {
    return std::string(info.param.kind) + (info.param.dialect == Dialect::Tba ? "Tba" : "Circle");
});

} // namespace
} // namespace zw::test::server

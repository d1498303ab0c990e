#pragma once

// Generated world files and line-level mutations of them, for reading each by the editor
// and booting it in the server of its dialect. A file is made of a few records of one kind
// in the stock grammar with random values; a mutation changes one of its lines the way a
// builder's typing does (a blank, a letter's case, a piece too many, a "~" lost or added, a
// junk letter, a number out of range, a line dropped). Everything follows from a seed.

#include "core/Dialect.h"
#include "server/ServerBoot.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zw::test::server {

// One generated file: its kind ("wld", "mob", "obj", "zon", "shp"), its dialect, its text,
// and what was done to it ("valid", or the mutations, "line 7: drop").
struct GeneratedFile {
    const char* kind;
    Dialect dialect;
    std::string text;
    std::string made;
};

class FileGenerator {
public:
    explicit FileGenerator(std::uint32_t seed) : random_(seed) {}

    // A file of `kind` and `dialect`: valid, or with one or two of its lines mutated.
    GeneratedFile next(const char* kind, Dialect dialect);

    // A valid file of `kind` and `dialect`, its records numbered from 5000.
    std::string valid(const std::string& kind, Dialect dialect);
    // `text` with one of its lines mutated; `made` gets what was done.
    std::string mutate(const std::string& text, std::string& made);

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }
    const char* pick(const std::vector<const char*>& from) {
        return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    }
    std::string words(int most);
    std::string flags();

    std::string room(int vnum, Dialect dialect);
    std::string mobile(int vnum, Dialect dialect);
    std::string object(int vnum, Dialect dialect);
    std::string zone(Dialect dialect);
    std::string shops(Dialect dialect);

    std::mt19937 random_;
};

// One record as the server holds it after its boot, or as the editor read it, in the
// terms both can give: its kind ("room", "mob", "obj", "zone", "shop"), its number, its
// name (a room's name, a mobile's or an object's short description) and its key numbers
// as one text ("sector 3, exits 0:3001:-1").
struct LoadedRecord {
    std::string kind;
    std::int64_t vnum = 0;
    std::string name;
    std::string numbers;
    bool operator==(const LoadedRecord&) const = default;
};

// What the server did with a world, and what it held after its boot.
struct DumpedBoot {
    Boot boot;                         // the SYSERR lines; status 0 booted, 1 not, 2 no run
    int exitCode = -1;                 // the server's exit status; -1 when it crashed
    bool booted = false;               // it reached the end of its boot
    std::vector<LoadedRecord> records; // what it held then
};

// Why the server cannot be booted and looked into here ("" when it can): WhyNoServer, and
// gdb, which reads what the server holds at the end of its boot.
std::string WhyNoDump(const ServerDef& server);

// Boots `world` in `server` (built as BootWorld builds it) under gdb, which stops it at
// the end of its boot and reads its tables.
DumpedBoot BootAndDump(const ServerDef& server, const fs::path& world);

} // namespace zw::test::server

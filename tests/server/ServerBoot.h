#pragma once

// The game servers as test peers: booting a world in a real server's syntax-check mode
// (the servers' folder's `syntax-check`) and reading what the server said, copying a stock
// world, swapping files into it and rewriting its files through zonewright-check.

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zw::test::server {

namespace fs = std::filesystem;

// One of the two servers: syntax-check's name for it, its source folder in the servers'
// folder and the folder of its stock world beside the servers' folder.
struct ServerDef {
    const char* name;
    const char* source;
    const char* stockWorld;
};
inline constexpr ServerDef CircleMud{"circlemud", "circlemud-3.1", "circle-world"};
inline constexpr ServerDef TbaMud{"tbamud", "tbamud", "tba-world"};

// The world-file kinds zonewright-check reads, by the folder and extension they share in
// a world (wld/30.wld). A kind the checker learns is one more entry; a world without a
// kind's folder (CircleMUD has no trg/ and qst/) has none of its files to rewrite.
inline constexpr const char* CheckedKinds[] = {"wld", "mob", "obj", "zon", "shp", "trg", "qst"};

// `text` quoted for the shell.
std::string Quote(const std::string& text);

// Runs `command` in the shell: its standard output and error, and its exit status (-1
// when it did not exit).
struct Run {
    int status = -1;
    std::string output;
};
Run RunShell(const std::string& command);

// The servers' folder: ZW_SERVERS_DIR when set, otherwise ../shared/servers beside the
// project.
fs::path ServersDir();
// The stock world of `server`, beside the servers' folder.
fs::path StockWorld(const ServerDef& server);
// Why worlds cannot be booted here (no servers' folder, no stock world, no gcc or make),
// or "" when they can.
std::string WhyNoServer(const ServerDef& server);

// The records a boot counted, or would count.
struct Counts {
    int rooms = 0;
    int mobs = 0;
    int objs = 0;
};

// What the server said about one world.
struct Boot {
    int status = -1;                  // syntax-check's exit status: 0 clean, 1 not, 2 no boot
    std::string serverLine;           // "SERVER: rc N, M SYSERR, R rooms, B mobs, O objs"
    std::vector<std::string> syserrs; // the SYSERR lines, in the order logged
    std::optional<Counts> counts;     // none when the server stopped before counting
    std::string output;               // all syntax-check printed
};

// Builds `server` from its sources into the build folder unless it is built there
// already, as a builder's own server stands: its folder holds bin/circle and lib/. The
// folder, or "" with `failure` saying why.
fs::path BuiltServer(const ServerDef& server, std::string& failure);

// Reads syntax-check's output (`status` is its exit status).
Boot ReadBoot(int status, const std::string& output);

// Boots `world` (the server's layout: wld/ mob/ obj/ zon/ shp/ ...) in `server`'s
// syntax-check mode, building the server first when the build folder has none.
Boot BootWorld(const ServerDef& server, const fs::path& world);

// Success when the server booted with no SYSERR; otherwise a failure that quotes the
// server's SYSERR lines and its SERVER line.
::testing::AssertionResult BootedClean(const Boot& boot);
// Success when `boot` counted what `baseline` counted plus `added`.
::testing::AssertionResult CountsAre(const Boot& boot, const Boot& baseline, Counts added = {});

// A test run once for each server (INSTANTIATE_TEST_SUITE_P(Servers, T, EachServer,
// ServerName)), skipped where the server cannot be built or its world is missing.
class ServerTest : public ::testing::TestWithParam<ServerDef> {
protected:
    void SetUp() override {
        if (const std::string why = WhyNoServer(GetParam()); !why.empty()) {
            GTEST_SKIP() << "skipped: " << why;
        }
    }
};
inline const auto EachServer = ::testing::Values(CircleMud, TbaMud);
inline std::string ServerName(const ::testing::TestParamInfo<ServerDef>& info) {
    return info.param.name;
}

// A copy of a world in a fresh temporary folder, removed with everything in it; its files
// are writable by their owner, as a builder's own world is.
class WorldCopy {
public:
    explicit WorldCopy(const fs::path& from);
    ~WorldCopy();
    WorldCopy(const WorldCopy&) = delete;
    WorldCopy& operator=(const WorldCopy&) = delete;

    const fs::path& path() const { return world_; }

private:
    fs::path top_;
    fs::path world_;
};

// Copies each file of `from`'s kind folders (wld/160.wld, zon/160.zon, ...) into the same
// folder of `world` and names it in that folder's index, in zone order: the servers load
// the files in index order and need the rooms in vnum order. Returns "" or what failed
// (a zone the index names already).
std::string AddFiles(const fs::path& world, const fs::path& from);

// What rewriting a world did.
struct Rewrite {
    std::vector<std::string> rewritten; // "wld/30.wld"
    std::vector<std::string> refused;   // the checker's messages for the files left as they are
    std::string failure;                // "" unless the checker could not be run
};

// Replaces every file of `kinds` the world's indexes name by zonewright-check --rewrite's
// output; the files it refuses are left as they are. A kind whose index names no file
// (or that has no index) is passed over.
Rewrite RewriteWorld(const fs::path& world, std::span<const char* const> kinds = CheckedKinds);

// What stood in each room of `world` after every zone of it reset once, in the order of
// the zone index, as the server's boot resets them: the lines ResetDump.c (linked into
// the server built from its own sources) writes from the server's lists, or why there
// are none. tbaMUD's triggers run no scripts there (see ResetDump.c).
struct ResetDump {
    std::string failure;
    std::string text;
};
// With `rounds` above 1, every zone resets that many times over, in the same order.
ResetDump DumpResets(const ServerDef& server, const fs::path& world, int rounds = 1);

// The file names an index lists, in its order.
std::vector<std::string> IndexEntries(const fs::path& index);

} // namespace zw::test::server

// Speed of the world checks, against plain reading and against the real server.
//
// 1. The whole tbaMUD world (ZW_TBA_WORLD_DIR, or tba-world beside ZW_WORLD_DIR): read into
//    the world index and checked, beside reading the same files' bytes, in the same run.
// 2. An editor's Save checked against the whole tbaMUD world: the first (the world read
//    and checked) and the ones after it (only what changed read again).
// 3. zonewright-check --world over the stock CircleMUD world (ZW_WORLD_DIR) beside the
//    CircleMUD server's syntax check of the same world (syntax-check in ZW_SERVERS_DIR or
//    ../shared/servers), both as whole processes, alternating; the medians.

#include "core/FileRead.h"
#include "worlds/checks/SaveChecks.h"
#include "worlds/checks/WorldChecks.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Elapsed time of one call of `work`, in seconds; the steady clock is not moved by changes to the
// system time.
double Seconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's samples in their order. It needs at least one
// value: 11 samples give the sixth smallest, and an even count such as 4 gives the mean of the
// second and third.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Makes `text` one word for the shell that std::system starts. Nothing can be escaped inside
// single quotes, so a quote in the text closes the string, adds an escaped quote and opens it
// again: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Lists the world once, untimed, to learn which files the raw pass has to read. Each round then
// times both passes one after the other, so that a slow spell of the machine tends to touch both.
void TbaWorld(const fs::path& dir, int rounds) {
    const zw::Result<zw::World> listed = zw::ReadWorld(dir.string());
    if (!listed) {
        std::printf("tbaMUD world: %s\n", zw::FormatError(listed.error()).c_str());
        return;
    }
    std::vector<std::string> paths;
    for (const zw::WorldFile& file : listed.value().files) {
        paths.push_back(file.path);
    }
    std::uintmax_t bytes = 0;
    std::vector<double> raw, checked, reading, checking;
    std::size_t findings = 0;
    for (int round = 0; round < rounds; ++round) {
        raw.push_back(Seconds([&] {
            // Starts again each round, so the total is that of one pass and not of all rounds.
            bytes = 0;
            for (const std::string& path : paths) {
                bytes += zw::ReadWholeFile(path).value().size();
            }
        }));
        checked.push_back(Seconds([&] {
            const auto start = Clock::now();
            const zw::Result<zw::World> world = zw::ReadWorld(dir.string());
            const auto read = Clock::now();
            findings = zw::CheckWorld(world.value()).size();
            // Splits the time of the enclosing call. The two parts come to slightly less than the
            // whole, as freeing the world at the end of the lambda falls in neither, and their
            // medians may come from different rounds.
            reading.push_back(std::chrono::duration<double>(read - start).count());
            checking.push_back(std::chrono::duration<double>(Clock::now() - read).count());
        }));
    }
    const double r = Median(raw), c = Median(checked);
    std::printf("tbaMUD world: %zu files, %.1f MB, %zu findings\n", paths.size(),
                static_cast<double>(bytes) / 1e6, findings);
    std::printf("  reading the bytes:          %8.1f ms (median of %d)\n", r * 1e3, rounds);
    std::printf("  reading and checking:       %8.1f ms (median of %d)\n", c * 1e3, rounds);
    std::printf("    of which reading %.1f ms, checking %.1f ms\n", Median(reading) * 1e3,
                Median(checking) * 1e3);
    // A ratio of medians: 50 ms for the bytes and 150 ms for the whole give 3.00, which is "met".
    // The verdict is only printed and does not change the exit status.
    const double ratio = c / r;
    std::printf("  ratio, reading and checking / reading the bytes: %.2f (at most 4: %s)\n", ratio,
                ratio <= 4 ? "met" : "NOT met");
}

void SaveOnTbaWorld(const fs::path& dir, int rounds) {
    const std::string path = (dir / "wld" / "30.wld").string();
    const zw::Result<std::string> bytes = zw::ReadWholeFile(path);
    if (!bytes) {
        std::printf("tbaMUD world: %s\n", zw::FormatError(bytes.error()).c_str());
        return;
    }
    // One checker serves all the calls, so its first call can be timed only once, before the loop.
    // The text is what the file already holds, so no round brings a change of its own.
    zw::SaveChecker checker;
    const zw::PendingSave save{path, bytes.value(), 3001};
    const double first = Seconds([&] { (void)checker.errorsOf(save); });
    std::vector<double> later;
    for (int round = 0; round < rounds; ++round) {
        later.push_back(Seconds([&] { (void)checker.errorsOf(save); }));
    }
    std::printf("an editor's Save of wld/30.wld checked against the tbaMUD world:\n");
    std::printf("  the first:                  %8.1f ms\n", first * 1e3);
    std::printf("  those after it:             %8.1f ms (median of %d)\n", Median(later) * 1e3,
                rounds);
}

void AgainstServer(const fs::path& world, const fs::path& servers, const std::string& tool,
                   const fs::path& buildDir, int rounds) {
    // Both commands discard their normal output, which keeps terminal writing out of the timing;
    // the tool's error output still shows.
    const std::string check = Quote(tool) + " --world " + Quote(world.string()) + " >/dev/null";
    const std::string server = Quote((servers / "syntax-check").string()) + " circlemud " +
                               Quote(world.string()) + " " + Quote(buildDir.string()) +
                               " >/dev/null 2>&1";
    // Builds the server once, outside the timing.
    if (std::system(server.c_str()) != 0) {
        std::printf("CircleMUD syntax check failed; see %s\n", server.c_str());
        return;
    }
    std::vector<double> ours, theirs;
    for (int round = 0; round < rounds; ++round) {
        // Both times include starting a shell. Exit statuses are ignored here, so a tool that
        // reports errors in the world is timed all the same.
        ours.push_back(Seconds([&] { (void)std::system(check.c_str()); }));
        theirs.push_back(Seconds([&] { (void)std::system(server.c_str()); }));
    }
    const double o = Median(ours), t = Median(theirs);
    std::printf("CircleMUD world, whole processes alternating, median of %d:\n", rounds);
    std::printf("  zonewright-check --world:   %8.1f ms\n", o * 1e3);
    std::printf("  server's syntax check:      %8.1f ms\n", t * 1e3);
    std::printf("  ratio: %.2f (at most 0.5)\n", o / t);
}

} // namespace

int main() {
    const char* worldDir = std::getenv("ZW_WORLD_DIR");
    const char* tbaDir = std::getenv("ZW_TBA_WORLD_DIR");
    const char* serversDir = std::getenv("ZW_SERVERS_DIR");
    const fs::path circle =
        worldDir ? fs::path(worldDir) : fs::path(ZW_SOURCE_DIR) / ".." / "shared" / "circle-world";
    // Without its own variable the tbaMUD world is sought beside the CircleMUD one:
    // /data/circle-world gives /data/tba-world. With a trailing slash the parent is circle-world
    // itself, and the folder is sought inside it.
    const fs::path tba = tbaDir ? fs::path(tbaDir) : circle.parent_path() / "tba-world";
    const fs::path servers =
        serversDir ? fs::path(serversDir) : fs::path(ZW_SOURCE_DIR) / ".." / "shared" / "servers";
    if (fs::is_directory(tba)) {
        TbaWorld(tba, 11);
        SaveOnTbaWorld(tba, 11);
    } else {
        std::printf("no tbaMUD world at %s (set ZW_TBA_WORLD_DIR)\n", tba.c_str());
    }
    // Independent of the tbaMUD part: either can be left out with a printed line, and the exit
    // status stays 0.
    if (fs::is_directory(circle) && fs::is_regular_file(servers / "syntax-check")) {
        AgainstServer(circle, servers, ZW_CHECK_TOOL, fs::path(ZW_BENCH_BUILD_DIR) / "servers", 11);
    } else {
        std::printf("no CircleMUD world at %s or no syntax-check in %s\n", circle.c_str(),
                    servers.c_str());
    }
    return 0;
}

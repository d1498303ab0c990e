// Speed of the world checks, against plain reading and against the real server.
//
// 1. The whole tbaMUD world (ZW_TBA_WORLD_DIR, or tba-world beside ZW_WORLD_DIR): read into
//    the world index and checked, beside reading the same files' bytes, in the same run.
// 2. An editor's Save checked against the whole tbaMUD world: the first (the world read
//    and checked) and the ones after it (only what changed read again).
// 3. zonewright-check --world over each stock world beside that server's own syntax check
//    of the same world (its program run with -c, built by syntax-check in ZW_SERVERS_DIR or
//    ../shared/servers), both as whole processes pinned to one processor and to four,
//    alternating; the medians.

#include "core/FileRead.h"
#include "worlds/checks/SaveChecks.h"
#include "worlds/checks/WorldChecks.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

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
    zw::SaveChecker checker;
    const zw::PendingSave save{path, bytes.value(), 3001};
    const double first = Seconds([&] { (void)checker.errorsOf(save); });
    std::vector<double> later;
    for (int round = 0; round < rounds; ++round) {
        later.push_back(Seconds([&] { (void)checker.errorsOf(save); }));
    }
    // As the editor does it: the world read ahead when the file opens, on its own thread.
    zw::SaveChecker ahead;
    const double reading = Seconds([&] { ahead.prepare(path); });
    const double firstAfter = Seconds([&] { (void)ahead.errorsOf(save); });
    constexpr double FrameMs = 1000.0 / 60;
    std::printf("an editor's Save of wld/30.wld checked against the tbaMUD world:\n");
    std::printf("  the first, the world unread: %7.1f ms\n", first * 1e3);
    std::printf("  the world read ahead as the file opens: %.1f ms, on its own thread\n",
                reading * 1e3);
    std::printf("  the first after it:          %7.1f ms (one frame, %.1f ms: %s)\n",
                firstAfter * 1e3, FrameMs, firstAfter * 1e3 <= FrameMs ? "met" : "NOT met");
    const double next = Median(later) * 1e3;
    std::printf("  those after it:              %7.1f ms (median of %d; one frame: %s)\n", next,
                rounds, next <= FrameMs ? "met" : "NOT met");
}

// Runs `argv` in `dir` with its output discarded, pinned to `cores` processors; its exit
// status, or -1 when it could not be started.
int Run(const std::vector<std::string>& argv, const fs::path& dir, int cores) {
    std::vector<std::string> pinned = {"taskset", "-c",
                                       cores == 1 ? "0" : "0-" + std::to_string(cores - 1)};
    pinned.insert(pinned.end(), argv.begin(), argv.end());
    std::vector<char*> args;
    for (std::string& arg : pinned) {
        args.push_back(arg.data());
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, "taskset", &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// zonewright-check --world beside the server's own syntax check (its program run with -c
// on a lib folder holding the world, as the syntax-check script runs it, without the
// script's copying), both pinned to one processor and to four, alternating.
void AgainstServer(const char* title, const char* server, const fs::path& world,
                   const fs::path& servers, const std::string& tool, const fs::path& buildDir,
                   int rounds) {
    // Builds the server once, outside the timing.
    const std::string build = Quote((servers / "syntax-check").string()) + " " + server + " " +
                              Quote(world.string()) + " " + Quote(buildDir.string()) +
                              " >/dev/null 2>&1";
    if (std::system(build.c_str()) != 0) {
        std::printf("%s: the syntax check failed; see %s\n", title, build.c_str());
        return;
    }
    const fs::path cache = buildDir / server;
    const fs::path lib = buildDir / (std::string(server) + "-lib");
    std::error_code error;
    fs::remove_all(lib, error);
    const fs::path source =
        servers / (std::string(server) == "circlemud" ? "circlemud-3.1" : "tbamud") / "lib";
    fs::copy(source, lib, fs::copy_options::recursive, error);
    fs::create_directories(lib / "world", error);
    fs::copy(world, lib / "world",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error) {
        std::printf("%s: could not make %s: %s\n", title, lib.c_str(), error.message().c_str());
        return;
    }
    const std::vector<std::string> ours = {tool, "--world", world.string()};
    const std::vector<std::string> theirs = {(cache / "bin" / "circle").string(), "-c", "-d",
                                             lib.string()};
    std::printf("%s, whole processes pinned and alternating, median of %d:\n", title, rounds);
    for (const int cores : {1, 4}) {
        std::vector<double> o, t;
        int ourStatus = 0, theirStatus = 0;
        for (int round = 0; round < rounds; ++round) {
            o.push_back(Seconds([&] { ourStatus = Run(ours, cache, cores); }));
            t.push_back(Seconds([&] { theirStatus = Run(theirs, cache, cores); }));
        }
        const double a = Median(o), b = Median(t);
        std::printf("  %d core%s: zonewright-check --world %7.1f ms (exit %d), server -c %7.1f ms "
                    "(exit %d): ratio %.2f (at most 0.5: %s)\n",
                    cores, cores == 1 ? " " : "s", a * 1e3, ourStatus, b * 1e3, theirStatus, a / b,
                    a / b <= 0.5 ? "met" : "NOT met");
    }
}

} // namespace

int main() {
    const char* worldDir = std::getenv("ZW_WORLD_DIR");
    const char* tbaDir = std::getenv("ZW_TBA_WORLD_DIR");
    const char* serversDir = std::getenv("ZW_SERVERS_DIR");
    const fs::path circle =
        worldDir ? fs::path(worldDir) : fs::path(ZW_SOURCE_DIR) / ".." / "shared" / "circle-world";
    const fs::path tba = tbaDir ? fs::path(tbaDir) : circle.parent_path() / "tba-world";
    const fs::path servers =
        serversDir ? fs::path(serversDir) : fs::path(ZW_SOURCE_DIR) / ".." / "shared" / "servers";
    if (fs::is_directory(tba)) {
        TbaWorld(tba, 11);
        SaveOnTbaWorld(tba, 11);
    } else {
        std::printf("no tbaMUD world at %s (set ZW_TBA_WORLD_DIR)\n", tba.c_str());
    }
    const fs::path buildDir = fs::absolute(fs::path(ZW_BENCH_BUILD_DIR) / "servers");
    if (!fs::is_regular_file(servers / "syntax-check")) {
        std::printf("no syntax-check in %s (set ZW_SERVERS_DIR)\n", servers.c_str());
        return 0;
    }
    if (fs::is_directory(circle)) {
        AgainstServer("CircleMUD world", "circlemud", circle, servers, ZW_CHECK_TOOL, buildDir, 11);
    }
    if (fs::is_directory(tba)) {
        AgainstServer("tbaMUD world", "tbamud", tba, servers, ZW_CHECK_TOOL, buildDir, 11);
    }
    return 0;
}

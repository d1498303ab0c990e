/*
 * Shells out to build each game server once into a cache folder, runs the cached program over a
 * world, and turns what it printed or wrote into values that tests can compare. The boot and
 * reset-dump paths first go through EnsureBuilt, so whichever test comes first pays for the build
 * and later ones find bin/circle in place. File locks in the build folder keep parallel test
 * processes from building over one another. WorldCopy gives a test a throwaway world, which
 * AddFiles and RewriteWorld then change in place before it is booted. External commands run
 * through RunShell, with paths passed through Quote.
 */
#include "server/ServerBoot.h"

#include "support/FolderFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <sys/file.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace zw::test::server {

// Inside single quotes the shell treats every character literally except the quote itself, so each
// one closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

Run RunShell(const std::string& command) {
    Run run;
    // The appended redirection binds only to the last command of a list, so a caller that chains
    // commands and wants the errors of all of them must group them in braces.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        run.output = "cannot run: " + command;
        return run;
    }
    char buffer[4096];
    std::size_t n = 0;
    // Reads to the end of the stream before pclose, since a command with more output than the pipe
    // holds would otherwise never finish. Appending by length keeps any zero bytes.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.output.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

namespace {

// Only the exit status counts here. The name goes to the shell unquoted, so pass plain program
// names.
bool OnPath(const char* program) {
    return RunShell(std::string("command -v ") + program + " >/dev/null").status == 0;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The zone number a world file's name begins with ("30.wld": 30), or -1.
long ZoneOf(const std::string& name) {
    // strtol leaves end at the first character it did not use: "30.wld" stops at the dot and gives
    // 30, while "index" has no digits and "30" has no dot, so both give -1.
    char* end = nullptr;
    const long zone = std::strtol(name.c_str(), &end, 10);
    return end != name.c_str() && *end == '.' ? zone : -1;
}

fs::path BuildDir() {
    return fs::path(ZW_SERVER_BUILD_DIR);
}

// Holds an exclusive lock on a file while alive: one test process at a time builds a
// server, the others wait for it.
class BuildLock {
public:
    // flock belongs to the open file, not to the process, so a second BuildLock on the same file
    // within one process waits too: never nest two on one path.
    explicit BuildLock(const fs::path& file) : fd_(::open(file.c_str(), O_CREAT | O_RDWR, 0644)) {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_EX);
        }
    }
    ~BuildLock() {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_UN);
            ::close(fd_);
        }
    }
    // A copy would unlock and close the same descriptor a second time.
    BuildLock(const BuildLock&) = delete;
    BuildLock& operator=(const BuildLock&) = delete;

private:
    int fd_;
};

// Builds `server` into the build folder's cache as syntax-check does, unless it is built
// there already; "" or what failed. syntax-check would build it too, but the tbaMUD source
// holds no bin/ folder for the linker's output, and several tests starting at once would
// each start a build over the others'.
std::string EnsureBuilt(const ServerDef& server) {
    std::error_code ec;
    fs::create_directories(BuildDir(), ec);
    // The lock file lies beside the cache folder, not in it, because the build below deletes that
    // whole folder.
    BuildLock lock(BuildDir() / (std::string(server.name) + ".lock"));
    const fs::path cache = BuildDir() / server.name;
    // Tested only once the lock is held, so a process that waited for another's build finds the
    // finished program and does not start again.
    if (::access((cache / "bin" / "circle").c_str(), X_OK) == 0) {
        return "";
    }
    const fs::path source = ServersDir() / server.source;
    const std::string c = Quote(cache.string());
    // Starts from an empty folder, so remains of a broken build cannot mix in. The sources are
    // copied and made writable because configure and make write among them, and the "/." copies
    // the folder's contents, not the folder itself.
    const Run build = RunShell(
        "rm -rf " + c + " && mkdir -p " + c + " && cp -a " + Quote(source.string() + "/.") + " " +
        c + " && chmod -R u+w " + c + " && mkdir -p " + c + "/bin && cd " + c +
        " && ./configure >configure.log 2>&1 && cd src && make -j\"$(nproc)\""
        " >../make.log 2>&1");
    if (build.status != 0) {
        return "building the " + std::string(server.name) + " server failed (see " +
               cache.string() + "/configure.log and make.log): " + build.output;
    }
    return "";
}

void CopyFile(const fs::path& from, const fs::path& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

} // namespace

fs::path ServersDir() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("ZW_SERVERS_DIR"); dir && *dir) {
        return dir;
    }
    return fs::path(ZW_SOURCE_DIR) / ".." / "shared" / "servers";
}

fs::path StockWorld(const ServerDef& server) {
    return ServersDir() / ".." / server.stockWorld;
}

std::string WhyNoServer(const ServerDef& server) {
    if (!fs::is_regular_file(ServersDir() / "syntax-check")) {
        return "no servers' folder with syntax-check at " + ServersDir().string() +
               " (ZW_SERVERS_DIR names another)";
    }
    if (!fs::is_directory(StockWorld(server) / "wld")) {
        return "no stock world at " + StockWorld(server).string();
    }
    for (const char* program : {"gcc", "make"}) {
        if (!OnPath(program)) {
            return std::string(program) + " is not installed: the servers cannot be built";
        }
    }
    return "";
}

fs::path BuiltServer(const ServerDef& server, std::string& failure) {
    failure = EnsureBuilt(server);
    return failure.empty() ? BuildDir() / server.name : fs::path();
}

Boot ReadBoot(int status, const std::string& output) {
    Boot boot;
    boot.status = status;
    boot.output = output;
    // The three counts may be blank in this line, which is why they match \d* while the SYSERR
    // number needs a digit.
    static const std::regex line(
        R"(^SERVER: rc (-?\d+), (\d+) SYSERR, (\d*) rooms, (\d*) mobs, (\d*) objs$)");
    for (const std::string& text : Lines(output)) {
        std::smatch m;
        // The summary line itself contains the word SYSERR, so it must be matched first; otherwise
        // every boot would list it as an error and BootedClean would never succeed.
        if (std::regex_match(text, m, line)) {
            boot.serverLine = text;
            if (m[3].length() > 0 && m[4].length() > 0 && m[5].length() > 0) {
                boot.counts = Counts{std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
            } else {
                // If several summary lines appear, the last one wins, so counts from an earlier
                // one must not survive.
                boot.counts.reset();
            }
        } else if (text.find("SYSERR") != std::string::npos) {
            boot.syserrs.push_back(text);
        }
    }
    return boot;
}

Boot BootWorld(const ServerDef& server, const fs::path& world) {
    if (const std::string failed = EnsureBuilt(server); !failed.empty()) {
        // A failed build is reported as a boot with status 2 and the reason as its output, so
        // BootedClean can print it like any other boot that gave no summary line.
        return ReadBoot(2, failed);
    }
    const Run run = RunShell(Quote((ServersDir() / "syntax-check").string()) + " " + server.name +
                             " " + Quote(world.string()) + " " + Quote(BuildDir().string()));
    return ReadBoot(run.status, run.output);
}

::testing::AssertionResult BootedClean(const Boot& boot) {
    if (boot.status == 0 && boot.syserrs.empty() && !boot.serverLine.empty()) {
        return ::testing::AssertionSuccess();
    }
    auto failure = ::testing::AssertionFailure();
    if (boot.serverLine.empty()) {
        return failure << "the server did not boot (syntax-check exit status " << boot.status
                       << "):\n"
                       << boot.output;
    }
    failure << "the server did not boot clean: " << boot.serverLine;
    for (const std::string& syserr : boot.syserrs) {
        failure << "\n  " << syserr;
    }
    return failure;
}

::testing::AssertionResult CountsAre(const Boot& boot, const Boot& baseline, Counts added) {
    if (!baseline.counts) {
        return ::testing::AssertionFailure()
               << "the baseline boot counted nothing: " << baseline.serverLine;
    }
    // With a baseline of 100 rooms and 2 added, the boot must count exactly 102; a surplus fails
    // as a shortage does.
    const Counts want{baseline.counts->rooms + added.rooms, baseline.counts->mobs + added.mobs,
                      baseline.counts->objs + added.objs};
    if (boot.counts && boot.counts->rooms == want.rooms && boot.counts->mobs == want.mobs &&
        boot.counts->objs == want.objs) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "expected " << want.rooms << " rooms, " << want.mobs << " mobs, " << want.objs
           << " objs (the baseline's " << baseline.serverLine << " plus " << added.rooms << ", "
           << added.mobs << ", " << added.objs << "), the server said: " << boot.serverLine;
}

ResetDump DumpResets(const ServerDef& server, const fs::path& world, int rounds) {
    ResetDump dump;
    if (const std::string failed = EnsureBuilt(server); !failed.empty()) {
        dump.failure = failed;
        return dump;
    }
    const fs::path cache = BuildDir() / server.name;
    const fs::path program = cache / "bin" / "reset-dump";
    {
        // A lock of its own, taken after EnsureBuilt has released the build lock, guards the
        // linking of the dump program.
        BuildLock lock(BuildDir() / (std::string(server.name) + "-dump.lock"));
        // Linked once and then reused: after an edit to ResetDump.c, delete this program so that
        // it is linked again.
        if (::access(program.c_str(), X_OK) != 0) {
            // The server's own objects and the dump, whose hooks take the place of
            // destroy_db and of tbaMUD's script runs.
            std::string wraps = "-Wl,--wrap=destroy_db";
            // Each --wrap sends calls of a function to its __wrap_ twin, so this list must agree
            // with the twins ResetDump.c defines for tbaMUD.
            if (std::string(server.name) == TbaMud.name) {
                for (const char* hook :
                     {"load_mtrigger", "load_otrigger", "reset_wtrigger", "wear_otrigger"}) {
                    wraps += std::string(" -Wl,--wrap=") + hook;
                }
            }
            // The dump's object goes one folder above src, so that *.o does not pick it up a
            // second time and define its functions twice. The sed takes the libraries from the
            // server's own Makefile.
            const Run build =
                RunShell("cd " + Quote((cache / "src").string()) + " && gcc -w -O2 -I. -c " +
                         Quote(std::string(ZW_SOURCE_DIR) + "/tests/server/ResetDump.c") +
                         " -o ../reset-dump.o && gcc -o " + Quote(program.string()) +
                         " *.o ../reset-dump.o " + wraps + " $(sed -n 's/^LIBS *= *//p' Makefile)");
            if (build.status != 0) {
                dump.failure = "linking the reset dump into the " + std::string(server.name) +
                               " server failed: " + build.output;
                return dump;
            }
        }
    }
    // WorldCopy copies any folder: here it holds the server's whole lib, so path() is the data
    // folder and the tested world goes into its world/ subfolder.
    WorldCopy lib(ServersDir() / server.source / "lib");
    // Lies in the temporary folder that goes away with lib, so the text must be read before this
    // function returns.
    const fs::path out = lib.path().parent_path() / "resets.txt";
    fs::copy(world, lib.path() / "world", fs::copy_options::recursive);
    const Run run =
        RunShell("cd " + Quote(cache.string()) + " && ZW_RESET_ROUNDS=" + std::to_string(rounds) +
                 " ZW_RESET_DUMP=" + Quote(out.string()) + " timeout 300 " +
                 Quote(program.string()) + " -c -d " + Quote(lib.path().string()) + " >/dev/null");
    std::ifstream in(out, std::ios::binary);
    dump.text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A clean exit with an empty dump is a failure too, since any world with a room gives at least
    // one line.
    if (run.status != 0 || dump.text.empty()) {
        dump.failure = "the " + std::string(server.name) + " server's reset dump exited with " +
                       std::to_string(run.status) + " and wrote " +
                       std::to_string(dump.text.size()) + " bytes: " + run.output;
    }
    return dump;
}

WorldCopy::WorldCopy(const fs::path& from) {
    std::string pattern = (fs::temp_directory_path() / "zw-server-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in the string itself. If it fails, both paths
    // stay empty and the destructor removes nothing.
    if (::mkdtemp(pattern.data())) {
        top_ = pattern;
        world_ = top_ / "world";
        fs::copy(from, world_, fs::copy_options::recursive);
        MakeWritable(world_);
    }
}

WorldCopy::~WorldCopy() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!top_.empty()) {
        fs::remove_all(top_, ignored);
    }
}

std::vector<std::string> IndexEntries(const fs::path& index) {
    std::ifstream in(index);
    std::vector<std::string> entries;
    // Reading ends at the "$" line, and a file that cannot be opened gives an empty list.
    for (std::string line; std::getline(in, line) && line != "$";) {
        if (!line.empty()) {
            entries.push_back(line);
        }
    }
    return entries;
}

std::string AddFiles(const fs::path& world, const fs::path& from) {
    for (const auto& folder : fs::directory_iterator(from)) {
        if (!folder.is_directory()) {
            continue;
        }
        const fs::path target = world / folder.path().filename();
        const fs::path index = target / "index";
        std::vector<std::string> entries = IndexEntries(index);
        for (const auto& file : fs::directory_iterator(folder.path())) {
            const std::string name = file.path().filename().string();
            const long zone = ZoneOf(name);
            // Finds the first entry whose zone is not below the new one: with 0, 30 and 120
            // listed, 31.wld goes before 120.wld. The search is repeated for each file because a
            // directory is walked in no set order.
            auto at = std::find_if(entries.begin(), entries.end(),
                                   [zone](const std::string& e) { return ZoneOf(e) >= zone; });
            if (zone < 0 || (at != entries.end() && ZoneOf(*at) == zone)) {
                return index.string() + " already names zone " + name + ", or it has no number";
            }
            CopyFile(file.path(), target / name);
            entries.insert(at, name);
        }
        // The index is rewritten only after all files of the folder are in, so an early return
        // leaves this folder's index as it was, though files may already have been copied.
        std::ofstream out(index, std::ios::binary | std::ios::trunc);
        for (const std::string& entry : entries) {
            out << entry << '\n';
        }
        out << "$\n";
        if (!out.flush()) {
            return "cannot write " + index.string();
        }
    }
    return "";
}

Rewrite RewriteWorld(const fs::path& world, std::span<const char* const> kinds) {
    Rewrite rewrite;
    for (const char* kind : kinds) {
        const fs::path folder = world / kind;
        // Output goes beside the world, so the world's parent folder must be writable, as it is
        // for a WorldCopy.
        const fs::path out = world.parent_path() / (std::string("rewritten-") + kind);
        std::string command = Quote(ZW_CHECK_TOOL) + " --rewrite " + Quote(out.string());
        const std::vector<std::string> entries = IndexEntries(folder / "index");
        if (entries.empty()) {
            continue;
        }
        for (const std::string& entry : entries) {
            command += " " + Quote(entry);
        }
        // The checker names each file as it was given: run it in the kind's folder so that
        // its messages name the files as the index does.
        const Run run =
            RunShell("cd " + Quote(folder.string()) + " && { " + command + " >/dev/null; }");
        // Status 1 is accepted along with 0, and the messages are then collected as refusals; any
        // other status ends the rewrite, with kinds already done left rewritten.
        if (run.status != 0 && run.status != 1) {
            rewrite.failure = std::string("zonewright-check failed on ") + kind + ": " + run.output;
            return rewrite;
        }
        for (const std::string& line : Lines(run.output)) {
            rewrite.refused.push_back(std::string(kind) + "/" + line);
        }
        for (const std::string& entry : entries) {
            // A file with no output was not rewritten, so the world keeps its original.
            if (fs::exists(out / entry)) {
                CopyFile(out / entry, folder / entry);
                rewrite.rewritten.push_back(std::string(kind) + "/" + entry);
            }
        }
    }
    return rewrite;
}

} // namespace zw::test::server

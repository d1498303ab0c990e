// Speed of the reference index and of moving a zone, over the tbaMUD world
// (ZW_TBA_WORLD_DIR, or tba-world beside ZW_WORLD_DIR):
// 1. the index of every file built from the texts in memory, and from the files;
// 2. one record's numbers updated (a room of the largest room file);
// 3. a zone moved and moved back in a copy of the world: reading the world, working out
//    the move, writing it. Medians of several rounds.

#include "core/FileRead.h"
#include "worlds/references/ReferenceIndex.h"
#include "worlds/references/ZoneMove.h"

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

// The steady clock never steps back, so a change of the system's time can't spoil a measurement.
// The result keeps fractions of a millisecond, which the update of one record needs.
double Milliseconds(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy, so the caller's rounds stay in order. Needs at least one value: 21 rounds
// give values[10], 10 rounds the mean of values[4] and values[5].
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// ZW_TBA_WORLD_DIR wins when both are set. Otherwise a ZW_WORLD_DIR of worlds/circle gives
// worlds/tba-world. With neither set the path is empty, which main tests for.
fs::path TbaWorld() {
    if (const char* tba = std::getenv("ZW_TBA_WORLD_DIR")) {
        return tba;
    }
    if (const char* circle = std::getenv("ZW_WORLD_DIR")) {
        return fs::path(circle).parent_path() / "tba-world";
    }
    return {};
}

void Index(const zw::World& world) {
    std::vector<std::string> texts;
    std::size_t bytes = 0;
    for (const zw::WorldFile& file : world.files) {
        // One text for each file and in the same order, so that texts[f] belongs to world.files[f]
        // in the index and in the search below.
        texts.push_back(zw::ReadWholeFile(file.path).value());
        bytes += texts.back().size();
    }
    std::vector<double> memory, disk;
    std::size_t numbers = 0;
    for (int round = 0; round < 21; ++round) {
        memory.push_back(Milliseconds([&] { numbers = IndexReferences(world, texts).size(); }));
        disk.push_back(Milliseconds([&] { IndexReferences(world); }));
    }
    std::printf("reference index: %zu files, %.1f MB, %zu numbers: %.1f ms from the texts, "
                "%.1f ms from the files (medians of 21)\n",
                world.files.size(), static_cast<double>(bytes) / 1e6, numbers, Median(memory),
                Median(disk));

    // One room of the largest room file, its bytes as they are and with an exit more.
    std::size_t largest = 0;
    for (std::size_t f = 0; f < world.files.size(); ++f) {
        if (world.files[f].kind == zw::WorldKind::Rooms &&
            texts[f].size() > texts[largest].size()) {
            largest = f;
        }
    }
    // Built from the same texts, so the offsets of its uses can be applied to texts[largest].
    zw::ReferenceIndex index = IndexReferences(world, texts);
    const std::vector<zw::NumberUse>& uses = index.file(static_cast<int>(largest)).uses;
    const std::string& text = texts[largest];
    std::vector<std::uint32_t> starts;
    for (const zw::NumberUse& use : uses) {
        if (use.role == zw::NumberRole::Record) {
            // The offset is that of the number itself; one back is the # that opens the record.
            starts.push_back(use.offset - 1);
        }
    }
    const std::size_t record = starts.size() / 2;
    // A record runs up to the # of the next: with 100 records this is the text from starts[50] up
    // to starts[51].
    const std::string bytesOf = text.substr(starts[record], starts[record + 1] - starts[record]);
    std::string longer = bytesOf;
    // The exit goes in before the last "S\n", the line that closes the room, so that it is still
    // part of the record.
    longer.insert(longer.rfind("S\n"), "D5\n~\n~\n0 -1 3001\n");
    std::vector<double> update;
    for (int round = 0; round < 1001; ++round) {
        update.push_back(Milliseconds([&] {
            // Longer and original bytes take turns, so each round really changes the record and
            // its length instead of setting what is already there.
            index.setRecord(static_cast<int>(largest), static_cast<int>(record),
                            round % 2 == 0 ? longer : bytesOf);
        }));
    }
    std::printf("one record's update (a room of %s, %zu numbers in the file): %.4f ms "
                "(median of 1001)\n",
                world.files[largest].name.c_str(), uses.size(), Median(update));
}

void Move(const fs::path& stock, int from, int to) {
    const fs::path copy = fs::temp_directory_path() / "zw-bench-move";
    // Clears what an earlier run may have left: the early returns below don't remove the copy.
    fs::remove_all(copy);
    fs::copy(stock, copy, fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(copy)) {
        // The copied files may have come over read-only, and the move has to write them. Only the
        // owner's write permission is added; the others stay.
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    }
    std::vector<double> reading, planning, writing, whole;
    // Even rounds move the zone out and odd rounds move it back, so 7 to 10 is followed by 10 to
    // 7. Ten rounds time each direction five times and end with the zone at its first number.
    for (int round = 0; round < 10; ++round) {
        const int zone = round % 2 == 0 ? from : to;
        const int target = round % 2 == 0 ? to : from;
        // Declared outside the timed lambdas, which assign them, because each step needs the
        // result of the one before; the errors are only starting values.
        zw::Result<zw::World> world = zw::Error{};
        zw::Result<zw::ZoneMovePlan> plan = zw::Error{};
        zw::Status written = zw::Error{};
        // Read again each round, since the round before has changed the files.
        const double read = Milliseconds([&] { world = zw::ReadWorld(copy.string()); });
        const double planned =
            Milliseconds([&] { plan = zw::PlanZoneMove(world.value(), zone, target); });
        if (!plan) {
            std::printf("move refused: %s\n", zw::FormatError(plan.error()).c_str());
            return;
        }
        const double wrote = Milliseconds([&] { written = zw::ApplyZoneMove(plan.value()); });
        if (!written) {
            std::printf("move failed: %s\n", zw::FormatError(written.error()).c_str());
            return;
        }
        reading.push_back(read);
        planning.push_back(planned);
        writing.push_back(wrote);
        whole.push_back(read + planned + wrote);
    }
    // Each median is taken on its own, so the three parts need not add up exactly to the whole.
    std::printf("moving tbaMUD zone %d to %d and back: %.0f ms in all (reading the world "
                "%.0f ms, working out the move %.0f ms, writing %.0f ms; medians of 10)\n",
                from, to, Median(whole), Median(reading), Median(planning), Median(writing));
    fs::remove_all(copy);
}

} // namespace

int main() {
    const fs::path tba = TbaWorld();
    const zw::Result<zw::World> world = zw::ReadWorld(tba.string());
    if (tba.empty() || !world) {
        std::printf("no tbaMUD world: set ZW_TBA_WORLD_DIR\n");
        return 1;
    }
    Index(world.value());
    // Each call starts from a fresh copy of the stock world, so the second move doesn't depend on
    // the first.
    Move(tba, 7, 10);
    Move(tba, 30, 99);
    return 0;
}

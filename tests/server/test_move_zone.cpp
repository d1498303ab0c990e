// A stock zone moved to another number by zonewright-check --move-zone: the server boots
// the result with no SYSERR and the same counts, every number that named a record of the
// zone names it at its new number from the same place, and the world check finds what it
// found, renumbered.

#include "server/ServerBoot.h"
#include "worlds/checks/World.h"
#include "worlds/references/ReferenceIndex.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace zw::test::server {
namespace {

struct MoveCase {
    ServerDef server;
    std::int32_t zone;
    std::int32_t to;
};
void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.server.name << " zone " << c.zone << " to " << c.to;
}

// CircleMUD's zone 71 far up; a tbaMUD zone with scripts whose numbers the server's code
// does not name, to a free number near it that nothing names (the server finds records
// by a binary search over the load order, and some stock files hold records out of
// order: a zone moved far among others changes which of those it finds).
const MoveCase Cases[] = {
    {CircleMud, 71, 171},
    {TbaMud, 7, 10},
};

// `name` ("wld/71.wld") as the move renames it.
std::string Renamed(const std::string& name, std::int32_t zone, std::int32_t to) {
    const std::string from = "/" + std::to_string(zone) + ".";
    const std::size_t at = name.find(from);
    return at == std::string::npos ? name
                                   : name.substr(0, at) + "/" + std::to_string(to) + "." +
                                         name.substr(at + from.size());
}

// Every number of the world that names a record, as "FILE:LINE role kind vnum", with
// `map` applied to the file names and the numbers.
template <typename Map>
std::vector<std::string> Numbers(const fs::path& folder, Map map, std::string& failure) {
    const Result<World> world = ReadWorld(folder.string());
    if (!world) {
        failure = FormatError(world.error());
        return {};
    }
    const ReferenceIndex index = IndexReferences(world.value());
    std::vector<std::string> found;
    for (int f = 0; f < index.fileCount(); ++f) {
        const ReferenceIndex::File& file = index.file(f);
        for (const NumberUse& use : file.uses) {
            const auto [name, vnum] = map(file.name, use);
            found.push_back(name + ":" + std::to_string(use.line) + " " +
                            std::to_string(static_cast<int>(use.role)) + " " +
                            InfoOf(use.kind).noun + " " + std::to_string(vnum));
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The world check's findings of `folder`, each line less the folder. Left out are those of
// what the boot's resets load: a zone loads what the zones booted before it left it, and a
// move changes that order (zone 171 boots after 72), as it would in the server.
std::vector<std::string> Findings(const fs::path& folder) {
    const Run run = RunShell(Quote(ZW_CHECK_TOOL) + " --world " + Quote(folder.string()));
    std::vector<std::string> lines;
    std::istringstream in(run.output);
    const std::string prefix = folder.string() + "/";
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(prefix) && line.find("[never-loads]") == std::string::npos) {
            lines.push_back(line.substr(prefix.size()));
        }
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n  ") + line;
    }
    return text;
}

class MoveZone : public ::testing::TestWithParam<MoveCase> {
protected:
    void SetUp() override {
        if (const std::string why = WhyNoServer(GetParam().server); !why.empty()) {
            GTEST_SKIP() << "skipped: " << why;
        }
    }
};

TEST_P(MoveZone, BootsTheSameAndEveryNumberPointsWhereItDid) {
    const MoveCase& c = GetParam();
    const Boot baseline = BootWorld(c.server, StockWorld(c.server));
    ASSERT_TRUE(BootedClean(baseline));

    WorldCopy world(StockWorld(c.server));
    const std::int32_t offset = (c.to - c.zone) * 100;
    const std::int32_t bottom = c.zone * 100;
    std::string failure;
    // What the numbers become: those of the zone's span move, the zone's own number too.
    const std::vector<std::string> expected = Numbers(
        world.path(),
        [&](const std::string& name, const NumberUse& use) {
            std::int32_t vnum = use.vnum;
            const bool zoneNumber =
                use.kind == WorldKind::Zones || use.role == NumberRole::RoomZone;
            const bool span = use.role == NumberRole::ZoneBottom || use.role == NumberRole::ZoneTop;
            if (zoneNumber
                    ? vnum == c.zone
                    : vnum >= bottom && vnum < bottom + 100 && (!span || use.owner == c.zone)) {
                vnum = zoneNumber ? c.to : vnum + offset;
            }
            return std::pair(Renamed("/" + name, c.zone, c.to), vnum);
        },
        failure);
    ASSERT_EQ(failure, "");
    std::vector<std::string> findings = Findings(world.path());
    ASSERT_FALSE(findings.empty());

    const server::Run moved =
        RunShell(Quote(ZW_CHECK_TOOL) + " --world " + Quote(world.path().string()) +
                 " --move-zone " + std::to_string(c.zone) + " " + std::to_string(c.to) +
                 " --server " + Quote((ServersDir() / c.server.source).string()));
    ASSERT_EQ(moved.status, 0) << moved.output;
    EXPECT_NE(moved.output.find("the server's code names 0 numbers of the zone"), std::string::npos)
        << moved.output;

    const Boot boot = BootWorld(c.server, world.path());
    std::cout << c.server.name << " zone " << c.zone << " moved to " << c.to << ": "
              << boot.serverLine << "\n";
    EXPECT_TRUE(BootedClean(boot));
    EXPECT_TRUE(CountsAre(boot, baseline));

    const std::vector<std::string> after = Numbers(
        world.path(),
        [](const std::string& name, const NumberUse& use) {
            return std::pair("/" + name, use.vnum);
        },
        failure);
    ASSERT_EQ(failure, "");
    EXPECT_EQ(after, expected);

    // The findings, their files renamed and the zone's numbers in their messages moved.
    const std::regex number("\\b[0-9]+\\b");
    for (std::string& line : findings) {
        const std::size_t colon = line.find(':');
        std::string file = Renamed("/" + line.substr(0, colon), c.zone, c.to).substr(1);
        const std::size_t message = line.find(": ", colon + 1);
        std::string head = line.substr(colon, message - colon);
        std::string text = line.substr(message);
        std::string out;
        auto begin = std::sregex_iterator(text.begin(), text.end(), number);
        std::size_t at = 0;
        for (auto it = begin; it != std::sregex_iterator(); ++it) {
            const long value = std::stol(it->str());
            out += text.substr(at, static_cast<std::size_t>(it->position()) - at);
            const bool inSpan = value >= bottom && value < bottom + 100;
            const bool zoneWord = text.compare(static_cast<std::size_t>(it->position()) >= 5
                                                   ? static_cast<std::size_t>(it->position()) - 5
                                                   : 0,
                                               5, "zone ") == 0;
            out += std::to_string(zoneWord && value == c.zone ? c.to
                                  : inSpan && !zoneWord       ? value + offset
                                                              : value);
            at = static_cast<std::size_t>(it->position() + it->length());
        }
        out += text.substr(at);
        line = file + head + out;
    }
    std::vector<std::string> found = Findings(world.path());
    std::sort(findings.begin(), findings.end());
    std::sort(found.begin(), found.end());
    std::vector<std::string> lost, gained;
    std::set_difference(findings.begin(), findings.end(), found.begin(), found.end(),
                        std::back_inserter(lost));
    std::set_difference(found.begin(), found.end(), findings.begin(), findings.end(),
                        std::back_inserter(gained));
    // A check of two rooms tells of the pair from the lower-numbered one: renumbered, the
    // other may tell of it. Such a pair is the same finding: the same check, the same
    // numbers.
    const auto key = [&](const std::string& line) {
        std::vector<long> numbers;
        const std::string message = line.substr(line.find(": ", line.find(':') + 1));
        for (auto it = std::sregex_iterator(message.begin(), message.end(), number);
             it != std::sregex_iterator(); ++it) {
            numbers.push_back(std::stol(it->str()));
        }
        std::sort(numbers.begin(), numbers.end());
        std::string text = line.substr(line.rfind('['));
        for (long n : numbers) {
            text += " " + std::to_string(n);
        }
        return text;
    };
    for (auto it = lost.begin(); it != lost.end();) {
        const auto twin = std::find_if(gained.begin(), gained.end(),
                                       [&](const std::string& g) { return key(g) == key(*it); });
        if (twin != gained.end()) {
            gained.erase(twin);
            it = lost.erase(it);
        } else {
            ++it;
        }
    }
    EXPECT_EQ(found.size(), findings.size());
    EXPECT_TRUE(lost.empty() && gained.empty())
        << "found before, renumbered, not after:\n  " << Joined(lost)
        << "\nfound after, not before:\n  " << Joined(gained);
}

INSTANTIATE_TEST_SUITE_P(Servers, MoveZone, ::testing::ValuesIn(Cases));

// A room, a mobile and an object of CircleMUD's zone 30 renumbered by zonewright-check
// --renumber, each moved to its place in number order: the server boots the result with
// no SYSERR and the same counts, and every number that named them names the new one.
TEST(Renumber, StockRecordsBootTheSameRenumbered) {
    if (const std::string why = WhyNoServer(CircleMud); !why.empty()) {
        GTEST_SKIP() << "skipped: " << why;
    }
    const Boot baseline = BootWorld(CircleMud, StockWorld(CircleMud));
    ASSERT_TRUE(BootedClean(baseline));
    WorldCopy world(StockWorld(CircleMud));
    struct Change {
        WorldKind kind;
        const char* noun;
        std::int32_t from;
        std::int32_t to;
    };
    const Change changes[] = {
        {WorldKind::Rooms, "room", 3005, 3098},
        {WorldKind::Mobiles, "mobile", 3003, 3097},
        {WorldKind::Objects, "object", 3020, 3090},
    };
    std::string failure;
    const auto numbers = [&](const Change* only) {
        return Numbers(
            world.path(),
            [&](const std::string& name, const NumberUse& use) {
                std::int32_t vnum = use.vnum;
                for (const Change& c : changes) {
                    const bool span = use.role == NumberRole::ZoneBottom ||
                                      use.role == NumberRole::ZoneTop ||
                                      use.role == NumberRole::RoomZone;
                    if ((only == nullptr || only == &c) && !span && use.kind == c.kind &&
                        use.vnum == c.from) {
                        vnum = c.to;
                    }
                }
                // Lines move with a record: compare what is named, not where.
                return std::pair(name, vnum);
            },
            failure);
    };
    // Without the lines: a renumbered record moves within its file.
    const auto withoutLines = [](std::vector<std::string> lines) {
        for (std::string& line : lines) {
            line.erase(line.find(':'), line.find(' ') - line.find(':'));
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    const std::vector<std::string> expected = withoutLines(numbers(nullptr));
    ASSERT_EQ(failure, "");
    for (const Change& c : changes) {
        const server::Run run = RunShell(Quote(ZW_CHECK_TOOL) + " --world " +
                                         Quote(world.path().string()) + " --renumber " + c.noun +
                                         " " + std::to_string(c.from) + " " + std::to_string(c.to));
        ASSERT_EQ(run.status, 0) << run.output;
    }
    const Boot boot = BootWorld(CircleMud, world.path());
    std::cout << "circlemud renumbered: " << boot.serverLine << "\n";
    EXPECT_TRUE(BootedClean(boot));
    EXPECT_TRUE(CountsAre(boot, baseline));
    std::vector<std::string> after = withoutLines(Numbers(
        world.path(),
        [](const std::string& name, const NumberUse& use) { return std::pair(name, use.vnum); },
        failure));
    EXPECT_EQ(after, expected);
}

} // namespace
} // namespace zw::test::server

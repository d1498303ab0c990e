// A new zone made in a stock world: its zone file, first room and empty files of the
// other kinds, each named in its index at its place, boot clean in the server of the
// world's dialect; what cannot be made is refused before anything is written, and a new
// zone taken back leaves the world as it was.

#include "core/FileRead.h"
#include "server/ServerBoot.h"
#include "support/FolderFiles.h"
#include "worlds/newzone/NewZone.h"

#include <gtest/gtest.h>
#include <iostream>
#include <map>

namespace zw::test::server {
namespace {

// Every file of the world and its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& world) {
    return FolderFiles(world);
}

NewZoneRequest Request(const fs::path& world, Dialect dialect, std::int32_t number) {
    NewZoneRequest request;
    request.world = world.string();
    request.dialect = dialect;
    request.header.number = number;
    request.header.name = "The Builder's Zone";
    request.header.builders = "Ayla";
    const auto span = ProposedSpan(ZonesOfWorld(request.world), number, dialect);
    EXPECT_TRUE(span.has_value()) << number;
    request.header.bottom = span ? span->first : number * 100;
    request.header.top = span ? span->second : number * 100 + 99;
    return request;
}

// The first zone number from `from` on that no zone of the world has and whose hundred
// starts free.
std::int32_t FreeNumber(const fs::path& world, std::int32_t from, Dialect dialect) {
    const std::vector<ZoneOfWorld> zones = ZonesOfWorld(world.string());
    for (std::int32_t n = from;; ++n) {
        const bool taken = std::any_of(zones.begin(), zones.end(),
                                       [n](const ZoneOfWorld& z) { return z.number == n; });
        if (!taken && ProposedSpan(zones, n, dialect)) {
            return n;
        }
    }
}

class NewZoneBoots : public ServerTest {};

TEST_P(NewZoneBoots, CleanWithOneRoomMoreAndTakenBackLeavesTheWorldAsItWas) {
    const ServerDef& server = GetParam();
    const Boot baseline = BootWorld(server, StockWorld(server));
    ASSERT_TRUE(BootedClean(baseline));
    WorldCopy world(StockWorld(server));
    const std::map<std::string, std::string> before = Snapshot(world.path());

    const bool tba = std::string(server.name) == "tbamud";
    // CircleMUD has no zone 45; tbaMUD has one, so its new zone takes a free number.
    const std::int32_t number = tba ? FreeNumber(world.path(), 45, Dialect::Tba) : 45;
    const Result<NewZonePlan> plan =
        PlanNewZone(Request(world.path(), tba ? Dialect::Tba : Dialect::Circle, number));
    ASSERT_TRUE(plan.ok()) << FormatError(plan.error());
    EXPECT_EQ(plan.value().room, number * 100);
    const Result<NewZoneUndo> undo = UndoOf(plan.value());
    ASSERT_TRUE(undo.ok());
    const Status written = WriteNewZone(plan.value());
    ASSERT_TRUE(written.ok()) << FormatError(written.error());

    const std::string n = std::to_string(number);
    for (const char* kind : {"zon", "wld", "mob", "obj", "shp"}) {
        const std::vector<std::string> listed = IndexEntries(world.path() / kind / "index");
        const auto at = std::find(listed.begin(), listed.end(), n + "." + kind);
        ASSERT_NE(at, listed.end()) << kind;
        // At its place in number order: the name before it has a lower number.
        if (at != listed.begin()) {
            EXPECT_LT(std::stoi(*(at - 1)), number) << kind << " after " << *(at - 1);
        }
        if (at + 1 != listed.end() && (at + 1)->front() != '$') {
            EXPECT_GT(std::stoi(*(at + 1)), number) << kind << " before " << *(at + 1);
        }
    }
    EXPECT_EQ(fs::exists(world.path() / "trg" / (n + ".trg")), tba);

    const Boot boot = BootWorld(server, world.path());
    std::cout << server.name << " with new zone " << number << ": " << boot.serverLine << "\n";
    EXPECT_TRUE(BootedClean(boot));
    EXPECT_TRUE(CountsAre(boot, baseline, {1, 0, 0}));

    const Status back = TakeBack(undo.value());
    ASSERT_TRUE(back.ok()) << FormatError(back.error());
    EXPECT_EQ(Snapshot(world.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Servers, NewZoneBoots, EachServer, ServerName);

// A small world of two zones: 30 (3000 to 3099) and 31 (3100 to 3199).
class NewZoneRefused : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("zw-new-zone-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        for (const char* kind : {"zon", "wld", "mob", "obj", "shp"}) {
            fs::create_directories(root_ / kind);
            Write(root_ / kind / "index", "$\n");
        }
        Write(root_ / "zon" / "30.zon", "#30\nThirty~\n3000 3099 30 2\nS\n$\n");
        Write(root_ / "zon" / "31.zon", "#31\nThirty-one~\n3150 3199 30 2\nS\n$\n");
    }
    void TearDown() override { fs::remove_all(root_); }

    static void Write(const fs::path& path, const std::string& bytes) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    NewZoneRequest request(std::int32_t number, std::int32_t bottom, std::int32_t top) const {
        NewZoneRequest r;
        r.world = root_.string();
        r.header.number = number;
        r.header.name = "New";
        r.header.bottom = bottom;
        r.header.top = top;
        return r;
    }

    fs::path root_;
};

TEST_F(NewZoneRefused, OfferedSpansStopShortOfTheNextZone) {
    const std::vector<ZoneOfWorld> zones = ZonesOfWorld(root_.string());
    ASSERT_EQ(zones.size(), 2u);
    const Dialect tba = Dialect::Tba;
    EXPECT_EQ(ProposedSpan(zones, 29, tba), (std::pair<std::int32_t, std::int32_t>{2900, 2999}));
    EXPECT_EQ(ProposedSpan(zones, 30, tba), std::nullopt);
    // 31's own zone file leaves 3100 to 3149 free, but zone 31 exists: its number is taken,
    // which PlanNewZone refuses.
    EXPECT_EQ(ProposedSpan(zones, 31, tba), (std::pair<std::int32_t, std::int32_t>{3100, 3149}));
    // The last zone stops where the server's numbers end: tbaMUD keeps 65535 for
    // "nowhere", CircleMUD's numbers are signed 16 bits.
    EXPECT_EQ(ProposedSpan(zones, 655, tba), (std::pair<std::int32_t, std::int32_t>{65500, 65534}));
    EXPECT_EQ(ProposedSpan(zones, 656, tba), std::nullopt);
    EXPECT_EQ(ProposedSpan(zones, 327, Dialect::Circle),
              (std::pair<std::int32_t, std::int32_t>{32700, 32767}));
    EXPECT_EQ(ProposedSpan(zones, 328, Dialect::Circle), std::nullopt);
}

TEST_F(NewZoneRefused, BeforeAnythingIsWrittenAndNamesWhy) {
    Write(root_ / "mob" / "33.mob", "$\n");
    const struct {
        NewZoneRequest request;
        const char* words;
    } rows[] = {
        {request(30, 3000, 3099), "zone 30 exists already (30.zon)"},
        {request(32, 3050, 3120), "overlaps zone 30 (3000 to 3099, 30.zon)"},
        {request(32, 3200, 3100), "must run upwards"},
        {request(700, 70000, 70099), "the zone number must lie from 0 to 327"},
        {request(33, 3300, 3399), "mob/33.mob exists already"},
    };
    const std::map<std::string, std::string> before = Snapshot(root_);
    for (const auto& row : rows) {
        const Result<NewZonePlan> plan = PlanNewZone(row.request);
        ASSERT_FALSE(plan.ok()) << row.words;
        EXPECT_NE(FormatError(plan.error()).find(row.words), std::string::npos)
            << FormatError(plan.error());
    }
    EXPECT_EQ(Snapshot(root_), before);
    // A world without a trigger folder makes no tbaMUD zone.
    NewZoneRequest tba = request(34, 3400, 3499);
    tba.dialect = Dialect::Tba;
    const Result<NewZonePlan> plan = PlanNewZone(tba);
    ASSERT_FALSE(plan.ok());
    EXPECT_NE(FormatError(plan.error()).find("no folder trg/"), std::string::npos);
}

TEST_F(NewZoneRefused, AWriteThatFailsPutsBackWhatWasWritten) {
    const Result<NewZonePlan> plan = PlanNewZone(request(40, 4000, 4099));
    ASSERT_TRUE(plan.ok()) << FormatError(plan.error());
    // Something else took the shop file's name since: the zone, room, mobile and object
    // files and every index written before it are put back.
    fs::create_directory(root_ / "shp" / "40.shp");
    const std::map<std::string, std::string> before = Snapshot(root_);
    const Status written = WriteNewZone(plan.value());
    ASSERT_FALSE(written.ok());
    EXPECT_NE(FormatError(written.error()).find("40.shp"), std::string::npos)
        << FormatError(written.error());
    EXPECT_EQ(Snapshot(root_), before);
    EXPECT_FALSE(fs::exists(root_ / "zon" / "40.zon"));
}

} // namespace
} // namespace zw::test::server

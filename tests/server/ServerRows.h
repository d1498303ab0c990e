#pragma once

// Tables of small world files, each row stating what the server of its dialect does with
// the file and what the editor must do with it. A row's file is read by the core reader of
// its kind, written back unchanged, checked by zonewright-check --world in a minimal world,
// and booted in that world by the real server (where the servers' folder is there): the
// test fails where the reader, the checker or the server does other than the row says, and
// a row whose two verdicts disagree (the server refuses what the editor reads) fails too.
//
// A table of a kind is a list of rows given to INSTANTIATE_TEST_SUITE_P(..., ServerRows,
// ...): each kind's tables may live in their own test file.

#include "core/Dialect.h"
#include "mobiles/records/MobileRecord.h"
#include "objects/records/ObjectRecord.h"
#include "rooms/records/RoomRecord.h"
#include "server/ServerBoot.h"
#include "shops/records/ShopRecord.h"
#include "zones/records/ZoneDocument.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace zw::test::server {

// What the server does with a file.
enum class ServerDoes {
    Loads,  // boots with no SYSERR
    Warns,  // boots to the end, logging a SYSERR
    Refuses // stops at the file with a SYSERR
};

struct ServerVerdict {
    ServerDoes does = ServerDoes::Loads;
    // A piece of the SYSERR line the server logs (Warns, Refuses); "" for a server that
    // stops without a word (it crashes).
    std::string words;
};

inline ServerVerdict Loads() {
    return {ServerDoes::Loads, ""};
}
inline ServerVerdict Warns(std::string words) {
    return {ServerDoes::Warns, std::move(words)};
}
inline ServerVerdict Refuses(std::string words) {
    return {ServerDoes::Refuses, std::move(words)};
}

// A finding zonewright-check --world must report on the row's file.
struct WantedFinding {
    std::string severity; // "error", "warning", "note"
    std::string words;    // a piece of its line
};

// A file read by the core reader of its kind: one of the kinds' documents.
using ReadDocument = std::variant<Document<RoomRecord>, Document<MobileRecord>,
                                  Document<ObjectRecord>, Document<ShopRecord>, ZoneDocument>;

// What the editor does with a file: reads it (and then `fields` looks at what it read,
// which is written back byte for byte), or refuses it with `words` in its message on
// `line`; and what the world checks say of it.
struct ProgramVerdict {
    bool reads = true;
    std::string words;
    int line = 0;
    std::vector<WantedFinding> findings;
    std::function<void(const ReadDocument&)> fields;
};

inline ProgramVerdict Reads(std::function<void(const ReadDocument&)> fields,
                            std::vector<WantedFinding> findings = {}) {
    return {true, "", 0, std::move(findings), std::move(fields)};
}
inline ProgramVerdict ReadsAndFinds(std::vector<WantedFinding> findings,
                                    std::function<void(const ReadDocument&)> fields = {}) {
    return {true, "", 0, std::move(findings), std::move(fields)};
}
inline ProgramVerdict Refused(int line, std::string words) {
    return {false, std::move(words), line, {}, {}};
}

// One file of one kind ("wld", "obj", "mob", "zon", "shp") and dialect. Its records are
// numbered from 5000 to 5099, in zone 50: the minimal world holds zone 0 (rooms 0 to
// 4999) and gets the file as 50.<kind>, with a zone 50 for it when it is no zone file.
struct Row {
    std::string name; // the test's name: letters, digits and underscores
    const char* kind;
    Dialect dialect;
    std::string text;
    ServerVerdict server;
    ProgramVerdict program;
};
void PrintTo(const Row& row, std::ostream* out);

// The document of `read` as `Doc`; fails the test (and returns an empty one) when the row
// read another kind.
template <typename Doc> const Doc& As(const ReadDocument& read) {
    static const Doc none;
    if (const Doc* doc = std::get_if<Doc>(&read)) {
        return *doc;
    }
    ADD_FAILURE() << "the row's file was read as another kind";
    return none;
}

// The minimal world `server` boots clean: the rooms its configuration needs (1202, 1204,
// 3001), a mobile, an object, a zone over them, and for tbaMUD a trigger. The kinds it
// holds no file of (shops; tbaMUD's quests) get their empty index in RowWorld.
fs::path MinimalWorld(const ServerDef& server);

// The world a row is checked and booted in: a copy of the minimal world with the row's
// file added.
class RowWorld {
public:
    explicit RowWorld(const Row& row);
    // The same with `text` as the row's file.
    RowWorld(const Row& row, const std::string& text);
    const fs::path& path() const { return copy_.path(); }
    const std::string& failure() const { return failure_; }
    // The row's file in the world: "wld/50.wld".
    std::string fileName() const;

private:
    const Row& row_;
    WorldCopy copy_;
    std::string failure_;
};

class ServerRows : public ::testing::TestWithParam<Row> {};

// The row's two verdicts agree: the editor refuses (or its checks find an error in) what
// the server refuses, reads what it loads, and reads with a finding what it loads with a
// SYSERR.
::testing::AssertionResult VerdictsAgree(const Row& row);
// The core reader of the row's kind reads the file as the row says, and writes it back
// byte for byte; saved with every record edited and nothing changed, it reads back to the
// same records.
void CheckReader(const Row& row);
// zonewright-check --world reports the row's findings on its file, and no error it does not
// name; zonewright-check on the file alone fails it where the row names an error, saying it.
void CheckChecker(const Row& row);
// The server of the row's dialect does with the file what the row says; and with the file
// the editor saves after an edit that changed nothing, as it did with the file.
void CheckServer(const Row& row);

} // namespace zw::test::server

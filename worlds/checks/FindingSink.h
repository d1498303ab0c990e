#pragma once

// The checks' shared plumbing: how each group of checks hands in what it found.

#include "worlds/checks/WorldChecks.h"

#include <string>
#include <vector>

namespace zw::checks {

class FindingSink {
public:
    FindingSink(const World& world, const CheckSelection& selection, std::vector<Finding>& out)
        : world_(world), selection_(selection), out_(out) {}

    const World& world() const { return world_; }
    bool runs(const char* check) const { return selection_.runs(check); }

    // A finding of `check` in file `file` (by index in the world's files) at `line`,
    // about record `vnum` of `kind`.
    void Add(const char* check, int file, int line, WorldKind kind, std::int32_t vnum,
             std::string message);
    // A finding about the file at `path`, which need not be a world file (an index).
    void AddAt(const char* check, const std::string& path, const std::string& name, int line,
               WorldKind kind, std::string message);

private:
    const World& world_;
    const CheckSelection& selection_;
    std::vector<Finding>& out_;
};

// A record a zone command names, and what the command does with it.
struct Named {
    WorldKind kind;
    std::int32_t vnum;
    const char* role; // "loads", "puts its object into"
};
// The records a zone command names.
std::vector<Named> NamedBy(const ZoneCommand& command);

// "room 3001", "mobile 3000".
std::string RecordName(WorldKind kind, std::int32_t vnum);

// The groups of checks.
void CheckFiles(FindingSink& sink);      // unreadable and unindexed files, index entries
void CheckBoot(FindingSink& sink);       // zones' spans, applies, order, duplicates, messages
void CheckReferences(FindingSink& sink); // numbers nothing holds
void CheckGeometry(FindingSink& sink);   // exits and doors between rooms
void CheckZoneLogic(FindingSink& sink);  // what zone commands depend on
void CheckScripts(FindingSink& sink);    // triggers' scripts and the records they are given to
void CheckQuestLinks(FindingSink& sink); // what quests name, and the quests around them
void CheckResets(FindingSink& sink);     // what the zones' resets at boot load, and where

} // namespace zw::checks

// The checks of tbaMUD's triggers: their scripts as the script driver reads them, and the
// kinds of record they are attached to.

#include "triggers/records/ScriptLint.h"
#include "worlds/checks/FindingSink.h"

#include <string>

namespace zw::checks {
namespace {

// The attach type of the records of a file of `kind`: 0 a mobile, 1 an object, 2 a room.
std::int32_t AttachTypeOf(WorldKind kind) {
    // Every kind but mobiles and objects gives 2, so the answer means something just for files
    // whose records can have triggers attached. The caller uses it for entries of file.triggers,
    // which are filled for rooms, mobiles and objects alone.
    return kind == WorldKind::Mobiles ? 0 : kind == WorldKind::Objects ? 1 : 2;
}

// The trigger the server finds by `vnum` (the first holder in load order), or nullptr
// when no trigger file that was read holds it.
const TriggerRecord* TriggerOf(const World& world, std::int32_t vnum) {
    // The holders of one number stand in load order, so holders[0] is the one the server finds
    // when several files hold the number.
    const std::span<const VnumHolder> holders = world.holders(WorldKind::Triggers, vnum);
    if (holders.empty()) {
        return nullptr;
    }
    const WorldFile& file = world.files[static_cast<std::size_t>(holders[0].file)];
    const auto record = static_cast<std::size_t>(holders[0].record);
    // A trigger file its reader refused still has records, found by scanning for "#" lines, but no
    // scripts. The record's index can then lie past the end of the scripts, and the trigger counts
    // as not found.
    return record < file.scripts.size() ? &file.scripts[record] : nullptr;
}

// Takes two passes over the triggers: the first gathers the globals of all of them, the second
// lints each script against that full set. In a single pass, a script using a global that a later
// file's trigger sets would be judged without it.
void LintScripts(FindingSink& sink) {
    const World& world = sink.world();
    // The array is indexed by the value of ScriptVnumKind, so its order has to follow that enum's:
    // a change to one needs the same change to the other.
    const ScriptVnumLookup has = [&](ScriptVnumKind kind, std::int32_t vnum) {
        static constexpr WorldKind Kinds[] = {WorldKind::Mobiles, WorldKind::Objects,
                                              WorldKind::Rooms};
        return world.has(Kinds[static_cast<int>(kind)], vnum);
    };
    // When this check is not run, the linter is handed an empty lookup in place of one that
    // searches the world.
    const bool numbers = sink.runs("script-missing-vnum");
    // The variables the world's triggers make global, which any script may then find.
    ScriptNames globals;
    for (const WorldFile& file : world.files) {
        for (const TriggerRecord& trigger : file.scripts) {
            AddScriptGlobals(trigger, globals);
        }
    }
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        for (std::size_t r = 0; r < file.scripts.size(); ++r) {
            const TriggerRecord& trigger = file.scripts[r];
            for (const ScriptFinding& found :
                 LintScript(trigger, numbers ? has : ScriptVnumLookup{}, &globals)) {
                // A finding of a rule not named below keeps this check. The Command rule is split
                // in two by whether the finding is an error.
                const char* check = "script-block";
                if (found.rule == ScriptRule::Command) {
                    check = found.error ? "script-command" : "mob-script-command";
                } else if (found.rule == ScriptRule::MissingVnum) {
                    check = "script-missing-vnum";
                } else if (found.rule == ScriptRule::Variable) {
                    check = "script-variable";
                }
                sink.Add(check, f, file.scriptLines[r] + found.line - 1, WorldKind::Triggers,
                         trigger.vnum,
                         "trigger " + std::to_string(trigger.vnum) + ", line " +
                             std::to_string(found.line) + " of its script: " + found.message);
            }
        }
    }
}

// Words the finding for both sources of a mismatch, records and zone commands; the caller supplies
// the owner's name. Attach type 1, an object, is the one that takes "an".
std::string KindMessage(const std::string& owner, std::int32_t vnum, const TriggerRecord& trigger,
                        std::int32_t ownerType) {
    return owner + " is given trigger " + std::to_string(vnum) + ", " +
           (trigger.attachType == 1 ? "an " : "a ") + AttachKindNoun(trigger.attachType) +
           " trigger: the server attaches it all the same and runs it as " +
           (ownerType == 1 ? "an " : "a ") + AttachKindNoun(ownerType) +
           "'s (its editors refuse it: \"Mis-matched Trigger Type\")";
}

// Looks at the two ways a trigger gets its owner: "T" lines in the records of rooms, mobiles and
// objects, and T commands in zone files. A trigger number that no script was read for is passed
// over here, since there is no attach type to compare.
void CheckTriggerKinds(FindingSink& sink) {
    const World& world = sink.world();
    for (int f = 0; f < static_cast<int>(world.files.size()); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        // One file holds records of one kind, so the owner's type is settled once per file.
        const std::int32_t ownerType = AttachTypeOf(file.kind);
        for (const TriggerUse& use : file.triggers) {
            const TriggerRecord* trigger = TriggerOf(world, use.trigger);
            if (trigger && !TriggerFits(trigger->attachType, ownerType)) {
                sink.Add("trigger-kind", f, use.line, file.kind, use.owner,
                         KindMessage(RecordName(file.kind, use.owner), use.trigger, *trigger,
                                     ownerType));
            }
        }
        // Set just for a zone file that its reader took.
        if (!file.zone) {
            continue;
        }
        const std::int32_t zone = file.zone->header.number;
        for (const ZoneEntry& entry : file.zone->entries) {
            // In a T command arg1 is the owner's type, numbered as in AttachTypeOf, and arg2 the
            // trigger's number. Other values of arg1 name no type to compare with and are skipped.
            if (!entry.isCommand || entry.command.type != 'T' || entry.command.arg1 < 0 ||
                entry.command.arg1 > 2) {
                continue;
            }
            const ZoneCommand& command = entry.command;
            const TriggerRecord* trigger = TriggerOf(world, command.arg2);
            if (trigger && !TriggerFits(trigger->attachType, command.arg1)) {
                // The finding is filed under the zone's number, as the command belongs to the
                // zone; the message tells which type of owner the command attaches to.
                sink.Add("trigger-kind", f, command.line, WorldKind::Zones, zone,
                         KindMessage("zone " + std::to_string(zone) + ": the T command's " +
                                         AttachKindNoun(command.arg1),
                                     command.arg2, *trigger, command.arg1));
            }
        }
    }
}

} // namespace

// The five script checks share one pass over the scripts, so it runs as soon as one of them is
// selected.
void CheckScripts(FindingSink& sink) {
    if (sink.runs("script-block") || sink.runs("script-command") ||
        sink.runs("mob-script-command") || sink.runs("script-missing-vnum") ||
        sink.runs("script-variable")) {
        LintScripts(sink);
    }
    if (sink.runs("trigger-kind")) {
        CheckTriggerKinds(sink);
    }
}

} // namespace zw::checks

#pragma once

#include "core/Document.h"

#include <cstdint>
#include <string>

namespace zw {

// One trigger of tbaMUD's DG Scripts, as a trigger file holds it.
struct TriggerRecord {
    std::int32_t vnum = 0;
    std::string name;
    // What the trigger attaches to: 0 a mobile, 1 an object, 2 a room (TriggerAttachTable).
    std::int32_t attachType = 0;
    // When the trigger fires, as written: the letters of its types (TriggerTypeTable of
    // the attach type), or their bits as a number ("0"), read as ReadFlagString reads a
    // flag field.
    std::string types = "0";
    // The numeric argument: a percentage for most types, a door or a hit-point share for
    // some.
    std::int32_t numericArg = 0;
    // The argument list (the words of a command or speech trigger); may hold line breaks.
    std::string argument;
    // The script's lines, each ended by "\n" as written; the server passes over empty
    // lines, and a script needs one that is not.
    std::string script;

    bool operator==(const TriggerRecord&) const = default;
};

// A new trigger as tbaMUD's trigger editor makes one (trigedit_setup_new): "new trigger",
// a mobile's Greet trigger at 100 percent, with a script that says it is not done.
inline TriggerRecord NewTrigger(std::int32_t vnum) {
    TriggerRecord trigger;
    trigger.vnum = vnum;
    trigger.name = "new trigger";
    trigger.types = "g";
    trigger.numericArg = 100;
    trigger.script = "%echo% This trigger commandlist is not complete!\n";
    return trigger;
}

// A trigger file: its triggers, and its "$~" line with what follows as its tail.
using TriggerDocument = Document<TriggerRecord>;

} // namespace zw

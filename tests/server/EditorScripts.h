#pragma once

// tbaMUD's part of the editor-made zone (server/EditorZone.h): a UI test copies the zone's
// tbaMUD world folder, writes a trigger file and a quest file into the copy through the
// trigger and quest editors, and attaches the trigger to the guard captain with a T
// command of the zone editor; the server tests then boot it in tbaMUD.
//
// Trigger 16000, the captain's challenge: a mobile's Greet trigger at 100 percent that
// challenges a player. Quest 16000, the captain's errand: find the tower top (room
// 16002), offered by the captain (mobile 16000), fifty coins for it. The zone's resets
// gain "T 1 0 16000 16001" after the captain's E commands.
//
// The folder holds tbamud/, the world folder of the servers' layout: the zone's wld/,
// mob/, obj/, shp/ and zon/ files, trg/160.trg and qst/160.qst, and in each kind's folder
// an index naming the zone's file, as a world of the zone alone.

#include "server/EditorZone.h"

#ifndef ZW_EDITOR_SCRIPTS_DIR
#error "ZW_EDITOR_SCRIPTS_DIR names the folder the editor-made scripts are written to"
#endif

namespace zw::test {

inline constexpr const char* EditorScriptsDir = ZW_EDITOR_SCRIPTS_DIR;
// The kinds of the folder: the zone's, then tbaMUD's scripts and quests.
inline constexpr const char* EditorScriptsKinds[] = {"wld", "mob", "obj", "shp",
                                                     "zon", "trg", "qst"};
inline constexpr int EditorScriptsTrigger = 16000;
inline constexpr int EditorScriptsQuest = 16000;

} // namespace zw::test

#pragma once

// The zone a UI test builds through the editor windows and the server tests then boot in
// both servers: its number, which no stock zone of either server uses (CircleMUD has 150
// and 186 around it, tbaMUD 150 and 169), the folder it is written to, and what it holds.
//
// Rooms 16000 (gatehouse), 16001 (guard room), 16002 (tower top): 16000 north and 16001
// south are the two sides of a gate with key 16010, 16001 up and 16002 down an open
// stair. Mobile 16000, an E mobile. Objects 16000 weapon, 16001 armour, 16002 container,
// 16003 drink container, 16010 key. The servers' zone files (written by the server test)
// load the mobile in 16001 with the key and the flask, wielding the weapon and wearing the
// armour, put the container in 16002 and close and lock the gate from both sides.

#ifndef ZW_EDITOR_ZONE_DIR
#error "ZW_EDITOR_ZONE_DIR names the folder the editor-made zone is written to"
#endif

namespace zw::test {

inline constexpr int EditorZone = 160;
// The folder holding wld/160.wld, mob/160.mob and obj/160.obj as the editor wrote them.
inline constexpr const char* EditorZoneDir = ZW_EDITOR_ZONE_DIR;

inline constexpr int EditorZoneRooms = 3;
inline constexpr int EditorZoneMobiles = 1;
inline constexpr int EditorZoneObjects = 5;

} // namespace zw::test

#pragma once

// The zone a UI test builds through the editor windows and the server tests then boot in
// both servers: its number, which no stock zone of either server uses (CircleMUD has 150
// and 186 around it, tbaMUD 150 and 169), the folder it is written to, and what it holds.
//
// Rooms 16000 (gatehouse), 16001 (guard room), 16002 (tower top): 16000 north and 16001
// south are the two sides of a gate with key 16010, 16001 up and 16002 down an open
// stair; 16001 is made last, and the editor puts it between the other two, so a server
// that loads the mobile there has found it by its search by number. Mobile 16000, an E
// mobile. Objects 16000 weapon, 16001 armour, 16002 container,
// 16003 drink container, 16010 key. The zone's resets load the mobile in 16001 with the
// key and the flask, wielding the weapon and wearing the armour, put the container in
// 16002 with a flask inside, and close and lock the gate from both sides. Shop 16000:
// the mobile keeps it in 16001, producing the flask and buying weapons and armour.
//
// The folder holds one world folder of the servers' layout per server, named as
// syntax-check names the server: circlemud/ and tbamud/, each with wld/160.wld,
// mob/160.mob, obj/160.obj, shp/160.shp and zon/160.zon. The room, mobile, object and
// shop files are the same in both (tbaMUD reads CircleMUD's forms of them); the zone
// file is written in each server's own form, its header and G commands differing.

#ifndef ZW_EDITOR_ZONE_DIR
#error "ZW_EDITOR_ZONE_DIR names the folder the editor-made zone is written to"
#endif

namespace zw::test {

inline constexpr int EditorZone = 160;
// The folder holding the two world folders as the editor wrote them.
inline constexpr const char* EditorZoneDir = ZW_EDITOR_ZONE_DIR;
// The world folders, by syntax-check's names of the servers; the first is built in the
// CircleMUD form, the second gets a copy of its files and a zone file of tbaMUD's form.
inline constexpr const char* EditorZoneServers[] = {"circlemud", "tbamud"};
// The file kinds each world folder holds (wld/160.wld, ...).
inline constexpr const char* EditorZoneKinds[] = {"wld", "mob", "obj", "shp", "zon"};

inline constexpr int EditorZoneRooms = 3;
inline constexpr int EditorZoneMobiles = 1;
inline constexpr int EditorZoneObjects = 5;
inline constexpr int EditorZoneShops = 1;
inline constexpr int EditorZoneCommands = 9;

} // namespace zw::test

/* Linked into a server built from its own sources, with the linker's --wrap on
 * destroy_db, which the syntax-check mode (-c) calls right after boot_world: resets every
 * zone in zone table order, as the full boot does (ZW_RESET_ROUNDS times over, once by
 * default: no player in the game, every later round finds what the rounds before it
 * loaded), and writes what then stands in each room to the file named by ZW_RESET_DUMP,
 * one line a room and one a thing in it:
 *
 *   R <zone> <room>                  every room, with the number of its zone
 *   T <room> (M3000 (O3021@16) (O3052 (O3053)))
 *   T <room> (O3010)                 an object on the floor and what it holds
 *   T <room> (D2:1)                  a door closed (1) or closed and locked (2)
 *
 * "@16" is the position an object is worn on. The lists are in the server's order; the
 * reader sorts them. tbaMUD's triggers do not run their load, wear and reset scripts:
 * what a script does is no reset command's, and the syntax-check mode does not set up
 * what scripts need (a script run there crashes the server). */

#include "conf.h"
#include "sysdep.h"
#include "structs.h"
#include "utils.h"
#include "db.h"
#include "handler.h"

void reset_zone(zone_rnum zone);
void __real_destroy_db(void);

#ifdef DIR_COUNT
#define ZW_DIRS DIR_COUNT
void __wrap_load_mtrigger(struct char_data *ch) { (void) ch; }
void __wrap_load_otrigger(struct obj_data *obj) { (void) obj; }
void __wrap_reset_wtrigger(struct room_data *room) { (void) room; }
int __wrap_wear_otrigger(struct obj_data *obj, struct char_data *actor, int where)
{
  (void) obj; (void) actor; (void) where;
  return 1; /* worn, as with no wear trigger */
}
#else
#define ZW_DIRS NUM_OF_DIRS
#endif

static void dump_object(FILE *out, struct obj_data *obj, int pos)
{
  struct obj_data *in;

  fprintf(out, "(O%d", (int) GET_OBJ_VNUM(obj));
  if (pos >= 0)
    fprintf(out, "@%d", pos);
  for (in = obj->contains; in; in = in->next_content) {
    fputc(' ', out);
    dump_object(out, in, -1);
  }
  fputc(')', out);
}

static void dump_world(FILE *out)
{
  room_rnum r;
  int d, pos;
  struct char_data *ch;
  struct obj_data *obj;

  for (r = 0; r <= top_of_world; r++) {
    room_vnum vnum = world[r].number;

    fprintf(out, "R %d %d\n", (int) zone_table[world[r].zone].number, (int) vnum);
    for (ch = world[r].people; ch; ch = ch->next_in_room) {
      fprintf(out, "T %d (M%d", (int) vnum, (int) GET_MOB_VNUM(ch));
      for (pos = 0; pos < NUM_WEARS; pos++)
        if (GET_EQ(ch, pos)) {
          fputc(' ', out);
          dump_object(out, GET_EQ(ch, pos), pos);
        }
      for (obj = ch->carrying; obj; obj = obj->next_content) {
        fputc(' ', out);
        dump_object(out, obj, -1);
      }
      fputs(")\n", out);
    }
    for (obj = world[r].contents; obj; obj = obj->next_content) {
      fprintf(out, "T %d ", (int) vnum);
      dump_object(out, obj, -1);
      fputc('\n', out);
    }
    for (d = 0; d < ZW_DIRS; d++) {
      struct room_direction_data *exit = world[r].dir_option[d];

      if (exit && IS_SET(exit->exit_info, EX_CLOSED))
        fprintf(out, "T %d (D%d:%d)\n", (int) vnum, d, IS_SET(exit->exit_info, EX_LOCKED) ? 2 : 1);
    }
  }
}

void __wrap_destroy_db(void)
{
  const char *path = getenv("ZW_RESET_DUMP");
  const char *rounds = getenv("ZW_RESET_ROUNDS");
  int round, count = rounds ? atoi(rounds) : 1;
  zone_rnum z;

  if (path) {
    FILE *out = fopen(path, "w");

    for (round = 0; round < count; round++)
      for (z = 0; z <= top_of_zone_table; z++)
        reset_zone(z);
    if (out) {
      dump_world(out);
      fclose(out);
    }
  }
  __real_destroy_db();
}

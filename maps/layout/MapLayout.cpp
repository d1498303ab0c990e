/*
 * Lays rooms out on a grid of cells by following their exits. Zone turns the rooms into nodes,
 * with links for flat exits and climbs for up and down; rooms connected by links form a part, and
 * PartLevels gives each part a single level. LayOutRooms puts down the fixed rooms first, so that
 * the others go round them, then grows parts link by link into one Placement per level. Parts that
 * nothing ties to a level already begun wait until the end, when Rows finds them space. Exits the
 * finished cells cannot show as straight lines are listed as bent.
 */
#include "maps/layout/MapLayout.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace zw {

// The y axis grows to the south, so north is -1. Up, down and unknown directions give no step,
// which is what IsFlatDirection tests for.
MapCell DirectionStep(int direction) {
    switch (direction) {
    case MapNorth:
        return {0, -1};
    case MapEast:
        return {1, 0};
    case MapSouth:
        return {0, 1};
    case MapWest:
        return {-1, 0};
    case MapNorthWest:
        return {-1, -1};
    case MapNorthEast:
        return {1, -1};
    case MapSouthEast:
        return {1, 1};
    case MapSouthWest:
        return {-1, 1};
    default:
        return {0, 0};
    }
}

bool IsFlatDirection(int direction) {
    return DirectionStep(direction) != MapCell{0, 0};
}

// An unknown direction comes back unchanged, so the result is not a true opposite unless the
// direction is one of those listed.
int OppositeDirection(int direction) {
    switch (direction) {
    case MapNorth:
        return MapSouth;
    case MapEast:
        return MapWest;
    case MapSouth:
        return MapNorth;
    case MapWest:
        return MapEast;
    case MapUp:
        return MapDown;
    case MapDown:
        return MapUp;
    case MapNorthWest:
        return MapSouthEast;
    case MapNorthEast:
        return MapSouthWest;
    case MapSouthEast:
        return MapNorthWest;
    case MapSouthWest:
        return MapNorthEast;
    default:
        return direction;
    }
}

// Any distance along the line counts, not just the next cell. For a north-east step of (1, -1), a
// room 3 across and -3 down gives k = 3 and matches both ways; at (3, -2) k is still 3, but dy is
// not -3, so it fails. A room on the same cell gives k = 0 and fails too.
bool LiesInDirection(MapCell from, MapCell to, int direction) {
    const MapCell s = DirectionStep(direction);
    if (s == MapCell{0, 0}) {
        return false;
    }
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    const int k = s.x != 0 ? dx * s.x : dy * s.y;
    return k > 0 && dx == k * s.x && dy == k * s.y;
}

namespace {

MapCell Plus(MapCell a, MapCell b) {
    return {a.x + b.x, a.y + b.y};
}

// Which room stands on which cell.
class Grid {
public:
    bool taken(MapCell c) const { return rooms_.count(key(c)) != 0; }
    // A cell already in the map keeps its first room, so callers ask for a free cell before
    // putting one down.
    void put(MapCell c, int node) { rooms_.emplace(key(c), node); }
    // The first free cell from `c` on, going in steps of `step`.
    MapCell firstFree(MapCell c, MapCell step) const {
        // Ends because the rooms are finite and the step moves on; a step of (0, 0) from a taken
        // cell would loop for ever. With (1, 0) and (2, 0) taken, going east from (1, 0) gives (3,
        // 0).
        while (taken(c)) {
            c = Plus(c, step);
        }
        return c;
    }

private:
    static std::uint64_t key(MapCell c) {
        // Each coordinate goes through 32 unsigned bits first. Without that, a y of -1 would widen
        // to all ones and spill over the half that holds x.
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.x)) << 32) |
               static_cast<std::uint32_t>(c.y);
    }
    std::unordered_map<std::uint64_t, int> rooms_;
};

// The starting values are inside out, so the first cell added sets all four sides and a box
// without cells is known by minX > maxX. Both edges count: x from -1 to 2 is a width of 4.
struct Bounds {
    int minX = std::numeric_limits<int>::max();
    int minY = std::numeric_limits<int>::max();
    int maxX = std::numeric_limits<int>::min();
    int maxY = std::numeric_limits<int>::min();

    bool empty() const { return minX > maxX; }
    int width() const { return empty() ? 0 : maxX - minX + 1; }
    int height() const { return empty() ? 0 : maxY - minY + 1; }
    void add(MapCell c) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
        maxX = std::max(maxX, c.x);
        maxY = std::max(maxY, c.y);
    }
};

// A flat exit between two rooms, seen from the room it is listed under: the other room
// and the step to it.
struct Link {
    int node;
    MapCell step;
    bool twoWay; // the other room has the exit back
};

// The rooms in room number order (each number once), with the links of their flat exits
// in both directions: a room's own exits first, then the exits into it.
// A room reached by up or down: the other room and the levels between them (+1 up).
struct Climb {
    int node;
    int levels;
};

// A node is an index into `rooms`, and `links` and `climbs` are indexed the same way. The room
// pointers lead into the caller's vector, which must outlive the Zone and stay unchanged.
struct Zone {
    std::vector<const MapRoom*> rooms;
    std::vector<std::vector<Link>> links;
    std::vector<std::vector<Climb>> climbs; // up and down, its own exits and those into it
    std::unordered_map<std::int32_t, int> nodeOf;

    explicit Zone(const std::vector<MapRoom>& input) {
        for (const MapRoom& room : input) {
            rooms.push_back(&room);
        }
        // A stable sort keeps rooms of the same number in input order, so the erase below leaves
        // the first of them.
        std::stable_sort(rooms.begin(), rooms.end(),
                         [](const MapRoom* a, const MapRoom* b) { return a->vnum < b->vnum; });
        rooms.erase(
            std::unique(rooms.begin(), rooms.end(),
                        [](const MapRoom* a, const MapRoom* b) { return a->vnum == b->vnum; }),
            rooms.end());
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            nodeOf.emplace(rooms[i]->vnum, static_cast<int>(i));
        }
        links.resize(rooms.size());
        climbs.resize(rooms.size());
        std::vector<std::vector<Link>> into(rooms.size());
        std::vector<std::vector<Climb>> climbsInto(rooms.size());
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            for (const MapExit& exit : rooms[i]->exits) {
                const std::optional<int> to = node(exit.toVnum);
                // Exits to rooms outside the input, or back into the same room, say nothing about
                // where to place anything.
                if (!to || *to == static_cast<int>(i)) {
                    continue;
                }
                if (exit.direction == MapUp || exit.direction == MapDown) {
                    const int levels = exit.direction == MapUp ? 1 : -1;
                    climbs[i].push_back({*to, levels});
                    climbsInto[static_cast<std::size_t>(*to)].push_back(
                        {static_cast<int>(i), -levels});
                    continue;
                }
                if (!IsFlatDirection(exit.direction)) {
                    continue;
                }
                const MapRoom& other = *rooms[static_cast<std::size_t>(*to)];
                // True when the other room has the opposite exit leading back here: for an east
                // exit from 1 to 2, a west exit from 2 to 1.
                const bool twoWay =
                    std::any_of(other.exits.begin(), other.exits.end(), [&](const MapExit& back) {
                        return back.direction == OppositeDirection(exit.direction) &&
                               back.toVnum == rooms[i]->vnum;
                    });
                links[i].push_back({*to, DirectionStep(exit.direction), twoWay});
                // The reverse link lets a room be reached from either end, even over a one-way
                // exit. A two-way pair is thus listed twice under each room, which does no harm,
                // as grow passes over rooms already reached.
                into[static_cast<std::size_t>(*to)].push_back(
                    {static_cast<int>(i), DirectionStep(OppositeDirection(exit.direction)),
                     twoWay});
            }
        }
        for (std::size_t i = 0; i < rooms.size(); ++i) {
            links[i].insert(links[i].end(), into[i].begin(), into[i].end());
            climbs[i].insert(climbs[i].end(), climbsInto[i].begin(), climbsInto[i].end());
        }
    }

    int size() const { return static_cast<int>(rooms.size()); }
    std::optional<int> node(std::int32_t vnum) const {
        const auto found = nodeOf.find(vnum);
        return found == nodeOf.end() ? std::nullopt : std::optional<int>(found->second);
    }

    // The parts the links connect, each in room number order, in the order of their
    // lowest room number.
    std::vector<std::vector<int>> parts() const {
        std::vector<std::vector<int>> result;
        std::vector<bool> seen(rooms.size(), false);
        for (int start = 0; start < size(); ++start) {
            if (seen[static_cast<std::size_t>(start)]) {
                continue;
            }
            std::vector<int> part{start};
            seen[static_cast<std::size_t>(start)] = true;
            // The part serves as its own queue: rooms added while it is walked are visited in
            // turn. Climbs are not followed, so rooms joined only by up or down fall into
            // different parts.
            for (std::size_t next = 0; next < part.size(); ++next) {
                for (const Link& link : links[static_cast<std::size_t>(part[next])]) {
                    if (!seen[static_cast<std::size_t>(link.node)]) {
                        seen[static_cast<std::size_t>(link.node)] = true;
                        part.push_back(link.node);
                    }
                }
            }
            // Nodes are numbered in room number order, so sorting them makes `front()` the lowest
            // numbered room, which the layout starts from.
            std::sort(part.begin(), part.end());
            result.push_back(std::move(part));
        }
        return result;
    }
};

// Cells of the rooms of one grid, by node.
struct Placement {
    std::vector<std::optional<MapCell>> cells;
    Grid grid;

    explicit Placement(int size) : cells(static_cast<std::size_t>(size)) {}

    bool placed(int node) const { return cells[static_cast<std::size_t>(node)].has_value(); }
    // Only for a placed node; an empty cell must not be read.
    MapCell at(int node) const { return *cells[static_cast<std::size_t>(node)]; }
    // Cells and grid are two views of the same thing and have to change together. The cell must be
    // free and the node not yet placed, since the grid neither replaces a room nor forgets an old
    // cell.
    void place(int node, MapCell c) {
        cells[static_cast<std::size_t>(node)] = c;
        grid.put(c, node);
    }

    // Places every room the links reach from `starts` (placed already), one link at a
    // time: a two-way exit before any one-way one, and otherwise the links in the order
    // their rooms were reached. The room goes one step from the room the link leaves, or
    // further out in that direction when the cell is taken, and its own links follow it.
    // Rooms placed before (fixed ones) keep their cells and are grown from.
    void grow(const Zone& zone, const std::vector<int>& starts) {
        struct Next {
            bool oneWay;
            std::uint64_t order;
            int from;
            const Link* link;
            // With std::greater the queue gives the smallest first. False sorts before true, so
            // two-way links lead, and the running number settles ties in the order the links were
            // queued.
            bool operator>(const Next& other) const {
                return std::tie(oneWay, order) > std::tie(other.oneWay, other.order);
            }
        };
        std::priority_queue<Next, std::vector<Next>, std::greater<>> queue;
        std::uint64_t order = 0;
        std::vector<bool> reached(cells.size(), false);
        const auto reach = [&](int node) {
            reached[static_cast<std::size_t>(node)] = true;
            for (const Link& link : zone.links[static_cast<std::size_t>(node)]) {
                if (!reached[static_cast<std::size_t>(link.node)]) {
                    queue.push({!link.twoWay, order++, node, &link});
                }
            }
        };
        for (int s : starts) {
            reach(s);
        }
        while (!queue.empty()) {
            const Next next = queue.top();
            queue.pop();
            const Link& link = *next.link;
            // Several links to one room may be queued before it is reached; the first one taken
            // decides its cell and the rest are dropped.
            if (reached[static_cast<std::size_t>(link.node)]) {
                continue;
            }
            if (!placed(link.node)) {
                // From a room at (0, 0) with an east link, the cell is (1, 0), or (2, 0) when that
                // is taken, so the exit still runs straight.
                place(link.node, grid.firstFree(Plus(at(next.from), link.step), link.step));
            }
            reach(link.node);
        }
    }
};

// Puts parts laid out on their own beside what the map holds, left to right in rows
// below one another.
class Rows {
public:
    // Starts one free column to the right of the map, level with its top: a map with x from 0 to 4
    // puts the cursor at 6. Rows are at least 20 cells wide, or as wide as the map if that is
    // more.
    explicit Rows(const Bounds& map)
        : left_(map.empty() ? 0 : map.minX), top_(map.empty() ? 0 : map.minY),
          bottom_(map.empty() ? 0 : map.maxY), cursor_(map.empty() ? 0 : map.maxX + 2),
          width_(std::max(20, map.width())) {}

    // The offset that moves the part's cells onto free cells of `grid`.
    MapCell place(const std::vector<MapCell>& part, const Grid& grid) {
        Bounds bounds;
        for (MapCell c : part) {
            bounds.add(c);
        }
        for (;;) {
            // Begins a new row, one blank line down, when the part would pass the right edge: at
            // 18, a part 3 wide needs 21 of 20 cells. A part wider than the row is accepted at the
            // left edge, otherwise it would move down for ever.
            if (cursor_ > left_ && cursor_ + bounds.width() - left_ > width_) {
                top_ = bottom_ + 2;
                bottom_ = top_;
                cursor_ = left_;
            }
            const MapCell offset{cursor_ - bounds.minX, top_ - bounds.minY};
            const bool fits = std::none_of(part.begin(), part.end(),
                                           [&](MapCell c) { return grid.taken(Plus(c, offset)); });
            if (fits) {
                cursor_ += bounds.width() + 1;
                bottom_ = std::max(bottom_, top_ + bounds.height() - 1);
                return offset;
            }
            // Sliding right ends at a free stretch or at the row's end, and the next row lies
            // below everything on the map.
            ++cursor_;
        }
    }

private:
    int left_, top_, bottom_, cursor_, width_;
};

} // namespace

namespace {

// A part in the order the layout takes it: its index, its level, and the rooms it was
// reached by, if up or down reached it from a part before (the room in the part before,
// the room of this part).
struct PartStep {
    int part;
    int level;
    int from = -1;
    int to = -1;
};

// The parts in the order their levels are found, each with its level.
std::vector<PartStep> PartLevels(const Zone& zone, const std::vector<std::vector<int>>& parts,
                                 const std::vector<int>& partOf, const MapPositions& fixed) {
    // If fixed rooms of one part name different levels, the first one met in `fixed` decides for
    // the whole part.
    std::vector<std::optional<int>> fixedLevel(parts.size());
    for (const auto& [vnum, place] : fixed) {
        if (const std::optional<int> node = zone.node(vnum)) {
            std::optional<int>& level =
                fixedLevel[static_cast<std::size_t>(partOf[static_cast<std::size_t>(*node)])];
            if (!level) {
                level = place.level;
            }
        }
    }
    std::vector<PartStep> order;
    std::vector<bool> seen(parts.size(), false);
    for (std::size_t first = 0; first < parts.size(); ++first) {
        if (seen[first]) {
            continue;
        }
        seen[first] = true;
        order.push_back({static_cast<int>(first), fixedLevel[first].value_or(0)});
        // Walks on from the part just added, taking in those reached by up and down. From level 0,
        // an up exit leads to a part on level 1 and another from there to level 2, unless a fixed
        // room sets that part's level. A part keeps the level of the first climb that reaches it.
        for (std::size_t next = order.size() - 1; next < order.size(); ++next) {
            // A copy, because the push_back below may move the vector's contents.
            const PartStep step = order[next];
            for (int node : parts[static_cast<std::size_t>(step.part)]) {
                for (const Climb& climb : zone.climbs[static_cast<std::size_t>(node)]) {
                    const int other = partOf[static_cast<std::size_t>(climb.node)];
                    if (seen[static_cast<std::size_t>(other)]) {
                        continue;
                    }
                    seen[static_cast<std::size_t>(other)] = true;
                    order.push_back({other,
                                     fixedLevel[static_cast<std::size_t>(other)].value_or(
                                         step.level + climb.levels),
                                     node, climb.node});
                }
            }
        }
    }
    return order;
}

} // namespace

// A room the layout does not hold counts as level 0, so this cannot tell whether a room is there.
int MapLayout::levelOf(std::int32_t vnum) const {
    const auto found = levels.find(vnum);
    return found == levels.end() ? 0 : found->second;
}

std::vector<int> MapLayout::levelsInUse() const {
    std::vector<int> result;
    for (const auto& [vnum, level] : levels) {
        result.push_back(level);
    }
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

MapLayout LayOutRooms(const std::vector<MapRoom>& rooms, const MapPositions& fixed) {
    MapLayout layout;
    const Zone zone(rooms);
    if (zone.size() == 0) {
        return layout;
    }
    const std::vector<std::vector<int>> parts = zone.parts();
    std::vector<int> partOf(static_cast<std::size_t>(zone.size()));
    for (std::size_t p = 0; p < parts.size(); ++p) {
        for (int node : parts[p]) {
            partOf[static_cast<std::size_t>(node)] = static_cast<int>(p);
        }
    }
    const std::vector<PartStep> order = PartLevels(zone, parts, partOf, fixed);
    std::vector<int> levelOf(static_cast<std::size_t>(zone.size()));
    for (const PartStep& step : order) {
        for (int node : parts[static_cast<std::size_t>(step.part)]) {
            levelOf[static_cast<std::size_t>(node)] = step.level;
        }
    }

    // One grid a level; a room stands in the grid of its level only.
    std::map<int, Placement> maps;
    // Makes the level's Placement on first use, sized for the whole zone because cells are indexed
    // by node. References into a std::map stay good while further levels are added.
    const auto mapOf = [&](int level) -> Placement& {
        return maps.try_emplace(level, zone.size()).first->second;
    };
    for (const auto& [vnum, place] : fixed) {
        const std::optional<int> node = zone.node(vnum);
        if (!node) {
            continue;
        }
        Placement& map = mapOf(levelOf[static_cast<std::size_t>(*node)]);
        // When two fixed rooms claim one cell of a level, the first keeps it and the other is
        // placed later like any unfixed room.
        if (!map.grid.taken(place.cell)) {
            map.place(*node, place.cell);
        }
    }

    std::set<int> started;
    // These wait because Rows needs the bounds of everything else on the level, which are known
    // only after the other parts have grown.
    std::map<int, std::vector<const std::vector<int>*>> alone;
    for (const PartStep& step : order) {
        const std::vector<int>& part = parts[static_cast<std::size_t>(step.part)];
        Placement& map = mapOf(step.level);
        std::vector<int> starts;
        std::copy_if(part.begin(), part.end(), std::back_inserter(starts),
                     [&](int node) { return map.placed(node); });
        if (step.from >= 0 && starts.empty()) {
            const MapCell foot = mapOf(levelOf[static_cast<std::size_t>(step.from)]).at(step.from);
            map.place(step.to, map.grid.firstFree(foot, {1, 0}));
            starts = {step.to};
        } else if (started.count(step.level) == 0) {
            if (!map.placed(part.front())) {
                map.place(part.front(), map.grid.firstFree({0, 0}, {1, 0}));
            }
            starts = {part.front()};
        } else if (starts.empty()) {
            alone[step.level].push_back(&part);
            continue;
        }
        started.insert(step.level);
        map.grow(zone, starts);
    }

    for (const auto& [level, lone] : alone) {
        Placement& map = mapOf(level);
        Bounds bounds;
        for (const auto& cell : map.cells) {
            if (cell) {
                bounds.add(*cell);
            }
        }
        Rows rows(bounds);
        for (const std::vector<int>* part : lone) {
            // Grown on a grid of its own from (0, 0), so that the rooms already on the map do not
            // bend its shape; the whole part is then moved by one offset.
            Placement own(zone.size());
            own.place(part->front(), {0, 0});
            own.grow(zone, {part->front()});
            std::vector<MapCell> cells;
            for (int node : *part) {
                cells.push_back(own.at(node));
            }
            const MapCell offset = rows.place(cells, map.grid);
            for (int node : *part) {
                map.place(node, Plus(own.at(node), offset));
            }
        }
    }

    for (int node = 0; node < zone.size(); ++node) {
        const MapRoom& room = *zone.rooms[static_cast<std::size_t>(node)];
        const int level = levelOf[static_cast<std::size_t>(node)];
        const Placement& map = maps.at(level);
        const MapCell from = map.at(node);
        layout.cells.emplace(room.vnum, from);
        layout.levels.emplace(room.vnum, level);
        for (const MapExit& exit : room.exits) {
            const std::optional<int> to = zone.node(exit.toVnum);
            // Rooms joined by a flat exit are in the same part and so on the same level, which is
            // why the other room can be read from this map. An east exit from (0, 0) to a room at
            // (3, 0) is straight; to one at (1, 1) it is bent.
            if (to && *to != node && IsFlatDirection(exit.direction) &&
                !LiesInDirection(from, map.at(*to), exit.direction)) {
                layout.bent.push_back({room.vnum, exit.direction, exit.toVnum});
            }
        }
    }
    return layout;
}

} // namespace zw

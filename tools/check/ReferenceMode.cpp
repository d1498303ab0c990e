/*
 * Carries out three commands on a world folder: listing where a record is named, moving a zone to
 * other numbers and renumbering one record. Each reads the world and returns an exit code: 0 for
 * success, 1 when reading, planning, writing or output fails, and 2 when the kind given is not
 * accepted. The two commands that change files only work out a plan themselves; both hand it to
 * Carry(), which prints it and, unless it is a dry run, applies it.
 */
#include "tools/check/ReferenceMode.h"

#include "core/Result.h"
#include "worlds/references/ReferenceIndex.h"
#include "worlds/references/ServerNumbers.h"
#include "worlds/references/ZoneMove.h"

#include <iostream>
#include <optional>
#include <string>

namespace zw::check {
namespace {

// The name must equal the noun exactly, case included. Zones and shops are in the table but are
// turned down here, so their nouns give none just as an unknown word does.
std::optional<WorldKind> KindNamed(const std::string& name) {
    for (const WorldKindInfo& info : WorldKinds) {
        if (name == info.noun && info.kind != WorldKind::Zones && info.kind != WorldKind::Shops) {
            return info.kind;
        }
    }
    return std::nullopt;
}

// Reports the error itself, so callers only have to return 1.
Result<World> Read(const std::string& folder) {
    Result<World> world = ReadWorld(folder);
    if (!world) {
        std::cerr << FormatError(world.error()) << "\n";
    }
    return world;
}

// The numbers the server's code names among the zone's, or why they could not be read.
void ListServerNumbers(const ReferenceOptions& options, const ZoneMovePlan& plan) {
    // Missing server numbers are only a note on standard output: the move goes on without them.
    if (options.server.empty()) {
        std::cout << "note: no server folder given (--server DIR): could not look for the "
                     "numbers the server's own code names\n";
        return;
    }
    const Result<std::vector<ServerNumber>> numbers = ReadServerNumbers(options.server);
    if (!numbers) {
        std::cout << "note: could not look for the numbers the server's own code names: "
                  << FormatError(numbers.error()) << "\n";
        return;
    }
    // Keeps the numbers that belong to the zone as it was numbered before the move, since the
    // server's code still names those.
    const std::vector<ServerNumber> named = NumbersOfZone(numbers.value(), plan.zone, plan.from);
    std::cout << "the server's code names " << named.size() << " number"
              << (named.size() == 1 ? "" : "s")
              << " of the zone; change each where it stands, or the server stops or logs:\n";
    for (const ServerNumber& number : named) {
        std::cout << "  " << EscapeControlBytes(FormatServerNumber(number)) << "\n";
    }
}

// The kind `options.kind` names for `option` ("--where-used"), or none having said that
// it names none.
std::optional<WorldKind> KindOf(const ReferenceOptions& options, const char* option) {
    const std::optional<WorldKind> kind = KindNamed(options.kind);
    if (!kind) {
        std::cerr << "zonewright-check: " << option
                  << " takes room, mobile, object, trigger or quest, not '"
                  << EscapeControlBytes(options.kind) << "'\n";
    }
    return kind;
}

} // namespace

int RunWhereUsed(const ReferenceOptions& options) {
    // Checked before the world is read, so a wrong kind is reported at once with exit code 2.
    const std::optional<WorldKind> kind = KindOf(options, "--where-used");
    if (!kind) {
        return 2;
    }
    const Result<World> world = Read(options.folder);
    if (!world) {
        return 1;
    }
    const ReferenceIndex index = IndexReferences(world.value());
    const std::vector<Reference> found = index.find(*kind, options.vnum);
    std::string out;
    for (const Reference& reference : found) {
        out += EscapeControlBytes(reference.name) + ":" + std::to_string(reference.use.line) +
               ": note: " + reference.where + " names " + options.kind + " " +
               std::to_string(options.vnum) + "\n";
    }
    // The total comes last, as in "room 3001: 1 reference" or "room 3001: 0 references"; finding
    // none is still a success.
    std::cout << out << options.kind << " " << options.vnum << ": " << found.size()
              << (found.size() == 1 ? " reference" : " references") << "\n";
    // Output is buffered, so a failed write may show only after the flush; the stream is tested
    // after it.
    std::cout.flush();
    return std::cout ? 0 : 1;
}

namespace {

// Lists the plan and, unless it is a dry run, writes it.
int Carry(const ReferenceOptions& options, const Result<ZoneMovePlan>& plan, bool zone);

} // namespace

int RunMoveZone(const ReferenceOptions& options) {
    const Result<World> world = Read(options.folder);
    if (!world) {
        return 1;
    }
    // A plan that could not be made is passed on as it is; Carry() reports it. The true selects
    // the zone's wording and the full list of server numbers.
    return Carry(options, PlanZoneMove(world.value(), options.from, options.to), true);
}

int RunRenumber(const ReferenceOptions& options) {
    const std::optional<WorldKind> kind = KindOf(options, "--renumber");
    if (!kind) {
        return 2;
    }
    const Result<World> world = Read(options.folder);
    if (!world) {
        return 1;
    }
    return Carry(options, PlanRenumber(world.value(), *kind, options.from, options.to), false);
}

namespace {

int Carry(const ReferenceOptions& options, const Result<ZoneMovePlan>& plan, bool zone) {
    // Refused before anything is listed or written.
    if (!plan) {
        std::cerr << "zonewright-check: refused: " << FormatError(plan.error()) << "\n";
        return 1;
    }
    for (const std::string& line : DescribePlan(plan.value())) {
        std::cout << EscapeControlBytes(line) << "\n";
    }
    if (zone) {
        ListServerNumbers(options, plan.value());
    } else if (!options.server.empty()) {
        // For a single record the server folder is optional, and one that cannot be read counts as
        // naming nothing, without a note.
        const Result<std::vector<ServerNumber>> numbers = ReadServerNumbers(options.server);
        for (const ServerNumber& number : numbers ? numbers.value() : std::vector<ServerNumber>{}) {
            // The plan of a renumbering must have its record set, as it is dereferenced here. The
            // old number, options.from, is compared, because that is what the server's code still
            // holds.
            if (number.kind == *plan.value().record && number.vnum == options.from) {
                std::cout << "the server's code names it; change it where it stands:\n  "
                          << EscapeControlBytes(FormatServerNumber(number)) << "\n";
            }
        }
    }
    // Returns before ApplyZoneMove(), so a dry run prints the same plan as a real one and stops
    // there.
    if (options.dryRun) {
        std::cout << "dry run: nothing written\n";
        return 0;
    }
    const Status applied = ApplyZoneMove(plan.value());
    if (!applied) {
        std::cerr << "zonewright-check: " << FormatError(applied.error())
                  << " (every file written is put back)\n";
        return 1;
    }
    std::cout << (zone ? "moved: " : "renumbered: ") << plan.value().files.size()
              << " files written\n";
    // The files are already changed at this point: a 1 from the next line means that the report
    // could not be printed, not that the move failed.
    std::cout.flush();
    return std::cout ? 0 : 1;
}

} // namespace

} // namespace zw::check

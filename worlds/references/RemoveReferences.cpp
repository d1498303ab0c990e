/*
 * Plans how to cut the exits, zone commands and shop lines that name one record out of the world's
 * files, counts such places for a question, and takes one record out of a file's text.
 * PlanRemoveReferences picks the uses from the reference index, RemovedRanges turns those of one
 * file into sorted, separate byte ranges, and the copy loop joins what lies between them. Nothing
 * is written to disk here: the result is a plan of texts before and after. The offsets come from
 * the index's reading and the bytes from a second one, so both have to see the same text.
 */
#include "worlds/references/RemoveReferences.h"

#include "core/FileRead.h"
#include "worlds/references/ReferenceIndex.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace zw {

namespace {

std::size_t LineStart(std::string_view text, std::size_t at) {
    // The search starts one byte back so that a break standing at `at` counts as the end of its
    // own line; at 0 there is no byte before, and `at - 1` would wrap round.
    const std::size_t nl = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
    return nl == std::string_view::npos ? 0 : nl + 1;
}

// Goes past `at` whenever `at` is inside the text, which is what ends the loop over the commands
// in RemovedRanges.
std::size_t NextLine(std::string_view text, std::size_t at) {
    const std::size_t nl = text.find('\n', at);
    return nl == std::string_view::npos ? text.size() : nl + 1;
}

// Whether the zone command line `line` runs only when the one before it did.
bool HangsOn(std::string_view line) {
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string_view::npos ||
        std::string_view("MOGEPDRTV").find(line[at]) == std::string_view::npos) {
        return false;
    }
    // The flag is judged by its first byte: "G 1 3020" hangs on the line before, while "M 0 3005"
    // and "M -1 3005" do not.
    at = line.find_first_not_of(" \t", at + 1);
    return at != std::string_view::npos && line[at] != '0' && line[at] >= '0' && line[at] <= '9';
}

// The byte ranges of `text` that the removal of what names (kind, vnum) takes away.
std::vector<std::pair<std::size_t, std::size_t>> RemovedRanges(std::string_view text,
                                                               const std::vector<NumberUse>& uses) {
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (const NumberUse& use : uses) {
        switch (use.role) {
        case NumberRole::ExitTo:
            ranges.emplace_back(use.block, NextLine(text, use.offset));
            break;
        case NumberRole::ShopProduct:
        case NumberRole::ShopRoom:
            ranges.emplace_back(LineStart(text, use.offset), NextLine(text, use.offset));
            break;
        case NumberRole::CommandArg: {
            const std::size_t start = LineStart(text, use.offset);
            std::size_t end = NextLine(text, use.offset);
            // The commands that run only if it did, up to one that runs on its own.
            for (std::size_t at = end; at < text.size();) {
                const std::size_t next = NextLine(text, at);
                std::string_view line = text.substr(at, next - at);
                const std::size_t first = line.find_first_not_of(" \t\r\n");
                // Blank and comment lines neither end the chain nor go with it: in "M 0", "*
                // note", "G 1", "O 0" the M and G lines are cut, the note stays and the O stops
                // the walk.
                if (first == std::string_view::npos || line[first] == '*') {
                    at = next;
                    continue;
                }
                if (!HangsOn(line)) {
                    break;
                }
                ranges.emplace_back(at, next);
                at = next;
                end = next;
            }
            ranges.emplace_back(start, NextLine(text, use.offset));
            break;
        }
        default:
            break;
        }
    }
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<std::size_t, std::size_t>> merged;
    for (const auto& range : ranges) {
        // One command can name the record twice, and a command hanging on a cut one can name it
        // too, so ranges may repeat or touch: 10-30, 10-30 and 30-42 become 10-42. The copy in
        // PlanRemoveReferences subtracts the end of one from the start of the next and needs them
        // apart and in order.
        if (!merged.empty() && range.first <= merged.back().second) {
            merged.back().second = std::max(merged.back().second, range.second);
        } else {
            merged.push_back(range);
        }
    }
    return merged;
}

Error Refused(const std::string& file, const std::string& why) {
    return Error{file, 0, why};
}

bool Removable(NumberRole role) {
    return role == NumberRole::ExitTo || role == NumberRole::CommandArg ||
           role == NumberRole::ShopProduct || role == NumberRole::ShopRoom;
}

} // namespace

Result<ZoneMovePlan> PlanRemoveReferences(const World& world, WorldKind kind, std::int32_t vnum) {
    ZoneMovePlan plan;
    plan.record = kind;
    plan.recordFrom = plan.recordTo = vnum;
    const ReferenceIndex index = IndexReferences(world);
    for (int f = 0; f < index.fileCount(); ++f) {
        const WorldFile& file = world.files[static_cast<std::size_t>(f)];
        std::vector<NumberUse> removed;
        for (const NumberUse& use : index.file(f).uses) {
            // What the record says of itself is left, since it goes with the record. The owner is
            // compared only where the kinds agree: shop 3001 selling object 3001 still loses that
            // line when the object goes.
            if (use.kind == kind && use.vnum == vnum && Removable(use.role) &&
                !(use.kind == file.kind && use.owner == vnum)) {
                removed.push_back(use);
            }
        }
        if (removed.empty()) {
            continue;
        }
        Result<std::string> text = ReadWholeFile(file.path);
        if (!text) {
            return text.error();
        }
        FileChange change;
        change.path = change.newPath = file.path;
        change.name = change.newName = file.name;
        // One file that cannot be written refuses the whole plan.
        if (const std::string why = WhyNotWritable(change); !why.empty()) {
            return Refused(file.name, "removing what names " + std::string(InfoOf(kind).noun) +
                                          " " + std::to_string(vnum) + ": " + why);
        }
        change.before = std::move(text.value());
        std::string after;
        std::size_t at = 0;
        for (const auto& [from, to] : RemovedRanges(change.before, removed)) {
            after.append(change.before, at, from - at);
            at = to;
        }
        after.append(change.before, at, std::string::npos);
        change.after = std::move(after);
        for (const NumberUse& use : removed) {
            // No number takes the old one's place, so the new number is filled with -1.
            change.numbers.push_back({use, -1, DescribeUse(use, file.kind, file.name)});
        }
        plan.files.push_back(std::move(change));
    }
    return plan;
}

std::string ReferenceSummary(WorldKind kind, std::int32_t vnum,
                             const std::vector<NumberUse>& references) {
    int exits = 0, commands = 0, products = 0, rooms = 0, other = 0;
    for (const NumberUse& use : references) {
        switch (use.role) {
        case NumberRole::ExitTo:
            ++exits;
            break;
        case NumberRole::CommandArg:
            ++commands;
            break;
        case NumberRole::ShopProduct:
            ++products;
            break;
        case NumberRole::ShopRoom:
            ++rooms;
            break;
        default:
            ++other;
        }
    }
    std::vector<std::string> parts;
    const auto count = [&](int n, const char* one, const char* many) {
        if (n > 0) {
            parts.push_back(std::to_string(n) + " " + (n == 1 ? one : many));
        }
    };
    count(exits, "exit", "exits");
    count(commands, "zone command", "zone commands");
    count(products, "shop product", "shop products");
    count(rooms, "shop room", "shop rooms");
    count(other, "other place, which stays", "other places, which stay");
    std::string noun = InfoOf(kind).noun;
    // Plain arithmetic on ASCII, so the noun has to begin with a small letter: 'r' gives 'R'.
    noun[0] = static_cast<char>(noun[0] - 'a' + 'A');
    std::string text = noun + " " + std::to_string(vnum) + " is named by ";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    }
    return text;
}

std::string WithoutRecord(WorldKind kind, const std::string& text, std::int32_t vnum) {
    std::vector<NumberUse> records;
    for (const NumberUse& use : ScanNumbers(kind, text)) {
        if (use.role == NumberRole::Record) {
            records.push_back(use);
        }
    }
    const auto self = std::find_if(records.begin(), records.end(),
                                   [&](const NumberUse& use) { return use.vnum == vnum; });
    if (self == records.end()) {
        return text;
    }
    // The use points at the digits; the "#" is the byte before.
    const std::size_t start = self->offset - 1;
    // The record runs to the next one's "#", else to the "$" line, else to the end of the text.
    // The line break before the "$" goes with the record, as what stood before the record has a
    // break of its own.
    std::size_t stop = text.size();
    if (self + 1 != records.end()) {
        stop = (self + 1)->offset - 1;
    } else if (const std::size_t dollar = text.find("\n$", start); dollar != std::string::npos) {
        stop = dollar + 1;
    }
    return text.substr(0, start) + text.substr(stop);
}

} // namespace zw

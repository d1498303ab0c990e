#include "worlds/checks/SaveChecks.h"

#include "worlds/checks/World.h"

#include <filesystem>

namespace zw {

std::vector<std::string> SaveErrors(const std::string& folder, const std::string& bareName,
                                    std::int32_t vnum) {
    namespace fs = std::filesystem;
    std::vector<std::string> errors;
    const std::string extension = fs::path(bareName).extension().string();
    const WorldKindInfo* kind = nullptr;
    for (const WorldKindInfo& info : WorldKinds) {
        if (extension == info.extension) {
            kind = &info;
        }
    }
    if (kind == nullptr) {
        return errors;
    }
    // The world as the checks read it, flat: the file's own folder holds every file of
    // its kind in both layouts.
    const Result<World> world = ReadWorld(folder);
    if (!world) {
        return errors;
    }
    for (const VnumHolder& holder : world.value().holders(kind->kind, vnum)) {
        const WorldFile& file = world.value().files[static_cast<std::size_t>(holder.file)];
        if (fs::path(file.name).filename().string() == bareName) {
            continue;
        }
        errors.push_back(
            std::string(kind->noun) + " " + std::to_string(vnum) + " is also in " + file.name +
            " line " + std::to_string(file.records[static_cast<std::size_t>(holder.record)].line) +
            ": the server would find only one of them [duplicate-vnum]");
    }
    return errors;
}

} // namespace zw

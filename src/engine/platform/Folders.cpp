/*
 * Stores the data and asset folders, and finds packaged files by joining their names to the asset
 * folder. Set has to come before any lookup, since each one builds its path from what was stored
 * there.
 */
#include "engine/platform/Folders.h"

#include <filesystem>

#include "engine/core/ClassWide.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"

namespace engine {
namespace {

ClassWide<std::string> dataPath;
ClassWide<std::string> assetPath;

}  // namespace

const std::string& Folders::data() { return *dataPath; }

const std::string& Folders::assets() { return *assetPath; }

std::string Folders::AssetsBesideProgram() {
    // On Linux this link leads to the running executable, so the result does not depend on the
    // working directory. It throws if the link can't be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

void Folders::Set(std::string dataFolder, std::string assetFolder) {
    dataPath = std::move(dataFolder);
    assetPath = std::move(assetFolder);
}

std::string Assets::Read(std::string_view file) {
    std::optional<std::string> bytes = ReadFile(fmt::format("{}/{}", *assetPath, file));
    if (!bytes) throw Error("The asset \"{}\" is missing from {}", file, *assetPath);
    return std::move(*bytes);
}

bool Assets::Has(std::string_view file) {
    // Taking the error code makes a path that can't be examined answer false instead of throwing.
    std::error_code unreachable;
    return std::filesystem::is_regular_file(fmt::format("{}/{}", *assetPath, file), unreachable);
}

std::optional<std::string> Assets::Text(std::string_view name) {
    return ReadFile(fmt::format("{}/{}.txt", *assetPath, name));
}

}  // namespace engine

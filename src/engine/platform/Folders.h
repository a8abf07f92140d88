#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where the running game keeps and finds its files. The paths have no trailing slash.
class Folders {
public:
    /// The player's persistent data.
    static const std::string& data();
    /// The packaged, read-only assets.
    static const std::string& assets();

    /// The "assets" folder beside the running program.
    static std::string AssetsBesideProgram();
    static void Set(std::string dataFolder, std::string assetFolder);
};

/// The packaged assets, by their paths in the asset folder.
class Assets {
public:
    /// The bytes of a file that has to be there; throws, naming it, when it is not.
    static std::string Read(std::string_view file);
    static bool Has(std::string_view file);
    /// The text resource `name` (the file `name` + ".txt"), or none.
    static std::optional<std::string> Text(std::string_view name);
};

}  // namespace engine

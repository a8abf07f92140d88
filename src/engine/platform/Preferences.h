#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small settings that outlast the process, kept in the data folder. Every change is written at once; if that fails
/// it is logged, and holds until the game ends. A value that is absent, damaged or of the other kind reads as the
/// fallback.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
};

}  // namespace engine

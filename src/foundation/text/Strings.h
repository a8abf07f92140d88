#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class Node;
}

// Its members are in "foundation/text/LanguageKey.h", which the build makes from content/locale.
enum class LanguageKey;

/// Every text that the player sees, in the selected language.
class Strings {
public:
    /// Empty for `NULL_`. Selects English if no language has been selected yet.
    static const std::string& Get(LanguageKey key);
    /// By the key's name in any case. Empty for an empty name; throws for an unknown one.
    static const std::string& Get(std::string_view keyString);
    static bool Exists(std::string_view keyString);

    static const std::optional<std::string>& Language();
    /// Throws unless the language's resource has a text for every key and names no other. The language stays
    /// selected even then, with the texts read so far.
    static void SetLanguage(const std::string& language);

    static void LogWarning(std::string_view msg, engine::Ref<engine::Node> context = {});

private:
    static void Load(const std::string& language);
};

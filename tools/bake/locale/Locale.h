#pragma once

#include <span>
#include <string>
#include <vector>

#include "bake/common/Yaml.h"

namespace bake {

/// Every text key with its English text. The enumeration and the locale resource both come from this one list.
class Locale {
public:
    /// Each file maps keys to texts. Refuses a repeated or ill-formed key, and a text that the game could not read.
    explicit Locale(std::span<const Yaml> files);

    /// The C++ header that declares `LanguageKey`.
    std::string Header() const;
    /// The text resource that `Strings` loads.
    std::string Resource() const;

private:
    struct Entry {
        std::string key;
        std::string text;
    };

    /// In the order of their values, from 1.
    std::vector<Entry> entries;
};

}  // namespace bake

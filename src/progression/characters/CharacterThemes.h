#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "progression/characters/Characters.h"

/// One outfit of a character.
struct CharacterTheme {
    static CharacterTheme Parse(std::string_view text);
    static std::string ToJson(const CharacterTheme& theme);
    /// Reads "r,g,b,a" leniently. Helmet themes use another order.
    static engine::Color StringToColor32(std::string_view text);
    static std::string Color32ToString(engine::Color color);

    int price = 0;
    Characters::UnlockType unlockType = Characters::UnlockType::free;
    engine::Color buttonBgColor = engine::kClear;
    engine::Color buttonIconColor = engine::kClear;
    bool isNewInThisUpdate = false;
    LanguageKey unlockDescription{};
    LanguageKey title{};
    std::string description;
    int uiPriority = 0;  ///< Smaller values are shown first.
};

/// The catalogue of outfits. An outfit's index counts from 1; 0 is the default look, which has no record.
class CharacterThemes {
public:
    static bool LoadFile();
    static bool SaveFile();

    /// Null when the character has no list.
    static const std::vector<CharacterTheme>* TryGetCustomThemesForChar(Characters::CharacterType charType);
    /// Null for the default look, and for an outfit that is not there.
    static const CharacterTheme* GetThemeForCharacter(Characters::CharacterType charType, int index);

    static inline engine::ClassWide<engine::OrderedMap<Characters::CharacterType, std::vector<CharacterTheme>>>
        characterCustomThemes;
};

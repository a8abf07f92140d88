#pragma once

#include "progression/characters/Characters.h"

/// The rules for the badges that a character's button can carry.
class CharacterStickerManager {
public:
    static bool hasCharacterFreeTheme(Characters::CharacterType type);
    static bool hasCharacterNewTheme(Characters::CharacterType type);
    static bool isAnyCharacterWithFreeTheme();
    static bool isCharacterUnlocked(Characters::CharacterType type);
    static bool isThemeUnlockedForCharacter(Characters::CharacterType type, int index);
    static bool hasThemeBeenSeenForCharacter(Characters::CharacterType type, int index);
};

/*
 * Answers badge questions by walking a character's outfits and asking the profile about them; it
 * holds no state.
 */
#include "progression/characters/CharacterStickerManager.h"

#include <algorithm>

#include "foundation/profile/PlayerInfo.h"
#include "progression/characters/CharacterThemes.h"

using CharacterType = Characters::CharacterType;

namespace {

// Counts from 1 because index 0, the default look, has no record and would end the loop at once.
// With two outfits it tests 1 and 2 and stops at the null for 3; a character without a list gives
// false.
template <class Test>
bool AnyOutfit(CharacterType type, Test test) {
    for (int index = 1; const CharacterTheme* outfit = CharacterThemes::GetThemeForCharacter(type, index); ++index) {
        if (test(*outfit, index)) return true;
    }
    return false;
}

}  // namespace

bool CharacterStickerManager::hasCharacterFreeTheme(CharacterType type) {
    return AnyOutfit(type, [type](const CharacterTheme& outfit, int index) {
        // An outfit without a price counts only until it is unlocked, so the badge goes away once
        // it is claimed.
        return outfit.price == 0 && !isThemeUnlockedForCharacter(type, index);
    });
}

bool CharacterStickerManager::hasCharacterNewTheme(CharacterType type) {
    return AnyOutfit(type, [type](const CharacterTheme& outfit, int index) {
        return outfit.isNewInThisUpdate && !hasThemeBeenSeenForCharacter(type, index);
    });
}

bool CharacterStickerManager::isAnyCharacterWithFreeTheme() {
    return std::ranges::any_of(*Characters::characterOrder, hasCharacterFreeTheme);
}

bool CharacterStickerManager::isCharacterUnlocked(CharacterType type) {
    return PlayerInfo::Instance().IsCollectionComplete(type);
}

bool CharacterStickerManager::isThemeUnlockedForCharacter(CharacterType type, int index) {
    return PlayerInfo::Instance().IsThemeUnlockedForCharacter(type, index);
}

bool CharacterStickerManager::hasThemeBeenSeenForCharacter(CharacterType type, int index) {
    return PlayerInfo::Instance().IsThemeSeenForCharacter(type, index);
}

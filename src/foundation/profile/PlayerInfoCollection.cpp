// The characters, outfits and helmets that the player owns.
#include <algorithm>

#include "foundation/profile/PlayerInfo.h"
#include "progression/characters/CharacterThemes.h"

using namespace engine;

namespace {

using CharacterType = Characters::CharacterType;
using ThemeLists = ProfileData::ByCharacter<std::vector<int>>;

/// Lee can't be owned; his symbols count toward another character.
CharacterType SymbolOwner(CharacterType character) {
    // Every symbol count goes through this mapping, so symbols collected for lee land in
    // turtlefok's slot.
    return character == CharacterType::lee ? CharacterType::turtlefok : character;
}

// The character's enum value is its index into the token counts. Callers index with at(), so a
// value beyond the character table throws instead of touching other memory.
std::size_t SymbolSlot(CharacterType character) { return static_cast<std::size_t>(SymbolOwner(character)); }

// A character without an entry reads the same as one with an empty list.
bool Lists(const ThemeLists& lists, CharacterType character, int index) {
    const std::vector<int>* list = lists.Find(character);
    return list && std::ranges::count(*list, index) > 0;
}

// Adds without looking for duplicates, so a caller that wants each index once has to ask Lists
// first, as UnlockTheme does. The empty list has to be set before At can be used for a character's
// first outfit.
void Append(ThemeLists& lists, CharacterType character, int index) {
    if (!lists.Contains(character)) lists.Set(character, {});
    lists.At(character).push_back(index);
}

}  // namespace

// Listeners are told the character whose count changed, not the one passed in: collecting for lee
// raises the event with turtlefok.
void PlayerInfo::CollectSymbol(CharacterType character, int amount) {
    data.collectedCharacterTokens.at(SymbolSlot(character)) += amount;
    unsaved = true;
    OnSymbolCollected.Raise(SymbolOwner(character));
}

// The count stops at zero: taking 5 from 3 leaves 0.
void PlayerInfo::DecreaseSymbol(CharacterType character, int amount) {
    int& symbols = data.collectedCharacterTokens.at(SymbolSlot(character));
    symbols = std::max(symbols - amount, 0);
}

int PlayerInfo::GetCollectedSymbols(CharacterType character) const {
    return data.collectedCharacterTokens.at(SymbolSlot(character));
}

// Lee is turned away first, because GetCollectedSymbols would answer with turtlefok's count and
// could make him look complete. A free character is complete without any symbols.
bool PlayerInfo::IsCollectionComplete(CharacterType character) const {
    if (character == CharacterType::lee) return false;
    const Characters::Model& model = Characters::characterData->At(character);
    return model.unlockType == Characters::UnlockType::free || GetCollectedSymbols(character) >= model.Price;
}

// Symbols stop being useful once the price is reached: at a price of 50, a count of 49 gives true
// and 50 gives false.
bool PlayerInfo::IsSymbolUseful(CharacterType character) const {
    if (character == CharacterType::lee) return false;
    return GetCollectedSymbols(character) < Characters::characterData->At(character).Price;
}

// Only the first call of a trial keeps the selection. A second call before EndCharacterTrial
// changes nothing, otherwise the character on trial would be remembered as the player's own.
void PlayerInfo::BeginCharacterTrial() {
    if (!beforeTrial) beforeTrial = Selection{data.currentCharacter, data.lastSelectedThemes};
}

// Puts back the whole outfit map, so outfit choices made for any character during the trial are
// dropped too. The reset lets the next trial keep a new selection, and makes a second call
// harmless.
void PlayerInfo::EndCharacterTrial() {
    if (!beforeTrial) return;
    data.currentCharacter = beforeTrial->character;
    data.lastSelectedThemes = beforeTrial->themes;
    beforeTrial.reset();
}

// Custom outfits are numbered from 1, and 0 is the default look. With two custom outfits, 1 and 2
// are returned as stored, while 3, a missing entry or a character without custom outfits gives 0.
int PlayerInfo::GetIndexForLastSelectedTheme(CharacterType character) const {
    const int* index = data.lastSelectedThemes.Find(character);
    const std::vector<CharacterTheme>* themes = CharacterThemes::TryGetCustomThemesForChar(character);
    return index && themes && *index > 0 && *index <= std::ssize(*themes) ? *index : 0;
}

// The default look is stored as no entry at all, which GetIndexForLastSelectedTheme reads back as
// 0. That is why the old entry goes first, whatever the new index is.
void PlayerInfo::SetLastSelectedTheme(CharacterType character, int themeIndex) {
    data.lastSelectedThemes.Remove(character);
    if (themeIndex > 0) data.lastSelectedThemes.Set(character, themeIndex);
    unsaved = true;
}

// An outfit that is already listed returns early, so it is neither listed twice nor announced
// again. HasThemeUnlockedForCharactersNum relies on this, since it counts list entries.
void PlayerInfo::UnlockTheme(CharacterType character, int index) {
    if (Lists(data.characterThemesUnlocked, character, index)) return;
    Append(data.characterThemesUnlocked, character, index);
    unsaved = true;
    OnCharacterOutfitUnlocked.Raise(character);
}

// Outfit 0 belongs to everyone and is never looked up in the lists.
bool PlayerInfo::IsThemeUnlockedForCharacter(CharacterType character, int index) const {
    return index == 0 || Lists(data.characterThemesUnlocked, character, index);
}

void PlayerInfo::ThemeSeen(CharacterType character, int index) {
    Append(data.characterThemesSeen, character, index);
    unsaved = true;
}

// Outfit 0 is never reported as seen, even if its index was appended to the list.
bool PlayerInfo::IsThemeSeenForCharacter(CharacterType character, int index) const {
    return index != 0 && Lists(data.characterThemesSeen, character, index);
}

// Adds up unlocked outfits and complete characters, so it is not a number of characters: two
// outfits for one character and three complete characters give 5.
int PlayerInfo::HasThemeUnlockedForCharactersNum() const {
    // Without an outfit entry the result is 0, before complete characters are looked at.
    if (data.characterThemesUnlocked.empty()) return 0;
    int count = 0;
    for (const auto& [character, themes] : data.characterThemesUnlocked) count += static_cast<int>(themes.size());
    for (const auto& [character, model] : *Characters::characterData) count += IsCollectionComplete(character) ? 1 : 0;
    return count;
}

void PlayerInfo::UnlockHelmet(HelmType helmType) {
    data.helmetUnlockStatus.Set(helmType, true);
    unsaved = true;
    OnHelmUnlocked.Raise(helmType);
}

// Changes an existing entry only. A helmet that was never listed stays unlisted.
void PlayerInfo::LockHelm(HelmType helmType) {
    if (bool* unlocked = data.helmetUnlockStatus.Find(helmType)) Store(*unlocked, false);
}

void PlayerInfo::MarkHelmetAsSeen(HelmType helmType) {
    data.hasHelmetBeenSeen.Set(helmType, true);
    unsaved = true;
}

bool PlayerInfo::HasHelmetBeenSeen(HelmType helmType) const {
    const bool* seen = data.hasHelmetBeenSeen.Find(helmType);
    return seen && *seen;
}

void PlayerInfo::UnlockTheme(HelmType helmType, HelmetThemes::ThemeIdentifier identify) {
    data.helmetUserData.SetThemeOwned(helmType, identify);
}

/*
 * Keeps which character and outfit the character screen shows, lists the characters it offers, and
 * guards purchases. InitCharacters fills the list from the catalogue and has to run again for a
 * profile change to show in it. A purchase sets a pending mark, hands over to the purchase handler
 * and ends in one of the two result methods, which clear the mark.
 */
#include "progression/characters/CharacterScreenManager.h"

#include "foundation/profile/PlayerInfo.h"
#include "presentation/stage/UIModelController.h"
#include "progression/characters/CharacterThemes.h"
#include "progression/shop/PurchaseHandler.h"
#include "screens/characters/CharacterScreen.h"
#include "ui/navigator/UIScreenController.h"

using namespace engine;
using CharacterType = Characters::CharacterType;

CharacterScreenManager& CharacterScreenManager::Instance() { return ProcessInstance<CharacterScreenManager>(); }

void CharacterScreenManager::InitCharacters() {
    PlayerInfo& profile = PlayerInfo::Instance();
    characterList.clear();
    for (const CharacterType type : *Characters::characterOrder) {
        if (profile.IsCollectionComplete(type) || profile.isCharacterActive(type)) {
            characterList.emplace_back(type, Characters::characterData->At(type));
        }
    }
}

CharacterType CharacterScreenManager::currenCharacterShown() {
    // The exchange gives false just once, so the player's character is taken on the first call and
    // later choices are kept.
    if (!std::exchange(hasCenteredOnCharacter, true)) shownCharacter = GetCurrenlySelectedCharacter();
    return shownCharacter;
}

CharacterType CharacterScreenManager::GetCurrenlySelectedCharacter() const {
    return PlayerInfo::Instance().currentCharacter();
}

int CharacterScreenManager::GetLastSelectedThemeForCharacterType(CharacterType charType) const {
    const int index = PlayerInfo::Instance().GetIndexForLastSelectedTheme(charType);
    // A remembered outfit that the catalogue lacks falls back to the default look: index 3 with
    // two outfits gives 0.
    return CharacterThemes::GetThemeForCharacter(charType, index) ? index : 0;
}

void CharacterScreenManager::SelectCharacter(CharacterType charType, int themeIndex) {
    UIModelController::Instance()->SelectCharacterForPlay(charType, themeIndex);
    CharacterScreen::forceCenterOnCurrentlySelectedCharacter = true;
    onCharacterSelected.Raise();
}

void CharacterScreenManager::PurchaseCharacter(CharacterPurchaseInitiator initiator, CharacterType characterType,
                                               int themeIndex) {
    if (purchase) return;
    // Marked before the handler is called, so a result that arrives within that call is not
    // dropped.
    purchase = initiator;
    PurchaseHandler::Instance().PurchaseCharacter(characterType, themeIndex);
}

void CharacterScreenManager::CharacterPurchaseSuccessful(CharacterType purchasedCharacter, int themeIndex) {
    // Takes and clears the mark in one step, so a second report of the same purchase does nothing.
    if (!std::exchange(purchase, std::nullopt)) return;
    OnCharacterUnlocked(purchasedCharacter, themeIndex);
    if (UIScreenController::isInstanced()) {
        UIScreenController::Instance()->ShowUnlockAnimationForCharacter(purchasedCharacter, themeIndex);
    }
    // Comes last so that a selection made by the unlock is saved too.
    PlayerInfo::Instance().SaveIfDirty();
}

void CharacterScreenManager::CharacterPurchaseFailure() { purchase.reset(); }

void CharacterScreenManager::OnCharacterUnlocked(CharacterType character, int version) {
    if (onCharacterUnlocked.empty()) return;
    SelectCharacter(character, version);
    onCharacterUnlocked.Raise(character, version);
}

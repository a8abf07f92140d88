/*
 * Decides which of four looks the button wears for the character and outfit on show, and passes
 * taps on to the CharacterScreenManager. ReloadButton copies the shown pair and its unlock terms
 * into fields, tests ownership, and hands over to one UpdateUIFor method, which switches the look
 * through SetButtonState before it fills in labels and colours. OnClick then relies on the state
 * and the pair that were stored, so the button has to be reloaded when the selection or the
 * profile changes.
 */
#include "screens/characters/CharacterScreenSelectButton.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Type.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/profile/PlayerInfo.h"
#include "foundation/text/LanguageKey.h"
#include "foundation/text/Strings.h"
#include "progression/characters/CharacterScreenManager.h"
#include "progression/characters/CharacterThemes.h"
#include "screens/shop/SelectButtonStyle.h"

using namespace engine;
using UnlockType = Characters::UnlockType;

ENGINE_COMPONENT(CharacterScreenSelectButton);

void CharacterScreenSelectButton::Describe(Type<CharacterScreenSelectButton>& type) {
    using Self = CharacterScreenSelectButton;
    type.Field("buy", &Self::buy)
        .Field("select", &Self::select)
        .Field("lockedTheme", &Self::lockedTheme)
        .Field("lockedSymbol", &Self::lockedSymbol)
        .Field("selectedLabel", &Self::selectedLabel)
        .Field("buyPriceLabel", &Self::buyPriceLabel)
        .Field("buyKeySprite", &Self::buyKeySprite)
        .Field("buyCoinSprite", &Self::buyCoinSprite)
        .Field("lockedThemeCoin", &Self::lockedThemeCoin)
        .Field("lockedThemeKey", &Self::lockedThemeKey)
        .Field("lockedThemeAmount", &Self::lockedThemeAmount)
        .Field("lockedThemeFeedback", &Self::lockedThemeFeedback)
        .Field("lockedSymbolToken", &Self::lockedSymbolToken)
        .Field("lockedSymbolProgress", &Self::lockedSymbolProgress)
        .Message("OnClick", &Self::OnClick);
}

void CharacterScreenSelectButton::InitButton() {
    // Has to be set before the call below, because ReloadButton returns at once while it is false.
    _hasInited = true;
    ReloadButton();
}

void CharacterScreenSelectButton::ReloadButton() {
    if (!_hasInited) return;
    const Characters::CharacterType shown = CharacterScreenManager::Instance().currenCharacterShown();
    // These copies are what the update methods and OnClick use, so a tap acts on the pair that the
    // button was last drawn for.
    currentlyShownModelType = shown;
    currentlyShownThemeIndex = CharacterScreenManager::Instance().currentCThemeShownIndex();
    const Characters::Model& character = Characters::characterData->At(shown);
    const CharacterTheme* outfit = CharacterThemes::GetThemeForCharacter(shown, currentlyShownThemeIndex);
    // With no outfit for this index the character's own terms apply. Otherwise the outfit's terms
    // replace them both, so type and price come from the same source.
    unlockType = outfit ? outfit->unlockType : character.unlockType;
    unlockPrice = outfit ? outfit->price : character.Price;

    const PlayerInfo& player = PlayerInfo::Instance();
    const bool isCharacterOwned = player.IsCollectionComplete(shown);
    // Without an outfit there is nothing more to own, so the character alone decides.
    const bool isThemeOwned = !outfit || player.IsThemeUnlockedForCharacter(shown, currentlyShownThemeIndex);
    // The order of these tests matters. Whatever is free or fully owned can be selected. After
    // that, an outfit on a character not yet owned is locked, whatever its currency, so this has
    // to be ruled out before the symbol and buy looks. A character priced in coins and not owned,
    // shown without an outfit, falls through to the buy look.
    if (unlockType == UnlockType::free || (isCharacterOwned && isThemeOwned)) return UpdateUIForSelectState();
    if (!isCharacterOwned && outfit) return UpdateUIForLockedThemeState(*outfit);
    if (unlockType == UnlockType::symbols) return UpdateUIForLockedSymbolState(character);
    UpdateUIForBuyState();
}

void CharacterScreenSelectButton::SetButtonState(ButtonStates state) {
    // Stored before the look changes, since OnClick chooses between buying and selecting by this
    // field alone.
    _activeState = state;
    const auto show = [this](Ref<Node> look) { ShowOnly(look, {buy, select, lockedTheme, lockedSymbol}); };
    switch (state) {
        case ButtonStates::buy: return show(buy);
        case ButtonStates::select: return show(select);
        case ButtonStates::lockedTheme: return show(lockedTheme);
        case ButtonStates::lockedSymbol: return show(lockedSymbol);
        // Reached by unselect, which has no node of its own: the error is logged and the four
        // nodes stay as they were.
        default: return Log::Error("No handler for button state: {}", NameOf(state));
    }
}

void CharacterScreenSelectButton::OnClick() {
    // Only the buy look starts a purchase. A tap in another state goes to SelectCharacter with the
    // stored pair.
    if (_activeState == ButtonStates::buy) return PurchaseCharacter();
    CharacterScreenManager::Instance().SelectCharacter(currentlyShownModelType, currentlyShownThemeIndex);
}

void CharacterScreenSelectButton::PurchaseCharacter() {
    CharacterScreenManager::Instance().PurchaseCharacter(
        CharacterScreenManager::CharacterPurchaseInitiator::characterScreen, currentlyShownModelType,
        currentlyShownThemeIndex);
}

void CharacterScreenSelectButton::UpdateUIForSelectState() {
    const PlayerInfo& player = PlayerInfo::Instance();
    // Both halves have to match: the current character in a different outfit still gets the green
    // button and the select caption.
    const bool isChosen =
        currentlyShownModelType == player.currentCharacter() && currentlyShownThemeIndex == player.currentThemeIndex();
    SetButtonState(ButtonStates::select);
    isChosen ? SetUIToBlueState() : SetUIToGreenState();
    selectedLabel->setText(Strings::Get(isChosen ? LanguageKey::UICHARACTER_SELECT_BUTTON_SELECTED
                                                 : LanguageKey::UICHARACTER_SELECT_BUTTON_SELECT));
}

void CharacterScreenSelectButton::UpdateUIForLockedThemeState(const CharacterTheme& outfit) {
    SetButtonState(ButtonStates::lockedTheme);
    SetUIToGrayState();
    lockedThemeAmount->setText(std::to_string(unlockPrice));
    // At most one of the two icons is on, and neither is when the outfit is unlocked by something
    // other than coins or keys.
    lockedThemeCoin->SetEnabled(unlockType == UnlockType::coins);
    lockedThemeKey->SetEnabled(unlockType == UnlockType::keys);
    const std::string& hint = Strings::Get(outfit.unlockDescription);
    if (!hint.empty()) lockedThemeFeedback->setText(ToUpper(hint));
}

void CharacterScreenSelectButton::UpdateUIForLockedSymbolState(const Characters::Model& character) {
    SetButtonState(ButtonStates::lockedSymbol);
    SetUIToGrayState();
    const int collected = PlayerInfo::Instance().GetCollectedSymbols(currentlyShownModelType);
    // Here unlockPrice counts symbols and not money: 12 collected out of 50 reads 12/50.
    lockedSymbolProgress->setText(fmt::format("{}/{}", collected, unlockPrice));
    lockedSymbolToken->spriteName = character.symbolSprite2dName;
}

void CharacterScreenSelectButton::UpdateUIForBuyState() {
    SetButtonState(ButtonStates::buy);
    SetUIToGreenState();
    buyPriceLabel->setText(std::to_string(unlockPrice));
    // Switches the whole node, with whatever hangs beneath it, where the locked outfit look
    // switches just the sprite.
    buyCoinSprite->node().SetActive(unlockType == UnlockType::coins);
    buyKeySprite->node().SetActive(unlockType == UnlockType::keys);
}

void CharacterScreenSelectButton::SetUIToGreenState() { Paint(node(), SelectButtonStyle::Green); }

void CharacterScreenSelectButton::SetUIToBlueState() { Paint(node(), SelectButtonStyle::Blue); }

void CharacterScreenSelectButton::SetUIToGrayState() { Paint(node(), SelectButtonStyle::Gray); }

#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "progression/characters/Characters.h"

struct CharacterTheme;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// Selects or buys the character and outfit on show, or says why they are locked.
class CharacterScreenSelectButton final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(ButtonStates, buy, select, lockedTheme, lockedSymbol, unselect)

    static void Describe(engine::Type<CharacterScreenSelectButton>& type);

    void InitButton();
    /// Works the look out afresh from the screen's state and the profile.
    void ReloadButton();
    void SetButtonState(ButtonStates state);
    /// What comes of it reaches the screen through the `CharacterScreenManager`.
    void OnClick();

private:
    void PurchaseCharacter();
    void UpdateUIForSelectState();
    void UpdateUIForLockedThemeState(const CharacterTheme& outfit);
    void UpdateUIForLockedSymbolState(const Characters::Model& character);
    void UpdateUIForBuyState();
    void SetUIToGreenState();
    void SetUIToBlueState();
    void SetUIToGrayState();

    engine::Ref<engine::Node> buy, select, lockedTheme, lockedSymbol;
    engine::Ref<engine::Label> selectedLabel;
    engine::Ref<engine::Label> buyPriceLabel;
    engine::Ref<engine::Sprite> buyKeySprite, buyCoinSprite;
    engine::Ref<engine::Sprite> lockedThemeCoin, lockedThemeKey;
    engine::Ref<engine::Label> lockedThemeAmount, lockedThemeFeedback;
    engine::Ref<engine::Sprite> lockedSymbolToken;
    engine::Ref<engine::Label> lockedSymbolProgress;

    ButtonStates _activeState = ButtonStates::buy;
    bool _hasInited = false;
    Characters::CharacterType currentlyShownModelType{};
    int currentlyShownThemeIndex = 0;
    /// The outfit's when one is shown, and otherwise the character's.
    Characters::UnlockType unlockType{};
    int unlockPrice = 0;
};

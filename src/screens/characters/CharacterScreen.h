#pragma once

#include <memory>
#include <vector>

#include "engine/core/ClassWide.h"
#include "progression/characters/Characters.h"
#include "screens/shop/Carousel.h"
#include "ui/navigator/UIBaseScreen.h"

class CharacterScreenSelectButton;
class UICharacterThemeShifter;

namespace engine {
class AudioClip;
class Label;
}  // namespace engine

/// Where characters and outfits are tried on, chosen and bought. The carousel's selected character stands large on the
/// stage. It also holds the upgrades list, and a gift panel that offers one run with a borrowed character.
class CharacterScreen final : public UIBaseScreen {
public:
    using CharacterType = Characters::CharacterType;

    static void Describe(engine::Type<CharacterScreen>& type);
    /// Empty until the screen has first been opened.
    static engine::Ref<CharacterScreen> Instance() { return *instance; }

    void Init() override;
    void Show() override;
    void Hide() override;

    /// These go round the first three characters, and leave the strip where it is.
    void OnLeftArrow() { StepSelection(-1); }
    void OnRightArrow() { StepSelection(1); }
    void GiftBtnOnClick();
    void GetBtnOnClick();
    void CloseBtnOnClick();
    void CloseUpgrader();

    engine::Ref<engine::Node> UpgradeUI;

    /// A character was chosen, and the next `Show` has yet to centre on it.
    static inline engine::ClassWide<bool> forceCenterOnCurrentlySelectedCharacter;
    /// Spares the next `Show` its centring.
    static inline engine::ClassWide<bool> forceCenterOnEventCharacter;
    /// Has the carousel built anew at its next refresh.
    static inline engine::ClassWide<bool> forceRefreshOnCharacterScreen;
    /// Something was unlocked, and is to be confirmed when the models are next on show.
    static inline engine::ClassWide<bool> queueRefreshCharacter;

private:
    void Created() override;
    void Step() override;

    void InitializeSelectButton();
    void ReturnToPlayersCharacter();
    void FollowSelection();
    void HideModelsWhileCovered();
    void ConfirmUnlock();

    void OnSlotTapped();
    void ScrollClicked(engine::Ref<engine::Node> cur);
    void StepSelection(int step);
    engine::Routine RefreshUpgradesNextFrame();

    void ChangeCurrentCharacterShow(CharacterType charType, int index);
    void DisplayCharacter3dModel(CharacterType charType, int themeIndex);
    void ThemeButtonClicked(int index);
    void OnCharacterUnlocked(CharacterType charType, int version);
    void UpdateSelectedCharacter();
    void UpdateUIElements();
    void RefreshCharacterScreen();

    // The carousel.
    void InitScrollWithCharacterModels();
    void AddCharacterModel(CharacterType charType);
    void ScaleScrollModels();
    int SlotOf(CharacterType charType) const;
    void CenterScrollOnCharacterType(CharacterType charType);
    void RefreshCharacterModelInScrollList(CharacterType ctype, int themeIndex);
    void RefreshCharacterList();
    bool DetectChangeInCharacterList();
    void ClearArraysAndDestroyCachedObjects();
    static void ChangePositionOnYAxis(engine::Node& object, double newYPosition);

    static inline engine::ClassWide<engine::Ref<CharacterScreen>> instance;

    engine::Ref<engine::Node> characterAnchor;
    engine::Ref<engine::Grid> characterGrid;
    /// Goes along with the carousel, in front of its models; `slotMarker` is in it.
    engine::Ref<engine::Node> overlayParent;
    engine::Ref<engine::Node> slotMarker;
    engine::Ref<engine::Panel> scrollPanel;
    engine::Ref<engine::Node> dummyObject;
    std::shared_ptr<engine::AudioClip> selectSound;
    engine::Ref<UICharacterThemeShifter> characterThemeShifter;
    engine::Ref<engine::Node> selectButtonTemplate;
    engine::Ref<engine::Node> centerAnchor;
    engine::Ref<engine::Node> GiftPanel;
    engine::Ref<engine::Label> nameLabel;

    Carousel carousel;
    /// Both in slot order.
    std::vector<CharacterType> _characterList;
    std::vector<engine::Ref<engine::Node>> characterModels;
    engine::Ref<CharacterScreenSelectButton> _characterSelectButton;
    bool _charactersEnabled = false;
    bool _hasInited = false;
    bool _hasShownModel = false;
};

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "progression/characters/Characters.h"
#include "progression/helmets/HelmAbility.h"
#include "progression/helmets/Helmets.h"

namespace engine {
class AnimationClip;
}
class CharacterModel;

/// The stage on which the menus and celebrations pose a character.
class UIModelController final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(ModelScreen, Character, GameOver, TutorialPopup, Popup, Helms, CelebrationCharacterUnlock,
                       CelebrationHelmUnlock, CelebrationHighScore, DuelResultPopup, CelebrationTopRun)
    using CharacterType = Characters::CharacterType;

    static void Describe(engine::Type<UIModelController>& type);
    static engine::Ref<UIModelController> Instance();

    /// For the character screen. A model that is already there is dressed anew where it stands.
    void ShowMenuCharacterModel(CharacterType charType, int themeIndex);
    /// For the helmet screen: first the player's character, then each helmet under it.
    void ActivateHelmetModel();
    void ShowHelmetMenuModel(Helmets::HelmType currentHelmShown, bool updateAnimation, HelmAbility helmAbility);
    /// The game-over screen has no model, so this only clears the menus'.
    void ActivateGameOverModel();

    /// These two leave the menu's model in place, and give the new one.
    engine::Ref<engine::Node> ShowCharacterInCelebration(CharacterType charType, int themeIndex, ModelScreen screen);
    engine::Ref<engine::Node> ActivateCelebrationHelmWithStripes(Helmets::HelmType helmType, ModelScreen screen);
    void DeactivateCelebrationPopupModels();

    void ClearModels();
    void ClearTutorialPopup();

    /// These store the player's choice in the profile.
    void SelectCharacterForPlay(CharacterType characterType, int themeIndex);
    void SelectThemeForCurrentCharacterModel(int themeIndex);
    void SelectCurrentHelmShown(Helmets::HelmType currentlyShownHelm);

    CharacterType currentCharacterModelShown() const { return shownCharacter; }
    int currentCThemeShownIndex() const { return shownTheme; }
    Helmets::HelmType currentHelmetShown() const { return shownHelmet; }

    engine::Event<> OnChangedCurrentlyShownCharacter;
    engine::Event<> OnChangedCurrentlyShownHelmet;

    engine::Ref<engine::Node> CharacterAnchor;
    engine::Ref<engine::Node> GameOverAnchor;
    engine::Ref<engine::Node> CelebrationPopupAnchor;
    /// Holds the models of celebrations and popups.
    engine::Ref<engine::Node> TutorialPopupAnchor;
    engine::Ref<engine::Node> PauseScreenAnchor;
    engine::Ref<engine::Node> ModelTemplate;

private:
    void ChangeShownModel(CharacterType charType, int themeIndex);
    engine::Ref<engine::Node> ActivateModel(CharacterType character, int themeIndex, ModelScreen screen,
                                            bool inCelebration = false);
    void Perform(CharacterModel& model, ModelScreen screen);
    engine::Routine AnimateUnlockBackground(engine::Ref<engine::Node> model);
    engine::Routine AnimateRunningCharacterForBragCelebration(engine::Ref<CharacterModel> model);

    std::vector<std::shared_ptr<engine::AnimationClip>> highScoreClips;

    engine::Ref<CharacterModel> _cachedActiveModel;
    CharacterType shownCharacter{};
    int shownTheme = 0;
    Helmets::HelmType shownHelmet{};
    Helmets::HelmType currentCelebrateHelmType{};
    /// The latest celebration's model has no helmet under it.
    bool _isCelebrationCharacterScreen = false;
};

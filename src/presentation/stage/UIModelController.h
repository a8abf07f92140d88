#pragma once

#include "engine/scene/Component.h"
#include "progression/characters/Characters.h"

/// The stage on which the menus pose characters and helmets.
// TODO: only the choice of character is here; the stage itself, re-dressing the runner and the change event are not.
class UIModelController final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(ModelScreen, Character, GameOver, TutorialPopup, Popup, Helms, CelebrationCharacterUnlock,
                       CelebrationHelmUnlock, CelebrationHighScore, DuelResultPopup, CelebrationTopRun)

    static engine::Ref<UIModelController> Instance();

    void SelectCharacterForPlay(Characters::CharacterType characterType, int themeIndex);

    engine::Ref<engine::Node> CharacterAnchor;
    engine::Ref<engine::Node> GameOverAnchor;
    engine::Ref<engine::Node> CelebrationPopupAnchor;
    engine::Ref<engine::Node> PauseScreenAnchor;
};

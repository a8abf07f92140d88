#pragma once

#include <memory>
#include <optional>

#include "progression/characters/Characters.h"
#include "ui/navigator/UIBaseScreen.h"

class UIModelController;

namespace engine {
class AnimationClip;
}

/// A popup with a character beside its words. The figure lives on the model stage until the popup is deactivated, and
/// a `ModelSpot` in the popup says where it is seen.
class CharacterPopup : public UIBaseScreen {
public:
    void Init() override;

protected:
    /// A clip to play in place of the idles, and the turn that suits it.
    struct Pose {
        std::shared_ptr<engine::AnimationClip> clip;
        engine::Vec3 rotationOffset = engine::kZero;
    };

    static constexpr double kUsualScale = 19;

    /// Replaces whoever stands there, in the character's default look.
    void SetCharacter(Characters::CharacterType character, std::optional<engine::Vec2> offsetFromAnchor = {},
                      double scale = kUsualScale, const std::optional<Pose>& pose = {});

    void Disabled() override;

private:
    engine::Ref<UIModelController> uimodelController;
};

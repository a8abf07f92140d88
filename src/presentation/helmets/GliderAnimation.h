#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "progression/helmets/HelmAbility.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
}  // namespace engine
class HelmetModelPreviewFactory;

/// Spreads a glider helmet's wings in the air and folds them at the landing.
class GliderAnimation final : public engine::Component {
public:
    static void Describe(engine::Type<GliderAnimation>& type);

    /// Follows the runner, or a menu's preview.
    void AddEvents();
    void AddEvents(HelmetModelPreviewFactory& factory);
    void RemoveEventHandling();

private:
    void Created() override;

    void HandleOnHangtime();
    void HandleOnSwitchToHelmet(engine::Ref<engine::Node>, const std::vector<HelmAbility>&) { HandleOnHangtime(); }
    void HandleOnLanding(engine::Ref<engine::Node>) { HandleOnClose(); }
    void HandleOnClose();
    void HandleOnOpenMenu() { PlayFromStart(*_openClip); }
    void HandleOnCloseMenu();
    void PlayFromStart(const engine::AnimationClip& clip);

    std::shared_ptr<engine::AnimationClip> _openClip;
    std::shared_ptr<engine::AnimationClip> _closeClip;

    engine::Ref<engine::ClipPlayer> _animation;
    bool _open = false;
};

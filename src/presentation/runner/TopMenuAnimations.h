#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AnimationClip;
class ClipPlayer;
}  // namespace engine

/// The little scenes of the front menu: each is a clip of the runner and one of a prop beside him, played together.
class TopMenuAnimations final : public engine::Component {
public:
    static void Describe(engine::Type<TopMenuAnimations>& type);

    void StartPlayIdleRummagesAnimation();
    /// The scene is cut short at the next frame.
    void StopPlayIdleRummagesAnimation() { isPlay = false; }

    /// The prop's player, by default the first at or under this node; and the runner's.
    engine::Ref<engine::ClipPlayer> Target;
    engine::Ref<engine::ClipPlayer> Self;

private:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    void Started() override;
    void Step() override { animationRoutine.Step(); }

    engine::Routine Play();
    void Clear();
    int pairCount() const { return static_cast<int>(std::min(idelRummages.size(), targetIdle.size())); }

    std::vector<Clip> idelRummages;
    std::vector<Clip> targetIdle;

    engine::Routine animationRoutine;
    bool isPlay = false;
};

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace engine {
class AnimationClip;
class ParticleSystem;
class Renderer;
}  // namespace engine

/// The jets inside a helmet model, which fire at each jump once the helmet's ability has initialised them.
class helmetThruster final : public engine::Component {
public:
    ENGINE_MEMBER_ENUM(JumpStyle, Super, Double)

    static void Describe(engine::Type<helmetThruster>& type);

    void Initialize();
    void PlayDoubleJumpThruster();
    JumpStyle jumpStyle() const { return _jumpStyle; }

private:
    void Destroyed() override;

    void ShowFlames(bool shown);
    void PoseFlames(double t);
    void PuffSmoke();

    /// Each flame has a clip player of its own.
    std::vector<engine::Ref<engine::Renderer>> _renderes;
    std::shared_ptr<engine::AnimationClip> _clip;
    engine::Ref<engine::ParticleSystem> _particles;
    double thrusterPlayTime = 0;
    JumpStyle _jumpStyle = JumpStyle::Super;
};

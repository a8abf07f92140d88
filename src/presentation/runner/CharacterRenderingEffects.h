#pragma once

#include <initializer_list>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine
class CharacterModel;
class ParticleFollow;

/// The runner's particles: the exhaust of the jetpack and the pogo stick, the puffs under his feet, and the snow or
/// stars that travel with him.
class CharacterRenderingEffects final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterRenderingEffects>& type);

    void Initialize(const CharacterModel& characterModel);

    /// Switched off, an exhaust drifts away for a moment before it goes.
    void SetRightAndLeftParticlesActive(bool active);
    void SetSpringJumpParticlesActive(bool active);
    /// For clips' events. Shows nothing while a helmet is on.
    void PlayDoubleJumpThruster();

    engine::Ref<engine::Node> FlypackParticles() const { return flypackParticles; }
    engine::Ref<engine::Node> SpringJumpParticles() const { return springJumpParticles; }

private:
    void Created() override;
    void Step() override;

    void SetupDoubleJumpThrusters(engine::Ref<engine::Node> leftFoot, engine::Ref<engine::Node> rightFoot);
    void SetupSnow();
    void ActivateSnow();
    void DeactivateSnow();
    void SetExhaust(bool active, engine::Ref<engine::Node> exhaust, engine::Vec3 drift,
                    std::initializer_list<engine::Ref<ParticleFollow>> clouds);

    engine::Ref<engine::Node> flypackParticles;
    engine::Ref<ParticleFollow> flypackParticleCloudL;
    engine::Ref<ParticleFollow> flypackParticleCloudR;
    engine::Ref<engine::Node> springJumpParticles;
    engine::Ref<ParticleFollow> springJumpParticleCloud;
    /// Each has a clip player with the clip "POOF".
    engine::Ref<engine::Renderer> leftJumpThruster;
    engine::Ref<engine::Renderer> rightJumpThruster;
    double thrusterPlayTime = 0.2;
    bool _showSnow = false;
    engine::Ref<engine::ParticleSystem> _snow;
    engine::Ref<engine::ParticleSystem> _snowLow;
    /// How far ahead of the runner the snow falls.
    double _zOffset = 0;
    bool _showStars = false;
    engine::Ref<engine::Node> _stars;

    engine::Ref<engine::ParticleSystem> _currentSnow;
    double _originalEmissionRate = 0;
    bool _snowActive = false;
    engine::Vec3 _snowOriginalPosition = engine::kZero;
    engine::Vec3 _starsOriginalPosition = engine::kZero;
};

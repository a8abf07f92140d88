#pragma once

#include "engine/scene/Component.h"

class Game;

namespace engine {
class ParticleSystem;
}

/// Sends the particles of its node straight along the track, at a multiple of the run's speed.
class SetParticleZVelo final : public engine::Component {
public:
    static void Describe(engine::Type<SetParticleZVelo>& type);

    double _speedMultiplier = 1;

private:
    void Created() override;
    void Step() override;

    engine::Ref<Game> _game;
    engine::Ref<engine::ParticleSystem> _particleSystem;
};

/// Marks falling snow; it has no behaviour.
class SnowEffect final : public engine::Component {
public:
    engine::Vec3 direction = -engine::kUp;
};

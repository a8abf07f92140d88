/*
 * Matches particle start speed to the run: each step takes the game's current speed times the
 * multiplier, so 100 at 1.5 gives 150. It also resets the node's rotation, undoing a turn taken
 * from a parent.
 */
#include "world/effects/Weather.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "run/game/Game.h"

using namespace engine;

ENGINE_COMPONENT(SetParticleZVelo);
ENGINE_COMPONENT(SnowEffect);

void SetParticleZVelo::Describe(Type<SetParticleZVelo>& type) {
    type.Field("_speedMultiplier", &SetParticleZVelo::_speedMultiplier);
}

void SetParticleZVelo::Created() {
    _particleSystem = node().Get<ParticleSystem>();
    _game = Game::Instance();
}

void SetParticleZVelo::Step() {
    node().setRotation(kNoRotation);
    _particleSystem->startSpeed = Vec2{_game->currentSpeed * _speedMultiplier};
}

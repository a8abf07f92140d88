#include "run/game/Revive.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "presentation/sound/SoundManager.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "world/track/Track.h"

using namespace engine;

namespace {

constexpr double kJumpHeight = 15;
constexpr double kJumpHeightFromWater = 30;

}  // namespace

ENGINE_COMPONENT(Revive);

void Revive::Describe(Type<Revive>& type) {
    type.Field("WaitForParticlesDelay", &Revive::WaitForParticlesDelay)
        .Field("RemoveObstaclesDistance", &Revive::RemoveObstaclesDistance)
        .Field("reviveParticle", &Revive::reviveParticle)
        .Message("SendRevive", &Revive::SendRevive)
        .Message("SendSkipRevive", &Revive::SendSkipRevive);
}

Ref<Revive> Revive::Instance() { return SceneInstance<Revive>(); }

void Revive::SendSkipRevive() { StartRoutine(Game::Instance()->SkipRevive()); }

Routine Revive::ReviveNow() {
    const Ref<Game> game = Game::Instance();
    reviveParticle->node().SetActive(true);
    reviveParticle->Play();
    SoundManager::Instance()->PlayLoop(LoopType::revive);
    co_await Seconds{WaitForParticlesDelay};

    game->track->LayEmptyPieces(game->character->z, RemoveObstaclesDistance * game->NormalizedGameSpeed());
    OnRevive.Raise();
    game->Revive();
    OnSwitchToRunning.Raise();

    // Before his first step, which on the ground would trade the jump's clip for the run's.
    const bool inWater = game->HitType() == Character::CriticalHitType::FallIntoWater;
    game->character->Launch(inWater ? kJumpHeightFromWater : kJumpHeight);
    game->ForgetHit();
    co_await NextFrame{};
    reviveParticle->node().SetActive(false);
}

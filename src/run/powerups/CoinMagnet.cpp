/*
 * Runs the coin magnet and draws coins to the runner. While RunEffect lasts, the magnet's mesh and
 * collider are on, and each coin that enters the collider at the runner's height gets a Pull
 * routine of its own. Those routines are separate from the effect, so a coin already on its way
 * arrives even if the magnet ends first.
 */
#include "run/powerups/CoinMagnet.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"
#include "foundation/motion/myTween.h"
#include "presentation/model/CharacterModel.h"
#include "presentation/sound/SoundManager.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/powerups/CoinPull.h"
#include "run/relays/OnTriggerObject.h"
#include "run/stats/GameStats.h"
#include "world/pickups/Coin.h"
#include "world/pickups/PickupParticles.h"

using namespace engine;

ENGINE_COMPONENT(CoinMagnet);

void CoinMagnet::Describe(Type<CoinMagnet>& type) {
    type.Field("pullSpeed", &CoinMagnet::pullSpeed).Field("powerDownSound", &CoinMagnet::powerDownSound);
}

Ref<CoinMagnet> CoinMagnet::Instance() { return SceneInstance<CoinMagnet>(); }

void CoinMagnet::Created() {
    character = Character::Instance();
    character->coinMagnetCollider->OnEnter.Subscribe(this, &CoinMagnet::CoinTriggerHit);
    Switch(false);
}

Routine CoinMagnet::RunEffect() {
    const Ref<Node> coinFlash = character->CharacterPickupParticleSystem->CoinEFX;
    // Must precede the loop, since lasts reads the timer that this creates.
    StartTimer(PropType::coinmagnet);
    SoundManager::Instance()->PlayLoop(LoopType::magnet);
    character->RecoverFromStumble();
    Switch(true);

    while (lasts()) {
        coinFlash->setPosition(MagnetPosition());
        co_await NextFrame{};
    }

    Switch(false);
    // The loop moved the shared flash to the magnet, so it goes back to its usual offset here.
    coinFlash->setLocalPosition(PickupParticles::coinEfxOffset);
    SoundManager::Instance()->StopLoop(LoopType::magnet);
    PlayIfTimeRanOut(powerDownSound);
}

void CoinMagnet::Switch(bool on) {
    isActive = on;
    character->characterModel->meshCoinMagnet->SetEnabled(on);
    character->coinMagnetCollider->collider().SetEnabled(on);
}

Vec3 CoinMagnet::MagnetPosition() const { return character->characterModel->meshCoinMagnet->node().position(); }

void CoinMagnet::CoinTriggerHit(Collider& collider) {
    const Ref<Coin> coin = collider.node().Get<Coin>();
    if (coin && character->IsInHeightBandOf(coin->node().position().y)) StartRoutine(Pull(CoinPull{*coin}));
}

Routine CoinMagnet::Pull(CoinPull pull) {
    const double speed = pullSpeed * Game::Instance()->NormalizedGameSpeed();
    // Fixed at the start from the distance to the runner: 30 units at a speed of 150 take 0.2
    // seconds. The target is read anew at each tick, so the coin follows him.
    const double duration = pull.DistanceTo(character->node().position()) / speed;
    co_await myTween::To(duration, [this, pull](double t) { pull.MoveToward(MagnetPosition(), t); });

    GameStats& stats = GameStats::Instance();
    // Only a coin whose Deliver returns true adds to the magnet's count.
    if (pull.Deliver()) stats.setCoinsCoinMagnet(stats.coinsCoinMagnet() + 1);
}

/*
 * Switches a trigger collider on the runner and fetches what enters it. `Activate` and
 * `Deactivate` change `longMagnetSuction`, whose change event enables or disables the collider; a
 * hit then starts a `CoinPull` flight for a coin, or hands another pickup over directly.
 */
#include "run/powerups/LongMagnet.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "foundation/motion/myTween.h"
#include "run/character/Character.h"
#include "run/game/Game.h"
#include "run/powerups/CoinPull.h"
#include "run/powerups/Helmet.h"
#include "run/powerups/SuperShoes.h"
#include "run/relays/OnTriggerObject.h"
#include "world/pickups/Coin.h"

using namespace engine;

ENGINE_COMPONENT(LongMagnet);

void LongMagnet::Describe(Type<LongMagnet>& type) { type.Field("pullSpeed", &LongMagnet::pullSpeed); }

void LongMagnet::Started() {
    character = Character::Instance();
    character->coinMagnetLongCollider->OnEnter.Subscribe(this, &LongMagnet::CoinHit);
    Game::Instance()->IsInGame.OnChange.Subscribe(this, &LongMagnet::HandleIsInGame);
    longMagnetSuction.OnChange.Subscribe(this, &LongMagnet::SwitchSuction);
    // Sets the collider's first state by hand instead of waiting for a change of the switch.
    SwitchSuction(false);
}

bool LongMagnet::ShouldBeActive() const {
    const Helmet& helmet = *character->helmet;
    // Being equipped is not enough: a glider helmet that is not in use leaves the magnet free to
    // go off.
    const bool glides = helmet.isActive && helmet.GetCurrentEquippedHelmet() == Helmets::HelmType::gliderhelm;
    return glides || character->superShoes->isActive;
}

void LongMagnet::DeactivateUnlessNeeded() {
    if (!ShouldBeActive()) Deactivate();
}

void LongMagnet::HandleIsInGame(bool inGame) {
    // A new run starts with the switch empty, whatever the last one left in it.
    if (inGame) longMagnetSuction.Clear();
}

void LongMagnet::SwitchSuction(bool on) { character->coinMagnetLongCollider->collider().SetEnabled(on); }

void LongMagnet::CoinHit(Collider& collider) {
    if (Game::Instance()->IsInFlypackMode()) return;
    if (const Ref<Coin> coin = collider.node().Get<Coin>()) {
        StartRoutine(Pull(CoinPull{*coin}));
    } else {
        character->NotifyPickup(collider.node().GetInChildren<IPickup>());
    }
}

Routine LongMagnet::Pull(CoinPull pull) {
    const double speed = pullSpeed * Game::Instance()->NormalizedGameSpeed();
    // The duration is fixed from the distance at the start: 50 at a speed of 200 takes 0.25. The
    // target is read anew at each step, so the coin still meets a runner who has moved.
    const double duration = pull.DistanceTo(character->node().position()) / speed;
    co_await myTween::To(
        duration, [this, pull](double t) { pull.MoveToward(character->characterCollider->bounds().center(), t); });
    pull.Deliver();
}

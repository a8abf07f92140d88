/*
 * Passes each taken power-up on to the game or to its attachment collection. The three attachment
 * kinds also raise their own counter in the run's stats, while the flypack and the pogo stick
 * leave everything after the call to the game.
 */
#include "world/pickups/PowerUpPickups.h"

#include "engine/scene/Type.h"
#include "run/game/Game.h"
#include "run/powerups/CoinMagnet.h"
#include "run/powerups/DoubleScoreMultiplier.h"
#include "run/powerups/SuperShoes.h"
#include "run/stats/GameStats.h"

using namespace engine;

namespace {

// Looked up through the game on each call, so a Game must exist when a pickup is granted.
CharacterAttachmentCollection& Attachments() { return Game::Instance()->Attachment(); }

}  // namespace

ENGINE_COMPONENT(FlypackPickup);
ENGINE_COMPONENT(SuperShoesPickup);
ENGINE_COMPONENT(CoinMagnetPickup);
ENGINE_COMPONENT(DoubleScoreMultiplierPickup);
ENGINE_COMPONENT(SpringJumpPickup);

void FlypackPickup::Grant() { Game::Instance()->PickupFlypack(); }

void SuperShoesPickup::Grant() {
    GameStats& stats = GameStats::Instance();
    // The attachment is already a member of the collection, so the pickup only selects which one
    // to add.
    Attachments().Add(Attachments().superShoes);
    stats.setSuperShoesPickups(stats.superShoesPickups() + 1);
}

void CoinMagnetPickup::Grant() {
    GameStats& stats = GameStats::Instance();
    Attachments().Add(Attachments().coinMagnet);
    stats.setCoinMagnetsPickups(stats.coinMagnetsPickups() + 1);
}

void DoubleScoreMultiplierPickup::Grant() {
    GameStats& stats = GameStats::Instance();
    Attachments().Add(Attachments().doubleScoreMultiplier);
    stats.setDoubleMultiplierPickups(stats.doubleMultiplierPickups() + 1);
}

void SpringJumpPickup::Describe(Type<SpringJumpPickup>& type) {
    type.Base<IPickup>().Field("willShowPickup", &SpringJumpPickup::willShowPickup);
}

void SpringJumpPickup::NotifyPickup(Ref<PickupParticles> feedback) {
    // Refusing before the base call leaves the stick visible and pickable, with its collider on
    // and no feedback played, so it can still be taken after the flight.
    if (!Game::Instance()->IsInFlypackMode()) IPickup::NotifyPickup(feedback);
}

void SpringJumpPickup::Grant() { Game::Instance()->PickupPogostick(willShowPickup); }

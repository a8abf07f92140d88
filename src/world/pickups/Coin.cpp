/*
 * Restores a coin's parts to the places recorded at creation whenever it is laid, and on taking it
 * updates the run's coin total and several finer tallies. Creation must therefore see the parts
 * where they were authored.
 */
#include "world/pickups/Coin.h"

#include "engine/scene/Type.h"
#include "foundation/profile/PlayerInfo.h"
#include "run/character/Character.h"
#include "run/states/Flypack.h"
#include "run/states/SpringJump.h"
#include "run/stats/GameStats.h"
#include "world/look/Glow.h"
#include "world/pickups/PickupParticles.h"

using namespace engine;

ENGINE_COMPONENT(Coin);

void Coin::Describe(Type<Coin>& type) { type.Base<IPickup>(); }

void Coin::Created() {
    pivot = node().child(0);
    initialPivotPosition = pivot->localPosition();
    IPickup::Created();
    if (glow) initialGlowPosition = glow->node().localPosition();
}

void Coin::OnActivate() {
    IPickup::OnActivate();
    ++timesLaid;
    // A magnet may have pulled these away.
    pivot->setLocalPosition(initialPivotPosition);
    if (glow) glow->node().setLocalPosition(initialGlowPosition);
}

void Coin::NotifyPickup(Ref<PickupParticles> feedback) {
    if (!canPickup) return;
    Grant();
    feedback->PickedupCoin(*this);
    // Clears canPickup, so a second touch before the next layout grants nothing, even though the
    // collider is still on.
    OnDeactivate();
}

void Coin::Grant() {
    GameStats& stats = GameStats::Instance();
    const Character& runner = *Character::Instance();
    // Doubling affects only this total: 10 becomes 12, while the tallies below still rise by one
    // for each coin taken.
    stats.setCoins(stats.coins() + (PlayerInfo::Instance().hasDoubleCoins() ? 2 : 1));
    // These conditions don't exclude one another, so one coin can count in several tallies.
    if (runner.IsAboveGround()) stats.setCoinsInAir(stats.coinsInAir() + 1);
    if (Flypack::Instance()->isActive) stats.setCoinsWithFlypack(stats.coinsWithFlypack() + 1);
    if (SpringJump::Instance()->isActive) stats.setCoinsWithSpringJump(stats.coinsWithSpringJump() + 1);
    // An index other than 0, 1 or 2 adds to no track's tally.
    switch (runner.TrackIndex()) {
        case 0: return stats.setCoinsCollectedOnLeftTrack(stats.coinsCollectedOnLeftTrack() + 1);
        case 1: return stats.setCoinsCollectedOnCenterTrack(stats.coinsCollectedOnCenterTrack() + 1);
        case 2: return stats.setCoinsCollectedOnRightTrack(stats.coinsCollectedOnRightTrack() + 1);
    }
}

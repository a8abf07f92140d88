/*
 * Flies a coin along a path from where it lay to a target that may move, then hands it to the
 * runner.
 */
#include "run/powerups/CoinPull.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "run/character/Character.h"
#include "world/pickups/Coin.h"

using namespace engine;

CoinPull::CoinPull(Coin& coin) : coin(coin), layCount(coin.layCount()), start(coin.PivotTransform()->position()) {
    coin.pickupCollider->SetEnabled(false);
}

// Laying the coin again changes its count, so a reused coin no longer matches this flight although
// the reference still points to it.
bool CoinPull::holds() const { return coin && coin->layCount() == layCount && coin->canPickup; }

// Squaring `t` makes the start slow: at 0.5 the coin has covered a quarter of the way.
void CoinPull::MoveToward(Vec3 magnet, double t) const {
    if (!holds()) return;
    // It is the coin's face that has to arrive, and that stands above its node.
    const Vec3 remaining = Lerp(start, magnet, t * t) - coin->PivotTransform()->position();
    coin->node().setPosition(coin->node().position() + remaining);
}

bool CoinPull::Deliver() const {
    if (!holds()) return false;
    Character::Instance()->NotifyPickup(coin);
    return true;
}

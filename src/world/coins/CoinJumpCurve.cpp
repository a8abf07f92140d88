/*
 * Lays coins along the parabola of a jump and moves them when the level's speed changes the jump's
 * length. OnActivate borrows the coins and subscribes to the speed; OnDeactivate undoes both.
 * Laying and moving share PointAt, which turns a share of the jump into a world position.
 */
#include "world/coins/CoinJumpCurve.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "foundation/utility/Utils.h"
#include "run/character/Character.h"
#include "run/game/Game.h"

using namespace engine;

ENGINE_COMPONENT(CoinJumpCurve);

void CoinJumpCurve::Describe(Type<CoinJumpCurve>& type) {
    type.Field("curveOffset", &CoinJumpCurve::curveOffset)
        .Field("coinSpacing", &CoinJumpCurve::coinSpacing)
        .Field("beginRatio", &CoinJumpCurve::beginRatio)
        .Field("endRatio", &CoinJumpCurve::endRatio)
        .Field("superShoes", &CoinJumpCurve::superShoes);
}

// The curve's slope is 4 - 8 * ratio, and the height share is divided by the length of (slope, 1).
// At 0.5 the slope is 0 and the result 1; at 0 and 1 the result is 0.
double CoinJumpCurve::InvertedSpeed(double ratio) { return NormalizedJumpCurve(ratio) / std::hypot(4 - 8 * ratio, 1); }

double CoinJumpCurve::JumpHeight() const {
    const Character& runner = *Character::Instance();
    return superShoes ? runner.jumpHeightSuperShoes : runner.jumpHeightNormal;
}

double CoinJumpCurve::JumpLength(double speed) const { return Character::Instance()->JumpLength(speed, JumpHeight()); }

Vec3 CoinJumpCurve::PointAt(double ratio, double speed) const {
    // With a length of 60 and a curveOffset of 0.5, ratio 0.25 lies 15 behind the node at 0.75 of
    // the height.
    const Vec3 offset{0, NormalizedJumpCurve(ratio) * JumpHeight(), JumpLength(speed) * (ratio - curveOffset)};
    return node().position() + node().rotation() * offset;
}

void CoinJumpCurve::OnActivate() {
    if (activation == 1) Log::Error("CoinJumpCurve has been activate twice. {}", Utils::GetLongName(node()));
    ++activation;
    // A spacing of 0 would keep the loop below from ending.
    if (coinSpacing <= 0) return Log::Error("The coin arc {} has no spacing", node().path());

    Game& game = *Game::Instance();
    const double length = JumpLength(game.currentLevelSpeed);
    const double first = length * beginRatio;
    for (int coin = 0; first + coin * coinSpacing < length * endRatio; ++coin) {
        coins.Lay(PointAt((first + coin * coinSpacing) / length, game.currentLevelSpeed), node());
    }
    game.OnSpeedChanged.Subscribe(this, &CoinJumpCurve::PositionCoins);
}

void CoinJumpCurve::OnDeactivate() {
    Game::Instance()->OnSpeedChanged.Unsubscribe(this, &CoinJumpCurve::PositionCoins);
    --activation;
    // Before Return, which empties the list that Deactivate walks.
    coins.Deactivate();
    coins.Return();
}

void CoinJumpCurve::PositionCoins(double speed) {
    // Five coins have four gaps. The floor of 1 keeps a lone coin from dividing by zero and puts
    // it at beginRatio.
    const double gaps = std::max(static_cast<double>(coins.nodes().size()) - 1, 1.0);
    double index = 0;
    for (const Ref<Node>& coin : coins.nodes())
        coin->setPosition(PointAt(Lerp(beginRatio, endRatio, index++ / gaps), speed));
}

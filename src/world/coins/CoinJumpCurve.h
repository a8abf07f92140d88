#pragma once

#include "world/coins/CoinPool.h"
#include "world/track/TrackObject.h"

/// Coins along the arc that the runner's jump makes at the present speed.
class CoinJumpCurve final : public TrackContent {
public:
    static void Describe(engine::Type<CoinJumpCurve>& type);
    /// The share of a jump's height at a share of its length.
    static double NormalizedJumpCurve(double ratio) { return 4 * ratio * (1 - ratio); }
    static double InvertedSpeed(double ratio);

    void OnActivate() override;
    void OnDeactivate() override;
    void PositionCoins(double speed);
    double JumpHeight() const;

    /// The share of the jump that lies before the node: 0.5 puts the apex over it.
    double curveOffset = 0;
    double coinSpacing = 15;
    /// The part of the jump that has coins, from take-off (0) to landing (1).
    double beginRatio = 0;
    double endRatio = 1;
    bool superShoes = false;

private:
    double JumpLength(double speed) const;
    engine::Vec3 PointAt(double ratio, double speed) const;

    BorrowedCoins coins;
    int activation = 0;
};

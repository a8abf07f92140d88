#pragma once

#include "world/coins/CoinPool.h"

/// Lays the winding trail of coins of a jetpack flight.
class InAirCoinsManager final : public engine::Component {
public:
    static void Describe(engine::Type<InAirCoinsManager>& type);

    void Spawn(double startZ, double length, double height);
    void ReleaseCoins();

    /// How long the trail keeps to a lane.
    double stayInTrackDistance = 60;
    double coinDistance = 30;

private:
    engine::Routine LayTrail(double startZ, double length, double height);

    BorrowedCoins coins;
};

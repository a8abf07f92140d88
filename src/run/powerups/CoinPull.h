#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Coin;

/// One coin's flight to a magnet. Meanwhile its chunk may be retired, and the coin destroyed or laid elsewhere; the
/// flight then does nothing more.
class CoinPull {
public:
    /// Takes the coin out of reach of other contacts.
    explicit CoinPull(Coin& coin);

    double DistanceTo(engine::Vec3 point) const { return glm::distance(start, point); }
    /// Gathers speed as `t` goes from 0 to 1.
    void MoveToward(engine::Vec3 magnet, double t) const;
    /// Gives the coin to the runner, and tells whether it was still there to give.
    bool Deliver() const;

private:
    bool holds() const;

    engine::Ref<Coin> coin;
    int layCount;
    engine::Vec3 start;
};

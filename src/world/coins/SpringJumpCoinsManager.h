#pragma once

#include "world/coins/CoinPool.h"

/// Lays the rows of coins along a pogo-stick jump.
class SpringJumpCoinsManager final : public engine::Component {
public:
    void placeRow(double z, double height);
    void ReleaseCoins() { coins.Return(); }

private:
    BorrowedCoins coins;
};

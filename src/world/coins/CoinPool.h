#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class PickupRotate;

/// Lends coins to the layouts and takes them back. It also steps every spinning pickup.
class CoinPool final : public engine::Component {
public:
    static void Describe(engine::Type<CoinPool>& type);
    static engine::Ref<CoinPool> Instance();

    /// The coin keeps its old state until its `TrackObject` is activated.
    engine::Node& GetCoin();
    void Put(engine::Node& coin);
    void Put(const std::vector<engine::Ref<engine::Node>>& returned);
    /// Takes these out of reach at once, and back once they have shrunk away where they lie.
    void PutAfterShrinking(const std::vector<engine::Ref<engine::Node>>& leaving);

    int NumberOfActiveCoins() const { return numberOfActiveCoins; }
    int MostActiveCoins() const { return numberOfActiveCoins_high; }
    int NumberOfFreeCoins() const { return static_cast<int>(coins.size()); }
    std::vector<engine::Ref<PickupRotate>>& ActiveRotatingPickups() { return activeRotatePickups; }

    engine::Ref<engine::Node> coinTemplate;
    /// A cleanup destroys one more free coin than this.
    int numDeletedPerCleanup = 4;
    double cleanupIntervalInSeconds = 5;

private:
    void Created() override;
    void Enabled() override;
    void Step() override;
    engine::Routine CleanUp();
    void PutShrunk();

    struct Shrinking {
        engine::Ref<engine::Node> coin;
        double goneAt = 0;
    };

    std::vector<engine::Ref<engine::Node>> coins;
    /// In the order they began, so also in the order they are gone.
    std::vector<Shrinking> shrinking;
    std::vector<engine::Ref<PickupRotate>> activeRotatePickups;
    std::vector<engine::Ref<PickupRotate>> rotatorsThisFrame;
    int numberOfActiveCoins = 0;
    int numberOfActiveCoins_high = 0;
};

/// The coins that one layout has borrowed from the pool.
class BorrowedCoins {
public:
    /// Lays one more, ready to be taken. Without a parent it stays under the pool.
    void Lay(engine::Vec3 position, engine::Ref<engine::Node> parent = {});
    /// Takes them all out of play.
    void Deactivate();
    void Return();
    /// Takes them out of reach at once, and lets them shrink away before they go back.
    void ShrinkAway();

    const std::vector<engine::Ref<engine::Node>>& nodes() const { return coins; }

private:
    std::vector<engine::Ref<engine::Node>> coins;
};

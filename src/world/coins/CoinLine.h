#pragma once

#include <vector>

#include "world/coins/CoinPool.h"
#include "world/track/TrackObject.h"

/// A straight line of coins. A high one stays hidden until the runner is up there with it.
class CoinLine final : public TrackContent {
public:
    static void Describe(engine::Type<CoinLine>& type);

    void OnActivate() override;
    void OnDeactivate() override;
    void ToggleCoinVisibility(bool show);
    void RemoveCoins();
    /// Takes its coins out of reach at once. Shown ones shrink away in sight; hidden ones go back unseen.
    void ClearCoins();

    double length = 100;
    double coinSpacing = 15;
    double topLevelHight = 70;

private:
    bool IsHigh() const;

    BorrowedCoins activeCoins;
    bool coinsShown = true;
};

/// Knows the high lines that are in play.
class CoinLineManager final : public engine::Component {
public:
    static engine::Ref<CoinLineManager> Instance();

    void AddLine(CoinLine& line);
    void RemoveLine(CoinLine& line);
    void ToggleLines(bool show);
    void ClearTopLevelLines();
    void Reset() { topLevelPlaced.clear(); }

private:
    std::vector<engine::Ref<CoinLine>> topLevelPlaced;
};

/// The place of a single coin.
class CoinPlaceholder final : public TrackContent {
public:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    BorrowedCoins coin;
};

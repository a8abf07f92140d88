#pragma once

#include "world/variation/Randomizer.h"

/// A place where a power-up may lie. It holds one pickup of each kind, and `SpawnUpgradeManager` chooses.
class SpawnUpgrade final : public Randomizer {
public:
    static void Describe(engine::Type<SpawnUpgrade>& type);
    void PerformRandomizer(Nodes& visits) override;

    engine::Ref<engine::Node> doubleScoreMultiplier;
    engine::Ref<engine::Node> flypackPickup;
    engine::Ref<engine::Node> superShoes;
    engine::Ref<engine::Node> magnetBooster;
    engine::Ref<engine::Node> gem;
    /// These two are never chosen.
    engine::Ref<engine::Node> dailyLetter;
    engine::Ref<engine::Node> mysteryBox;
};

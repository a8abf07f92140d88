#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "world/variation/SpawnUpgrade.h"

/// Decides what each spawn point shows, keeping power-ups apart and the same kind from coming back too soon.
class SpawnUpgradeManager {
public:
    static SpawnUpgradeManager& Instance();
    SpawnUpgradeManager();

    void Restart();
    void PerformSelection(SpawnUpgrade& spawnPoint, Randomizer::Nodes& visits);
    bool CanSpawnPickup(double z) const { return z > spawnZ; }
    void SetNextSpawnPositionZ(double z) { spawnZ = z + spawnSpacing; }

private:
    struct PickupType {
        engine::Ref<engine::Node> SpawnUpgrade::*child;
        int spawnProbability;
        double spawnDistanceMin;
        /// The kind may not appear at or before this z.
        double spawnZ;
    };

    const PickupType* Choose(double z);

    std::vector<PickupType> pickups;
    engine::RandomGenerator randomGen = engine::Random::NewGenerator();
    double spawnSpacing = 0;
    double spawnZ = 0;
};

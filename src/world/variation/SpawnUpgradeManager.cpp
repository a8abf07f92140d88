/*
 * Picks at most one pickup for a spawn point, by weight and by distance along z. PerformSelection
 * asks Choose for a kind, then queues that child and deactivates the others. Two gates limit the
 * choice, one shared by all kinds and one for each kind, and both move forward when a kind is
 * chosen. Restart resets them.
 */
#include "world/variation/SpawnUpgradeManager.h"

#include <limits>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "progression/upgrades/Upgrades.h"
#include "run/game/Game.h"

using namespace engine;

namespace {

constexpr double kMetersBeforeFirst = 250;
constexpr double kMetersBetween = 300;
// The lowest double lies below any ordinary z, so a kind with this gate is eligible at once. min()
// would not do, as it is a tiny positive number.
constexpr double kOpenGate = std::numeric_limits<double>::lowest();

constexpr std::pair<PropType, Ref<Node> SpawnUpgrade::*> kKinds[] = {
    {PropType::doubleMultiplier, &SpawnUpgrade::doubleScoreMultiplier},
    {PropType::flypack, &SpawnUpgrade::flypackPickup},
    {PropType::supershoes, &SpawnUpgrade::superShoes},
    {PropType::coinmagnet, &SpawnUpgrade::magnetBooster},
    {PropType::gem, &SpawnUpgrade::gem},
};

double Distance(double meters) { return meters * Game::Instance()->distancePerMeter; }

}  // namespace

SpawnUpgradeManager& SpawnUpgradeManager::Instance() { return ProcessInstance<SpawnUpgradeManager>(); }

// Distance reads Game::Instance(), so the game has to exist before the manager is first used.
SpawnUpgradeManager::SpawnUpgradeManager() {
    for (const auto& [type, child] : kKinds) {
        const Upgrade* upgrade = Upgrades::upgrades->Find(type);
        if (!upgrade) throw Error("The upgrade table lacks {}", NameOf(type));
        pickups.push_back({child, upgrade->spawnProbability, Distance(upgrade->minimumMeters), kOpenGate});
    }
}

void SpawnUpgradeManager::Restart() {
    spawnSpacing = Distance(kMetersBetween);
    spawnZ = Distance(kMetersBeforeFirst);
    for (PickupType& kind : pickups) kind.spawnZ = kOpenGate;
}

void SpawnUpgradeManager::PerformSelection(SpawnUpgrade& spawnPoint, Randomizer::Nodes& visits) {
    // The result points into pickups, which grows only in the constructor, so comparing addresses
    // identifies the kind. Null matches none, and then each pickup that is present gets
    // deactivated.
    const PickupType* chosen = Choose(spawnPoint.node().position().z);
    for (const PickupType& kind : pickups) {
        const Ref<Node> pickup = spawnPoint.*kind.child;
        if (!pickup) {
            Log::Error("The spawn point {} lacks a pickup", spawnPoint.node().path());
        } else if (&kind == chosen) {
            visits.push_back(pickup);
        } else {
            pickup->SetActive(false);
        }
    }
}

const SpawnUpgradeManager::PickupType* SpawnUpgradeManager::Choose(double z) {
    if (!CanSpawnPickup(z)) return nullptr;
    int totalWeight = 0;
    for (const PickupType& kind : pickups) totalWeight += kind.spawnZ < z ? kind.spawnProbability : 0;

    // The draw includes both ends, which gives the first eligible kind one weight more.
    int draw = randomGen.Range(0, totalWeight + 1);
    // Eligible weights of 2 and 3 give draws from 0 to 5: 0 to 2 take the first kind, 3 to 5 the
    // second.
    for (PickupType& kind : pickups) {
        if (kind.spawnZ >= z) continue;
        draw -= kind.spawnProbability;
        if (draw > 0) continue;
        kind.spawnZ = z + kind.spawnDistanceMin;
        // The shared gate closes for every kind. At one unit per metre, a pickup at z 400 keeps
        // the next one beyond 700.
        SetNextSpawnPositionZ(z);
        return &kind;
    }
    // The draw never exceeds the total, so the last eligible kind would have ended the loop. Only
    // a call without eligible kinds gets here.
    return nullptr;
}

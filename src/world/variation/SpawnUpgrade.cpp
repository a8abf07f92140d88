/*
 * Exposes the pickups of a spawn point as scene fields and leaves the choice among them to
 * SpawnUpgradeManager.
 */
#include "world/variation/SpawnUpgrade.h"

#include "engine/scene/Type.h"
#include "world/variation/SpawnUpgradeManager.h"

using namespace engine;

ENGINE_COMPONENT(SpawnUpgrade);

void SpawnUpgrade::Describe(Type<SpawnUpgrade>& type) {
    type.Field("dailyLetter", &SpawnUpgrade::dailyLetter)
        .Field("doubleScoreMultiplier", &SpawnUpgrade::doubleScoreMultiplier)
        .Field("flypackPickup", &SpawnUpgrade::flypackPickup)
        .Field("superShoes", &SpawnUpgrade::superShoes)
        .Field("magnetBooster", &SpawnUpgrade::magnetBooster)
        .Field("mysteryBox", &SpawnUpgrade::mysteryBox)
        .Field("gem", &SpawnUpgrade::gem);
}

// The point passes itself because the manager reaches the pickups through member pointers. Going
// through one manager lets the spacing hold from one point to the next.
void SpawnUpgrade::PerformRandomizer(Nodes& visits) { SpawnUpgradeManager::Instance().PerformSelection(*this, visits); }

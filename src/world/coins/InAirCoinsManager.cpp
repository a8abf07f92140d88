/*
 * Lays a trail of coins along a random path through the lanes. Spawn starts a routine that fixes
 * the whole path first, then places one coin a frame by sampling the path at that coin's z.
 * ReleaseCoins ends the routine and gives back what was laid.
 */
#include "world/coins/InAirCoinsManager.h"

#include "engine/core/KeyedCurve.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Type.h"
#include "run/states/Flypack.h"
#include "world/track/Track.h"

using namespace engine;

namespace {

/// Track x by z: it keeps to a lane for a while, then may swing into the next as a flying runner would.
KeyedCurve WindingPath(double startZ, double endZ, double stayLength) {
    const Track& track = *Track::Instance();
    const double swingLength = Flypack::Instance()->characterChangeTrackLength;
    KeyedCurve path;
    int lane = 1;
    path.AddKey({startZ, track.GetTrackX(lane)});
    // Each round adds a stay and a swing. From 0 with a stay of 60 and a swing of 20, keys fall at
    // 60, 80, 140 and 160. The last round ends at or past endZ, so the keys span the trail.
    for (int swing = 0; startZ + swing * (stayLength + swingLength) < endZ; ++swing) {
        const double z = startZ + swing * (stayLength + swingLength);
        path.AddKey({z + stayLength, track.GetTrackX(lane)});
        // A step beyond an outer lane is clamped, and the path then runs straight on.
        lane = std::clamp(lane + Random::Range(-1, 2), 0, track.numberOfTracks - 1);
        path.AddKey({z + stayLength + swingLength, track.GetTrackX(lane)});
    }
    return path;
}

}  // namespace

ENGINE_COMPONENT(InAirCoinsManager);

void InAirCoinsManager::Describe(Type<InAirCoinsManager>& type) {
    type.Field("stayInTrackDistance", &InAirCoinsManager::stayInTrackDistance)
        .Field("coinDistance", &InAirCoinsManager::coinDistance);
}

void InAirCoinsManager::Spawn(double startZ, double length, double height) {
    if (coinDistance <= 0) return Log::Error("The coin trail has no spacing");
    StartRoutine(LayTrail(startZ, length, height));
}

Routine InAirCoinsManager::LayTrail(double startZ, double length, double height) {
    const KeyedCurve path = WindingPath(startZ, startZ + length, stayInTrackDistance);
    for (int coin = 0; coin * coinDistance < length; ++coin) {
        const double z = startZ + coin * coinDistance;
        coins.Lay(Track::Instance()->GetPosition(path.Evaluate(z), z) + kUp * height);
        co_await NextFrame{};
    }
}

void InAirCoinsManager::ReleaseCoins() {
    // Must precede Return, or a trail still being laid would borrow more coins after the release.
    StopAllRoutines();
    coins.Return();
}

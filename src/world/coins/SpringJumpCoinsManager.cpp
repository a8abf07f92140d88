/*
 * Lays three coins across the track for each row and holds them until ReleaseCoins.
 */
#include "world/coins/SpringJumpCoinsManager.h"

#include "engine/scene/Type.h"
#include "world/track/Track.h"

using namespace engine;

ENGINE_COMPONENT(SpringJumpCoinsManager);

void SpringJumpCoinsManager::placeRow(double z, double height) {
    // Without a parent, the coins stay under the pool.
    for (const double x : {0, 20, 40}) coins.Lay(Track::Instance()->GetPosition(x, z) + kUp * height);
}

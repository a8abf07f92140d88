/*
 * Samples the real clock once per step, so reads between two steps agree.
 */
#include "foundation/utility/RealTimeTracker.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(RealTimeTracker);

namespace {

ClassWide<Ref<RealTimeTracker>> instance;

}  // namespace

RealTimeTracker& RealTimeTracker::Tracker() {
    if (!*instance) Spawn();
    return **instance;
}

// Starts from the present time. From 0, the first step could report a full second.
void RealTimeTracker::Spawn() {
    instance = Scene::Create("_RealTimeTracker").Add<RealTimeTracker>();
    (*instance)->realTime = Time::realNow();
}

void RealTimeTracker::Step() {
    realDelta = Clamp01(Time::realNow() - realTime);
    realTime = Time::realNow();
}

#include "foundation/utility/RealTimeTracker.h"

#include "engine/scene/Type.h"

using namespace engine;

ENGINE_COMPONENT(RealTimeTracker);

RealTimeTracker& RealTimeTracker::Tracker() {
    static Ref<RealTimeTracker> tracker;
    if (!tracker) {
        tracker = Scene::Create("_RealTimeTracker").Add<RealTimeTracker>();
        tracker->realTime = Time::realNow();
    }
    return *tracker;
}

void RealTimeTracker::Step() {
    realDelta = Clamp01(Time::realNow() - realTime);
    realTime = Time::realNow();
}

/*
 * Samples the chosen clock once a frame and passes on the matching value; the end is sent
 * separately, since the loop stops before the share reaches 1.
 */
#include "foundation/motion/myTween.h"

#include "engine/core/Math.h"
#include "engine/scene/Time.h"

using namespace engine;

Routine myTween::Run(bool realTime, double duration, double startValue, double endValue,
                     std::function<void(double)> callback) {
    const auto now = realTime ? Time::realNow : Time::now;
    for (const double start = now(); now() < start + duration;) {
        callback(Lerp(startValue, endValue, (now() - start) / duration));
        co_await NextFrame{};
    }
    callback(endValue);
    if (!realTime && *complete) (*complete)();
}

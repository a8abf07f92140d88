#pragma once

#include <functional>

#include "engine/core/ClassWide.h"
#include "engine/scene/Routine.h"

/// Routines that feed a callback, once a frame, with a value running from a start to an end. The callback gets exactly
/// the start first and exactly the end last, or only the end if there is no duration. A stopped tween calls no more.
class myTween {
public:
    // The callback keeps its own type up to here: GCC 12 mishandles a std::function made inside a `co_await`.
    /// On game time, from 0 to 1.
    static engine::Routine To(double duration, auto callback) { return To(duration, 0, 1, std::move(callback)); }
    static engine::Routine To(double duration, double startValue, double endValue, auto callback) {
        return Run(/*realTime=*/false, duration, startValue, endValue, std::move(callback));
    }
    /// Goes on while the game is paused.
    static engine::Routine RealtimeTo(double duration, double startValue, double endValue, auto callback) {
        return Run(/*realTime=*/true, duration, startValue, endValue, std::move(callback));
    }

    /// Called, if set, at the end of every tween on game time.
    static inline engine::ClassWide<std::function<void()>> complete;

private:
    static engine::Routine Run(bool realTime, double duration, double startValue, double endValue,
                               std::function<void(double)> callback);
};

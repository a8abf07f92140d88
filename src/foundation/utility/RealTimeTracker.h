#pragma once

#include "engine/scene/Component.h"

/// A clock that keeps running while the game is paused. It makes itself on first use.
class RealTimeTracker final : public engine::Component {
public:
    /// The length of the last frame, at most a second; 0 until the tracker's first step.
    static double deltaTime() { return Tracker().realDelta; }
    /// Seconds from the start to the last frame.
    static double time() { return Tracker().realTime; }

private:
    static RealTimeTracker& Tracker();
    static void Spawn();
    void Step() override;

    double realDelta = 0;
    double realTime = 0;
};

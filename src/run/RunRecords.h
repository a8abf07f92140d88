#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "progression/upgrades/PropType.h"

ENGINE_ENUM(SwipeDir, Up, Down, Left, Right, None)

/// One gesture, from its touch-begin to the last point judged: pixels, and game time.
struct Swipe {
    engine::Vec2 start{0};
    engine::Vec2 end{0};
    double startTime = 0;
    double endTime = 0;
};

/// The timer of one active power-up, in seconds of game time.
struct ActiveProp {
    PropType type = PropType::_notset;
    double timeLeft = 0;
    double timeActivated = 0;
};

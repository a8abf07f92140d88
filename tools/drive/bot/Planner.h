#pragma once

#include <optional>

#include "drive/bot/Course.h"
#include "run/RunRecords.h"

namespace drive {

/// The planner weighs a swipe once in this many frames.
inline constexpr int kFramesPerTurn = 6;
/// A thumb needs this long from one swipe to the next.
inline constexpr int kTurnsBetweenSwipes = 3;
inline constexpr double kLaneWidth = 20;

/// The runner, as far as the planner follows him.
struct Body {
    engine::Vec3 position = engine::kZero;
    /// The lane he is in or heading for: -1, 0 or 1.
    int lane = 0;
    double verticalSpeed = 0;
    bool grounded = true;
    bool onSlope = false;
    int framesSinceRoll = 1000;
    /// Any other move may end a roll early.
    bool rolling = false;
    /// Turns until the thumb is ready for another swipe.
    int restingTurns = 0;
};

/// What the runner can do just now.
struct Abilities {
    double speed = 110;
    double jumpHeight = 20;
    double laneChangeLength = 30;
    bool flying = false;
};

struct Plan {
    /// What to do in this turn.
    std::optional<SwipeDir> swipe;
    /// Whether the way reaches the end without touching anything.
    bool survives = false;
    /// Whether it would also do so with every swipe a tenth of a second early or late.
    bool comfortable = false;
};

/// Finds the best way along `course` up to `endZ`: alive first, then comfortable, then richest. Its swipes come no
/// faster than a person's.
Plan FindWay(const Course& course, const Body& start, const Abilities& abilities, double endZ);

}  // namespace drive

#pragma once

#include <cstdint>

#include "drive/bot/Planner.h"

namespace drive {

/// Plays the run as a person would: it looks at the track ahead and swipes. It never boards a helmet.
class Bot {
public:
    /// Called before each frame.
    void Play();

private:
    Body SeeBody(engine::Vec3 position) const;
    Abilities SeeAbilities(engine::Vec3 position) const;
    void Swipe(SwipeDir direction);

    std::int64_t nextFrame = 0;
    std::optional<engine::Vec3> lastPosition;
    int framesToWait = 0;
    int framesSinceRoll = Body{}.framesSinceRoll;
};

}  // namespace drive

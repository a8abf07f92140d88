#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// What the local advert client shows in place of a video, over everything else.
class AdvertCard {
public:
    enum class Outcome { Showing, Watched, Skipped };

    static constexpr double kSeconds = 3;

    /// One frame of real time, with that frame's input.
    Outcome Step();

private:
    int frames = 0;
};

}  // namespace engine

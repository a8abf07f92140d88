#pragma once

#include <optional>

#include "run/RunRecords.h"

namespace engine {
struct Touch;
}

/// Turns the finger's phases into swipes and double taps. A swipe counts as soon as it is long enough, mid-drag.
class SwipeReader {
public:
    struct Gestures {
        bool doubleTap = false;
        SwipeDir swipe = SwipeDir::None;
    };

    /// Lets time pass for the double tap's window.
    void Wait(double seconds);
    /// Takes this frame's touch. `minLength` is the shortest swipe, in pixels.
    Gestures Read(const engine::Touch& touch, double minLength);

    void ForgetTaps();
    void DropGesture() { currentSwipe.reset(); }

    /// Ties go to the earlier of up, down, left and right.
    static SwipeDir AnalyzeSwipe(const Swipe& swipe, double minLength);

private:
    bool CountTap();
    void TrackMovement(engine::Vec2 movement);

    std::optional<Swipe> currentSwipe;
    int touchCount = 0;
    double doubleTapDelay = 0;
    engine::Vec2 delta{0};
};

/*
 * Plays keys as whole touches that start in the middle of the picture. The phases are queued
 * together and Input hands them out one a frame, so a swipe needs three frames and a double tap
 * four.
 */
#include "engine/platform/KeyGestures.h"

#include "engine/platform/Display.h"
#include "engine/platform/Input.h"

namespace engine {
namespace {

/// Of the picture's height.
constexpr double kSwipeLength = 0.2;

Vec2 Middle() { return Vec2{Display::width(), Display::height()} / 2.0; }

}  // namespace

void QueueKeySwipe(Vec2 direction) {
    // At 540 by 960, direction (0, 1) goes from (270, 480) to (270, 672).
    const Vec2 end = Middle() + direction * (kSwipeLength * Display::height());
    Input::QueueTouch(TouchPhase::Began, Middle(), true);
    Input::QueueTouch(TouchPhase::Moved, end, true);
    Input::QueueTouch(TouchPhase::Ended, end, true);
}

void QueueKeyDoubleTap() {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        Input::QueueTouch(phase, Middle(), true);
    }
}

}  // namespace engine

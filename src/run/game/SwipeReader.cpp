#include "run/game/SwipeReader.h"

#include <utility>

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

constexpr double kDoubleTapWindow = 0.25;
constexpr double kTapSlack = 0.1;  // Square pixels.

}  // namespace

void SwipeReader::Wait(double seconds) {
    if (doubleTapDelay > 0) {
        doubleTapDelay -= seconds;
    } else {
        ForgetTaps();
    }
}

void SwipeReader::ForgetTaps() {
    touchCount = 0;
    doubleTapDelay = 0;
}

SwipeReader::Gestures SwipeReader::Read(const Touch& touch, double minLength) {
    if (touch.phase == TouchPhase::Stationary) return {};
    if (touch.phase == TouchPhase::Began) {
        currentSwipe = {.start = touch.position, .startTime = Time::now()};
        return {.doubleTap = CountTap()};
    }

    if (touch.phase == TouchPhase::Moved) TrackMovement(touch.delta);
    if (touch.phase == TouchPhase::Ended) delta = Vec2{0};
    if (!currentSwipe) return {};

    currentSwipe->end = touch.position;
    currentSwipe->endTime = Time::now();
    const SwipeDir direction = AnalyzeSwipe(*currentSwipe, minLength);
    if (direction != SwipeDir::None || touch.phase != TouchPhase::Moved) DropGesture();
    return {.swipe = direction};
}

bool SwipeReader::CountTap() {
    if (std::exchange(touchCount, 0) > 0) return true;
    touchCount = 1;
    doubleTapDelay = kDoubleTapWindow;
    return false;
}

void SwipeReader::TrackMovement(Vec2 movement) {
    delta += movement;
    if (glm::dot(delta, delta) > kTapSlack) touchCount = 0;
}

SwipeDir SwipeReader::AnalyzeSwipe(const Swipe& swipe, double minLength) {
    const Vec2 drag = swipe.end - swipe.start;
    if (drag == Vec2{0} || glm::length(drag) < minLength) return SwipeDir::None;
    if (std::abs(drag.y) >= std::abs(drag.x)) return drag.y > 0 ? SwipeDir::Up : SwipeDir::Down;
    return drag.x < 0 ? SwipeDir::Left : SwipeDir::Right;
}

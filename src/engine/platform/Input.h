#pragma once

#include <optional>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

ENGINE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);
ENGINE_ENUM(Key, Escape, Home, A, M, S, X, F8, F9, Backspace, Enter);

/// The finger on the screen, in pixels from the bottom left of the picture.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// The movement since the last frame.
    Vec2 delta{0};
    /// Made from an arrow key or the space bar: it steers the run and never reaches a widget.
    bool fromKeys = false;
};

/// This frame's input. The game follows one finger, which goes through one phase a frame.
class Input {
public:
    static const std::optional<Touch>& touch();
    static bool PointerReleased();
    static bool KeyPressed(Key key);
    static bool KeyReleased(Key key);
    static const std::string& typedText();

    /// The platform's side: what is queued shows from the next frame on. Moves that pile up are merged.
    static void QueueTouch(TouchPhase phase, Vec2 position, bool fromKeys = false);
    static void QueueKey(Key key, bool down);
    static void QueueText(std::string_view text);
    static bool HasQueuedTouches();
    /// Drops what is queued and cancels the finger that is down.
    static void CancelTouch();
    static void BeginFrame();
};

}  // namespace engine

/*
 * Turns queued platform events into a view of input that holds still for a frame. The Queue calls
 * only collect; BeginFrame then moves at most one touch phase, but all the typing, to where the
 * readers look. A quick tap is thus spread over two frames, while several keys can show in one.
 */
#include "engine/platform/Input.h"

#include <deque>
#include <vector>

#include "engine/core/ClassWide.h"

namespace engine {
namespace {

struct Typing {
    std::vector<Key> pressed;
    std::vector<Key> released;
    std::string text;
};

struct InputState {
    std::optional<Touch> touch;
    std::deque<Touch> queue;
    Typing typing;
    Typing queuedTyping;

    bool fingerDown() const {
        return touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;
    }

    // Picks this frame's touch. With no finger down, queued phases are dropped up to the next
    // Began, so the game never sees a move or an end without its start. A finger with nothing
    // queued is reported as Stationary.
    std::optional<Touch> NextTouch() {
        while (!fingerDown() && !queue.empty() && queue.front().phase != TouchPhase::Began) queue.pop_front();
        if (queue.empty()) {
            if (!fingerDown()) return std::nullopt;
            return Touch{TouchPhase::Stationary, touch->position, {0, 0}, touch->fromKeys};
        }
        Touch next = queue.front();
        // A second Began without an end cancels the old finger first. The Began stays in the queue
        // and is taken on the next frame.
        if (fingerDown() && next.phase == TouchPhase::Began) {
            return Touch{TouchPhase::Canceled, touch->position, {0, 0}, touch->fromKeys};
        }
        queue.pop_front();
        // Measured from the position last shown, so merged moves lose no distance: shown at 10,
        // then queued at 14 and 20, it gives 10.
        if (fingerDown()) next.delta = next.position - touch->position;
        if (next.phase == TouchPhase::Moved && next.delta == Vec2{0}) next.phase = TouchPhase::Stationary;
        return next;
    }
};

ClassWide<InputState> state;

}  // namespace

const std::optional<Touch>& Input::touch() { return state->touch; }

bool Input::PointerReleased() { return touch() && touch()->phase == TouchPhase::Ended && !touch()->fromKeys; }

bool Input::KeyPressed(Key key) { return std::ranges::count(state->typing.pressed, key) > 0; }

bool Input::KeyReleased(Key key) { return std::ranges::count(state->typing.released, key) > 0; }

const std::string& Input::typedText() { return state->typing.text; }

void Input::QueueTouch(TouchPhase phase, Vec2 position, bool fromKeys) {
    std::deque<Touch>& queue = state->queue;
    // Only neighbouring moves merge; a Began or Ended between them keeps its place.
    if (phase == TouchPhase::Moved && !queue.empty() && queue.back().phase == phase) queue.pop_back();
    queue.push_back({phase, position, {0, 0}, fromKeys});
}

void Input::QueueKey(Key key, bool down) {
    (down ? state->queuedTyping.pressed : state->queuedTyping.released).push_back(key);
}

void Input::QueueText(std::string_view text) { state->queuedTyping.text += text; }

bool Input::HasQueuedTouches() { return !state->queue.empty(); }

void Input::CancelTouch() {
    // Cleared first, or the Canceled queued below would be lost as well.
    state->queue.clear();
    if (state->fingerDown()) QueueTouch(TouchPhase::Canceled, touch()->position, touch()->fromKeys);
}

void Input::BeginFrame() {
    state->touch = state->NextTouch();
    // The exchange leaves the buffer empty, so a key press shows for one frame only.
    state->typing = std::exchange(state->queuedTyping, {});
}

}  // namespace engine

/*
 * Runs coroutines in steps and decides when each is due. A State, shared by the handles, owns the
 * coroutine frame, and the promise points back to it. Advance resumes the frame, the next co_await
 * records a wait or a nested routine through await_transform, and control returns to the caller.
 * An exception is kept in the State until the step is over and is then rethrown to whoever took
 * that step, or to the awaiting routine if it runs this one.
 */
#include "engine/scene/Routine.h"

#include <utility>

#include "engine/scene/Time.h"

namespace engine {

struct Routine::State {
    enum class Wait { Frame, EndOfFrame, GameTime, RealTime };

    ~State() { Stop(); }

    void WaitFor(Wait kind, double time = 0) {
        wait = kind;
        due = time;
        waitingSince = Time::frame();
    }

    bool IsDue(Phase phase) const {
        constexpr double kRounding = 1e-9;
        if (wait == Wait::EndOfFrame) return phase == Phase::EndOfFrame;
        // A wait begun in this frame is not due before a later one, so even Seconds{0} gives up
        // the rest of the frame.
        if (phase != Phase::Frame || waitingSince == Time::frame()) return false;
        return wait == Wait::Frame || (wait == Wait::GameTime ? Time::now() : Time::realNow()) + kRounding >= due;
    }

    /// One step, of the innermost routine that this one is running. With no phase, waits are ignored.
    void Advance(const Phase* phase) {
        if (finished || stepping) return;
        started = stepping = true;
        if (inner && ownsInner) inner->Advance(phase);
        // While there is a nested routine its end alone decides, and this one then resumes within
        // the same step.
        const bool ready = inner ? inner->finished : !phase || IsDue(*phase);
        if (ready && !finished) frame.resume();
        stepping = false;
        if (finished || frame.done()) Stop();
    }

    void Stop() {
        finished = true;
        // A running coroutine must not be destroyed. During a step only the flag is set, and
        // Advance calls Stop again once the frame is suspended.
        if (stepping) return;
        if (const std::shared_ptr<State> nested = std::move(inner); nested && ownsInner) nested->Stop();
        // The handle is cleared before destruction, so a Stop reached from a destructor in the
        // frame cannot destroy it twice.
        if (frame) std::exchange(frame, nullptr).destroy();
    }

    void RethrowFailure() {
        if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
    }

    std::coroutine_handle<> frame;
    std::shared_ptr<State> inner;
    std::exception_ptr failure;
    Wait wait = Wait::Frame;
    double due = 0;
    std::int64_t waitingSince = -1;
    bool ownsInner = false;
    bool started = false;
    bool stepping = false;
    bool finished = false;
};

bool Routine::running() const { return state && !state->finished; }

bool Routine::waiting() const { return running() && !state->stepping; }

bool Routine::Step() const {
    const std::shared_ptr<State> kept = state;  // The step may replace this very handle.
    if (!kept) return false;
    kept->Advance(nullptr);
    kept->RethrowFailure();
    return !kept->finished;
}

void Routine::StepIfDue(Phase phase) const {
    const std::shared_ptr<State> kept = state;
    if (!kept) return;
    kept->Advance(&phase);
    kept->RethrowFailure();
}

void Routine::Stop() const {
    if (const std::shared_ptr<State> kept = state) kept->Stop();
}

Routine Routine::promise_type::get_return_object() {
    auto owner = std::make_shared<State>();
    owner->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    // A plain pointer, because the State owns the frame that holds this promise; a shared one
    // would form a cycle and keep both alive.
    state = owner.get();
    return Routine{std::move(owner)};
}

void Routine::promise_type::unhandled_exception() { state->failure = std::current_exception(); }

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    state->WaitFor(State::Wait::Frame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    state->WaitFor(State::Wait::EndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    state->WaitFor(State::Wait::GameTime, Time::now() + wait.duration);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds wait) {
    state->WaitFor(State::Wait::RealTime, Time::realNow() + wait.duration);
    return {};
}

Routine::promise_type::Awaited Routine::promise_type::await_transform(const Routine& other) {
    state->inner = other.state;
    // A routine not yet started is taken over and takes its first step at once. One already
    // started is only watched, and its own stepper keeps driving it.
    state->ownsInner = other.state && !other.state->started;
    if (state->ownsInner) state->inner->Advance(nullptr);
    // If the nested routine has already ended, or the handle is empty, there is no suspension. If
    // this routine was stopped meanwhile it suspends anyway, so that Advance can destroy it.
    return {.ready = !state->finished && (!state->inner || state->inner->finished), .state = state};
}

void Routine::promise_type::Awaited::await_resume() const {
    const std::shared_ptr<State> ended = std::move(state->inner);
    // The failure of a watched routine belongs to whoever steps it, so only an owned one's is
    // thrown here.
    if (ended && state->ownsInner) ended->RethrowFailure();
}

}  // namespace engine

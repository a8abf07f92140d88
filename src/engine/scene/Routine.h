#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

namespace engine {

/// What a routine can wait for, besides another routine. Frames go on at time scale 0; `Seconds` do not.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    double duration;
};
struct RealSeconds {
    double duration;
};

/// A handle to a coroutine that is stepped once a frame, by `Component::StartRoutine` or by hand with `Step`.
/// Awaiting a fresh routine runs it as part of the awaiting one; awaiting a started one waits for its end.
/// A routine that is stopped or dropped in the middle of its own step still runs on to its next wait.
class Routine {
public:
    class promise_type;
    enum class Phase { Frame, EndOfFrame };

    Routine() = default;

    /// Whether it has steps left. An empty handle has none.
    bool running() const;
    explicit operator bool() const { return running(); }
    /// Whether it has steps left and is not in the middle of one.
    bool waiting() const;

    /// Runs one step now, whatever it is waiting for, and tells whether it has more. Throws what the step throws.
    bool Step() const;
    /// Runs one step if its wait is over.
    void StepIfDue(Phase phase) const;
    void Stop() const;

private:
    struct State;

    explicit Routine(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

class Routine::promise_type {
public:
    struct Awaited {
        bool ready;
        bool await_ready() const { return ready; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const;
        State* state;
    };

    Routine get_return_object();
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(RealSeconds wait);
    Awaited await_transform(const Routine& other);

private:
    State* state = nullptr;
};

}  // namespace engine

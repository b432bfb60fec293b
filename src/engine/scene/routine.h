#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace ember {

/// What a routine waits for: `co_await NextStep()`.
struct Wait {
    enum class Phase { Step, Frame, EndOfFrame };
    Phase phase = Phase::Frame;
    int64_t frames = 0;
};

inline Wait NextFrame() {
    return {Wait::Phase::Frame, 1};
}
inline Wait NextStep() {
    return {Wait::Phase::Step};
}
inline Wait EndOfFrame() {
    return {Wait::Phase::EndOfFrame};
}
/// Seconds of game time, and at least one frame.
Wait Seconds(float seconds);

/// Work that is spread over frames, written as a coroutine and run by `Component::StartRoutine`. It may await a `Wait`
/// or another routine. Take arguments by value, and never write one as a lambda that captures: both would dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// Runs to the next wait. False when the routine has ended instead.
    bool Resume();
    const Wait& Awaited() const;

private:
    explicit Routine(Frame frame) : frame(frame) {}
    Frame frame;
};

struct Routine::promise_type {
    Wait wait;
    /// The routine that this one is waiting for, if any.
    Routine inner;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait awaited) {
        wait = awaited;
        return {};
    }
    std::suspend_always await_transform(Routine&& routine) {
        inner = std::move(routine);
        return {};
    }
};

}  // namespace ember

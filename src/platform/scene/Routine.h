#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace px {

using RoutineId = uint64_t;
struct RoutineState;

// What a suspended routine waits for.
enum class WaitKind { None, Frame, FixedStep, Seconds, UnscaledSeconds, EndOfFrame, Until, Child };

// A waiting routine: a C++20 coroutine owned by a behaviour. Inside it, co_await
// px::nextFrame(), px::nextFixedStep(), px::waitSeconds(s), px::waitSecondsUnscaled(s),
// px::endOfFrame(), px::waitUntil(pred), or another Routine (which runs to its end first).
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

    // co_await on a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_{};
};

// The awaitables.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() {
    return {WaitKind::Frame};
}
inline WaitAwaiter nextFixedStep() {
    return {WaitKind::FixedStep};
}
inline WaitAwaiter waitSeconds(double seconds) {
    return {WaitKind::Seconds, seconds};
}
inline WaitAwaiter waitSecondsUnscaled(double seconds) {
    return {WaitKind::UnscaledSeconds, seconds};
}
inline WaitAwaiter endOfFrame() {
    return {WaitKind::EndOfFrame};
}
// Resumes in the first frame (after the every-frame operations) in which pred() is true.
inline WaitAwaiter waitUntil(std::function<bool()> pred) {
    return {WaitKind::Until, 0, std::move(pred)};
}

}  // namespace px

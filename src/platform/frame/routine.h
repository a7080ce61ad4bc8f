// Timed routines: a behaviour's coroutine that runs in steps, each step ending in a wait.
//
//   Routine Blink() { for (;;) { show(); co_await wait_seconds(0.5); hide(); co_await next_frame(); } }
//
// A routine does nothing until it is handed to Routines::start (Behaviour::start_routine), which runs
// its first step at once, inside that call. Dropping a Routine unstarted is a compile warning.
#pragma once

#include <exception>
#include <utility>

#include "platform/frame/coro.h"

namespace qs {

struct Wait {
    enum class Kind { Frame, Seconds, EndOfFrame };
    Kind kind = Kind::Frame;
    double seconds = 0;  // for Kind::Seconds: the length asked for, then the clock time to resume at
    bool armed = false;  // Seconds: `seconds` has been turned into a resume time
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    Wait& wait() { return handle_.promise().wait; }
    // Runs one step; rethrows what the step threw.
    void resume();

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a step waits for.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = wait; }
    void await_resume() const noexcept {}
};

inline WaitAwaiter next_frame() { return {Wait{Wait::Kind::Frame}}; }
inline WaitAwaiter end_of_frame() { return {Wait{Wait::Kind::EndOfFrame}}; }
inline WaitAwaiter wait_seconds(double seconds) { return {Wait{Wait::Kind::Seconds, seconds}}; }

}  // namespace qs

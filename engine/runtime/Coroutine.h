// Routines: C++20 coroutines hosted by a ScriptComponent. A routine is a function returning
// Routine that suspends with `co_await` on one of the waits below; the host starts it with
// StartRoutine, which runs its first step at once, up to the first wait.
//   co_await NextFrame{};                  resume in the next frame's routine step
//   co_await WaitForSeconds(s);            s seconds of scaled time (at least one frame, even 0)
//   co_await WaitForRealSeconds(s);    s seconds of real time (runs at time scale 0)
//   co_await WaitUntil(pred) / WaitWhile(pred);  checked now, then once per routine step
//   co_await WaitForEndOfFrame{};          after the frame's late updates
//   co_await WaitForFixedUpdate{};         after the next fixed step
//   co_await OtherRoutine(args);           run another routine inline until it ends
//   co_await handle;                       wait until a started routine (Coroutine) ends
// Depends on the standard library only; scheduling lives in the engine's world.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

namespace engine::detail {
struct RoutineState;
}

class Routine {
public:
    struct promise_type {
        engine::detail::RoutineState* routine = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Logs the exception; the whole routine ends.
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over (to the scheduler); this object becomes empty.
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine runs it inline, within the awaiting routine, until it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{release()}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

using RoutineHandle = Routine::Handle;

// The handle StartRoutine returns. Empty when nothing was started; copies name the same
// routine. Awaiting it waits until that routine has ended (at once when it already has).
class Coroutine {
public:
    Coroutine() = default;
    explicit operator bool() const { return static_cast<bool>(routine_); }
    bool isRunning() const;
    friend bool operator==(const Coroutine& a, const Coroutine& b) {
        return a.routine_ == b.routine_;
    }

    bool await_ready() const noexcept { return !isRunning(); }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}

    // Internal.
    explicit Coroutine(std::shared_ptr<engine::detail::RoutineState> r) : routine_(std::move(r)) {}
    const std::shared_ptr<engine::detail::RoutineState>& routine() const { return routine_; }

private:
    std::shared_ptr<engine::detail::RoutineState> routine_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

struct WaitForRealSeconds {
    float seconds;
    explicit WaitForRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool await_ready() const;
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
};

class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool await_ready() const;
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}

private:
    std::function<bool()> predicate_;
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle h) const;
    void await_resume() const noexcept {}
};

#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/routine/RoutineFrames.h"

namespace Engine {

class Component;

// Names a running routine; reads as not running once it finished or was stopped (the slot's
// generation moves on when it is reused).
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: never started

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle&) const = default;
};

// The return type of a routine: a C++20 coroutine that waits with co_await on the awaitables below.
// A routine is owned by the component that starts it (Component::StartRoutine).
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from RoutineFrames, so starting routines in a warm game allocates nothing.
        static void* operator new(std::size_t size) { return RoutineFrames::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Give(frame, size); }

        std::uint32_t slot = 0;  // set when the scheduler adopts the coroutine
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_handle) _handle.destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(_handle, {}); }

    // `co_await Child();` starts the child under the same owner and resumes when it has finished.
    struct ChildAwaiter {
        Handle child;
        RoutineHandle started{};
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle _handle{};
};

namespace RoutineWait {
enum class Kind : std::uint8_t { None, NextFrame, Seconds, RealSeconds, Condition, EndOfFrame, FixedStep, Routine };
// Records what the suspended routine in `slot` waits for.
void Set(std::uint32_t slot, Kind kind, double value = 0.0);
void SetCondition(std::uint32_t slot, bool (*pred)(void*), void* ctx);
void SetRoutine(std::uint32_t slot, RoutineHandle child);
double RandomSeconds(float minSeconds, float maxSeconds);
}  // namespace RoutineWait

// Awaitables. Every wait lasts at least until the next frame, except EndOfFrame, which resumes after
// the current frame has rendered.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { RoutineWait::Set(h.promise().slot, RoutineWait::Kind::NextFrame); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { RoutineWait::Set(h.promise().slot, RoutineWait::Kind::EndOfFrame); }
    void await_resume() const noexcept {}
};

struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { RoutineWait::Set(h.promise().slot, RoutineWait::Kind::FixedStep); }
    void await_resume() const noexcept {}
};

// Scaled game time.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait::Set(h.promise().slot, RoutineWait::Kind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Real time: unaffected by the time scale.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait::Set(h.promise().slot, RoutineWait::Kind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

// Scaled game time, a random duration between the bounds.
struct WaitRandomSeconds {
    float minSeconds, maxSeconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait::Set(h.promise().slot, RoutineWait::Kind::Seconds, RoutineWait::RandomSeconds(minSeconds, maxSeconds));
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame the predicate holds (WaitUntil) or stops holding (WaitWhile). The
// predicate lives in the suspended coroutine's frame, so waiting allocates nothing.
template <class F, bool Until>
struct WaitCondition {
    F pred;
    bool await_ready() { return Until ? bool(pred()) : !bool(pred()); }
    void await_suspend(Routine::Handle h) {
        RoutineWait::SetCondition(h.promise().slot, &Eval, this);
    }
    void await_resume() const noexcept {}
    static bool Eval(void* self) {
        auto* w = static_cast<WaitCondition*>(self);
        return Until ? bool(w->pred()) : !bool(w->pred());
    }
};
template <class F>
auto WaitUntil(F pred) {
    return WaitCondition<F, true>{std::move(pred)};
}
template <class F>
auto WaitWhile(F pred) {
    return WaitCondition<F, false>{std::move(pred)};
}

// `co_await handle;` waits for another running routine to finish.
struct WaitRoutine {
    RoutineHandle handle;
    bool await_ready() const { return !handle.IsRunning(); }
    void await_suspend(Routine::Handle h) const { RoutineWait::SetRoutine(h.promise().slot, handle); }
    void await_resume() const noexcept {}
};
inline WaitRoutine operator co_await(RoutineHandle h) { return WaitRoutine{h}; }

}  // namespace Engine

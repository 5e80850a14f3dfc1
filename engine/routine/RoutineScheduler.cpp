/*
 * Runs coroutines cooperatively from a shared slot array. Start adopts a coroutine into a slot and
 * runs it to its first wait; the awaitables record in the slot what it waits for, and the frame,
 * fixed-step and end-of-frame passes resume those whose wait is over. s_order holds the routines
 * in start order, while freed slots are reused through s_free. Handles pair a slot with a
 * generation, so a stale one reads as not running.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
// Clocks accumulate float frame steps; a wait of exactly N frames must not miss by a rounding error.
constexpr double kClockSlack = 1e-6;
}  // namespace

bool RoutineHandle::IsRunning() const { return RoutineScheduler::IsRunning(*this); }

// Swallowing the exception lets the coroutine reach its final suspend point, where Resume sees it
// as done and frees it.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    std::uint32_t parentSlot = parent.promise().slot;
    // Copied out before Adopt, which may grow the slot array and move its elements.
    const Component* owner = RoutineScheduler::s_slots[parentSlot].owner;
    started = RoutineScheduler::Adopt(owner, std::exchange(child, {}));
    RoutineScheduler::Resume(started.slot);
    if (!started.IsRunning()) return false;  // finished at once: carry on without a frame's delay
    RoutineWait::SetRoutine(parentSlot, started);
    return true;
}

namespace RoutineWait {
void Set(std::uint32_t slot, Kind kind, double value) {
    auto& s = RoutineScheduler::s_slots[slot];
    s.kind = kind;
    // Ready compares this with the current frame, so even a wait of 0 seconds lasts until a later
    // frame.
    s.suspendedFrame = Time::frameCount();
    if (kind == Kind::Seconds) s.until = Time::time() + value;
    if (kind == Kind::RealSeconds) s.until = Time::unscaledTime() + value;
}
void SetCondition(std::uint32_t slot, bool (*pred)(void*), void* ctx) {
    Set(slot, Kind::Condition);
    auto& s = RoutineScheduler::s_slots[slot];
    s.pred = pred;
    // The context points into the suspended coroutine's frame, so it is valid only until that
    // coroutine resumes or is destroyed.
    s.predCtx = ctx;
}
void SetRoutine(std::uint32_t slot, RoutineHandle child) {
    Set(slot, Kind::Routine);
    RoutineScheduler::s_slots[slot].waitingFor = child;
}
double RandomSeconds(float minSeconds, float maxSeconds) {
    if (maxSeconds < minSeconds) std::swap(minSeconds, maxSeconds);
    return Random::Range(minSeconds, maxSeconds);
}
}  // namespace RoutineWait

RoutineHandle RoutineScheduler::Adopt(const Component* owner, Routine::Handle coroutine) {
    std::uint32_t index;
    if (!s_free.empty()) {
        index = s_free.back();
        s_free.pop_back();
    } else {
        index = std::uint32_t(s_slots.size());
        s_slots.emplace_back();
    }
    Slot& s = s_slots[index];
    s.coroutine = coroutine;
    s.owner = owner;
    // Moves on here and again in Free: a slot at 4 hands out 5, goes to 6 when freed and gives the
    // next routine 7, so the old handle never matches it.
    s.generation += 1;
    s.live = true;
    s.running = false;
    s.stopRequested = false;
    s.kind = RoutineWait::Kind::None;
    coroutine.promise().slot = index;
    s_order.push_back({index, s.generation});
    ++s_running;
    return {index, s.generation};
}

// The routine runs up to its first wait before this returns, so the handle may already read as
// finished. An empty routine gives a handle of generation 0.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    RoutineHandle handle = Adopt(owner, h);
    Resume(handle.slot);
    return handle;
}

void RoutineScheduler::Resume(std::uint32_t slot) {
    {
        Slot& s = s_slots[slot];
        s.running = true;
        // Cleared so that a kind still at None afterwards shows that no wait was recorded.
        s.kind = RoutineWait::Kind::None;
        s.coroutine.resume();
    }
    // The routine may have started others, which can move the slot array.
    Slot& s = s_slots[slot];
    s.running = false;
    if (s.coroutine.done() || s.stopRequested) {
        Free(slot);
    } else if (s.kind == RoutineWait::Kind::None) {
        // Suspended on a foreign awaitable: treat it as a one-frame wait.
        RoutineWait::Set(slot, RoutineWait::Kind::NextFrame);
    }
}

void RoutineScheduler::Free(std::uint32_t slot) {
    Slot& s = s_slots[slot];
    if (!s.live) return;
    Routine::Handle h = std::exchange(s.coroutine, {});
    s.live = false;
    s.owner = nullptr;
    s.pred = nullptr;
    s.predCtx = nullptr;
    s.generation += 1;
    s_free.push_back(slot);
    s_orderDirty = true;
    --s_running;
    // Destroyed last because destructors of the coroutine's locals may call back into the
    // scheduler; by now the slot is consistent and s is no longer used.
    if (h) h.destroy();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    if (handle.generation == 0 || handle.slot >= s_slots.size()) return false;
    const Slot& s = s_slots[handle.slot];
    // A routine asked to stop already reads as finished, so its waiters can go on and a second
    // Stop does nothing.
    return s.live && s.generation == handle.generation && !s.stopRequested;
}

int RoutineScheduler::runningCount() { return s_running; }

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Slot& s = s_slots[handle.slot];
    if (s.running)
        s.stopRequested = true;  // freed when it suspends
    else
        Free(handle.slot);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    if (!owner) return;
    // Goes by index and rereads the size, since freeing a routine can run code that starts others.
    for (std::uint32_t i = 0; i < s_slots.size(); ++i) {
        Slot& s = s_slots[i];
        if (s.live && s.owner == owner) Stop({i, s.generation});
    }
}

bool RoutineScheduler::Ready(const Slot& s) {
    using K = RoutineWait::Kind;
    bool laterFrame = Time::frameCount() > s.suspendedFrame;
    switch (s.kind) {
        case K::NextFrame: return laterFrame;
        // With until at 2.0, a clock at 1.9999995 is close enough.
        case K::Seconds: return laterFrame && Time::time() + kClockSlack >= s.until;
        case K::RealSeconds: return laterFrame && Time::unscaledTime() + kClockSlack >= s.until;
        case K::Condition: return laterFrame && s.pred(s.predCtx);
        // Depends only on the other routine being gone, whether it finished or was stopped.
        case K::Routine: return !IsRunning(s.waitingFor);
        // Fixed-step and end-of-frame waits land here, leaving them to their own passes.
        default: return false;
    }
}

template <class Pred>
void RoutineScheduler::ResumeWhere(Pred&& pred) {
    // Routines started during the pass wait for the next one.
    std::size_t n = s_order.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Copied, not referenced, because a resumed routine may start others and make s_order
        // reallocate.
        auto [slot, generation] = s_order[i];
        const Slot& s = s_slots[slot];
        // The generation check skips an entry whose slot was freed and reused earlier in the pass.
        if (!s.live || s.generation != generation || s.running || s.stopRequested) continue;
        if (pred(s)) Resume(slot);
    }
    if (s_orderDirty) {
        // Dead entries are swept only after the loop, as erasing during it would shift the indices
        // still to visit.
        std::erase_if(s_order, [](const RoutineHandle& h) { return !IsRunning(h); });
        s_orderDirty = false;
    }
}

void RoutineScheduler::ResumeFixedStep() {
    ResumeWhere([](const Slot& s) { return s.kind == RoutineWait::Kind::FixedStep; });
}

void RoutineScheduler::ResumeFrame() { ResumeWhere([](const Slot& s) { return Ready(s); }); }

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const Slot& s) { return s.kind == RoutineWait::Kind::EndOfFrame; });
}

void RoutineScheduler::Reset() {
    // A running routine is passed over, since destroying a coroutine that is not suspended is
    // undefined behaviour.
    for (std::uint32_t i = 0; i < s_slots.size(); ++i)
        if (s_slots[i].live && !s_slots[i].running) Free(i);
    s_order.clear();
    s_orderDirty = false;
}

}  // namespace Engine

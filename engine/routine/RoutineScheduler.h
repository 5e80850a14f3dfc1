/*
 * Declares a scheduler that is used without an instance: its state is static, so callers across
 * the program share one slot table, one list of indices and one list of started routines. Start
 * turns a coroutine into a RoutineHandle, and Stop and IsRunning take that handle back. The public
 * Resume methods split the work by frame phase, while each slot carries the kind of wait its
 * coroutine is in and the data for that wait.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"

namespace Engine {

// Runs every routine. Slots are reused, so a warmed-up game starts, waits and resumes routines
// without heap allocation beyond the coroutine frames themselves.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAllOf(const Component* owner);
    static bool IsRunning(RoutineHandle handle);
    static int runningCount();

    // Frame phases.
    static void ResumeFixedStep();
    static void ResumeFrame();
    static void ResumeEndOfFrame();

    static void Reset();

private:
    friend struct Routine::ChildAwaiter;
    friend void RoutineWait::Set(std::uint32_t, RoutineWait::Kind, double);
    friend void RoutineWait::SetCondition(std::uint32_t, bool (*)(void*), void*);
    friend void RoutineWait::SetRoutine(std::uint32_t, RoutineHandle);

    struct Slot {
        Routine::Handle coroutine{};
        const Component* owner = nullptr;
        std::uint32_t generation = 0;
        bool live = false;
        bool running = false;
        bool stopRequested = false;
        RoutineWait::Kind kind = RoutineWait::Kind::None;
        std::int64_t suspendedFrame = 0;
        double until = 0.0;
        bool (*pred)(void*) = nullptr;
        void* predCtx = nullptr;
        RoutineHandle waitingFor{};
    };

    static RoutineHandle Adopt(const Component* owner, Routine::Handle coroutine);
    static void Resume(std::uint32_t slot);
    static void Free(std::uint32_t slot);
    static bool Ready(const Slot& s);
    template <class Pred>
    static void ResumeWhere(Pred&& pred);

    // Growing this vector can move its slots, so a Slot reference or pointer must not be held
    // across anything that may add one; an index stays valid.
    static inline std::vector<Slot> s_slots;
    static inline std::vector<std::uint32_t> s_free;
    static inline std::vector<RoutineHandle> s_order;  // started routines in start order
    static inline bool s_orderDirty = false;
    static inline int s_running = 0;
};

}  // namespace Engine

#include "engine/routine/RoutineFrames.h"

#include <new>

namespace Engine {
namespace {

struct FreeFrame {
    FreeFrame* next;
};

// Per thread, so no locking: a frame given back on another thread simply joins that thread's list.
thread_local FreeFrame* t_free[RoutineFrames::kLargest / RoutineFrames::kStep + 1] = {};

std::size_t ClassOf(std::size_t size) { return (size + RoutineFrames::kStep - 1) / RoutineFrames::kStep; }

}  // namespace

void* RoutineFrames::Take(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    if (FreeFrame* frame = t_free[c]) {
        t_free[c] = frame->next;
        return frame;
    }
    return ::operator new(c * kStep);
}

void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (size > kLargest) {
        ::operator delete(frame);
        return;
    }
    const std::size_t c = ClassOf(size);
    t_free[c] = new (frame) FreeFrame{t_free[c]};
}

}  // namespace Engine

#pragma once

// Counts every operator new of a benchmark program, to show that warm frames allocate nothing.
// Include it in the program's single source file: it replaces the global allocation functions.

#include <atomic>
#include <cstdlib>
#include <new>

namespace AllocationCounter {

inline std::atomic<long> s_count{0};
inline long count() { return s_count.load(std::memory_order_relaxed); }

// Through a pointer, so the compiler does not pair our free with its own idea of operator new.
inline void (*volatile s_release)(void*) = std::free;

inline void* Allocate(std::size_t n) {
    s_count.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace AllocationCounter

void* operator new(std::size_t n) { return AllocationCounter::Allocate(n); }
void* operator new[](std::size_t n) { return AllocationCounter::Allocate(n); }
void operator delete(void* p) noexcept { AllocationCounter::s_release(p); }
void operator delete[](void* p) noexcept { AllocationCounter::s_release(p); }
void operator delete(void* p, std::size_t) noexcept { AllocationCounter::s_release(p); }
void operator delete[](void* p, std::size_t) noexcept { AllocationCounter::s_release(p); }

#pragma once

// Counts every heap allocation of a benchmark program, to show that warm frames allocate nothing.
// Include it in the program's single source file: it replaces malloc, calloc, realloc and the
// aligned forms for the whole process (SDL, SDL_ttf and the C++ library included, since the
// program's own definitions take precedence over glibc's), and operator new goes through them, so
// a count of 0 means no allocation at all, not only none of ours.

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

extern "C" {
// glibc's own allocator under its internal names, which interposing malloc leaves reachable.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace AllocationCounter {

inline std::atomic<long> s_count{0};
inline long count() { return s_count.load(std::memory_order_relaxed); }
inline void Count() { s_count.fetch_add(1, std::memory_order_relaxed); }

inline void* New(std::size_t n) {
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

inline void* NewAligned(std::size_t n, std::align_val_t align) {
    if (void* p = std::aligned_alloc(std::size_t(align), (n + std::size_t(align) - 1) & ~(std::size_t(align) - 1)))
        return p;
    throw std::bad_alloc();
}

}  // namespace AllocationCounter

extern "C" {
void* malloc(std::size_t n) noexcept {
    AllocationCounter::Count();
    return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) noexcept {
    AllocationCounter::Count();
    return __libc_calloc(count, n);
}
// Every realloc counts: growing may move the block, and even shrinking goes into the allocator.
void* realloc(void* p, std::size_t n) noexcept {
    AllocationCounter::Count();
    return __libc_realloc(p, n);
}
void* aligned_alloc(std::size_t align, std::size_t n) noexcept {
    AllocationCounter::Count();
    return __libc_memalign(align, n);
}
void* memalign(std::size_t align, std::size_t n) noexcept {
    AllocationCounter::Count();
    return __libc_memalign(align, n);
}
int posix_memalign(void** out, std::size_t align, std::size_t n) noexcept {
    AllocationCounter::Count();
    void* p = __libc_memalign(align, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) noexcept { __libc_free(p); }
}

// Through malloc, so each is counted once there.
void* operator new(std::size_t n) { return AllocationCounter::New(n); }
void* operator new[](std::size_t n) { return AllocationCounter::New(n); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocationCounter::NewAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocationCounter::NewAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

// The memory of engine objects (game objects, transforms, components) and of their life tokens. A
// scene load builds and tears down thousands of small objects at once, more than the system
// allocator's per-thread caches hold; here each block size keeps its own list of freed blocks, which
// the next load takes again. Blocks come from chunks that live for the process: the number of
// objects a scene holds is what bounds the memory. Sizes above kLargest go to the system allocator.
class ObjectMemory {
public:
    ObjectMemory() = delete;

    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 1024;

    static void* Allocate(std::size_t size);
    // `size` is the one given to Allocate.
    static void Free(void* block, std::size_t size) noexcept;

    // What engine objects use: the blocks above, except in sanitizer builds, which keep the system
    // allocator so that the use of a freed object is caught.
    static void* AllocateObject(std::size_t size);
    static void FreeObject(void* block, std::size_t size) noexcept;
};

// Hands std::allocate_shared its memory from ObjectMemory.
template <class T>
struct ObjectAllocator {
    using value_type = T;
    ObjectAllocator() = default;
    template <class U>
    ObjectAllocator(const ObjectAllocator<U>&) {}  // NOLINT: rebinding
    T* allocate(std::size_t n) { return static_cast<T*>(ObjectMemory::AllocateObject(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ObjectMemory::FreeObject(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const ObjectAllocator<U>&) const { return true; }
};

// The lists that hold a scene together (its roots, a transform's children, an object's components).
template <class T>
using ObjectVector = std::vector<T, ObjectAllocator<T>>;

}  // namespace Engine

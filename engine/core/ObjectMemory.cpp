#include "engine/core/ObjectMemory.h"

#include <array>
#include <atomic>
#include <new>

namespace Engine {
namespace {

// Sanitizer builds hand engine objects to the system allocator.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kClasses = ObjectMemory::kLargest / ObjectMemory::kGranule;
// A chunk holds at least this many bytes of blocks of one size.
constexpr std::size_t kChunkBytes = 16 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    std::array<FreeBlock*, kClasses> free{};
    std::atomic_flag busy = ATOMIC_FLAG_INIT;  // objects are made on the main thread; this is a guard
};

// Never destroyed: objects are still freed while the process exits.
Lists& L() {
    static Lists* lists = new Lists();
    return *lists;
}

struct Lock {
    Lists& lists;
    explicit Lock(Lists& l) : lists(l) {
        while (lists.busy.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Lock() { lists.busy.clear(std::memory_order_release); }
};

std::size_t ClassOf(std::size_t size) { return (size + ObjectMemory::kGranule - 1) / ObjectMemory::kGranule - 1; }

// Carves a fresh chunk into blocks of class `c` and keeps all but the first on the free list.
void* Refill(Lists& lists, std::size_t c) {
    const std::size_t block = (c + 1) * ObjectMemory::kGranule;
    const std::size_t count = kChunkBytes / block > 0 ? kChunkBytes / block : 1;
    // The chunk is never freed: it is the backing store of the list.
    char* chunk = static_cast<char*>(::operator new(block * count));
    for (std::size_t i = count - 1; i >= 1; --i) {
        auto* b = reinterpret_cast<FreeBlock*>(chunk + i * block);
        b->next = lists.free[c];
        lists.free[c] = b;
    }
    return chunk;
}

}  // namespace

void* ObjectMemory::Allocate(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    Lists& lists = L();
    const Lock lock(lists);
    const std::size_t c = ClassOf(size);
    if (FreeBlock* b = lists.free[c]) {
        lists.free[c] = b->next;
        return b;
    }
    return Refill(lists, c);
}

void ObjectMemory::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    Lists& lists = L();
    const Lock lock(lists);
    const std::size_t c = ClassOf(size);
    auto* b = static_cast<FreeBlock*>(block);
    b->next = lists.free[c];
    lists.free[c] = b;
}

void* ObjectMemory::AllocateObject(std::size_t size) {
    return kPooled ? Allocate(size) : ::operator new(size);
}

void ObjectMemory::FreeObject(void* block, std::size_t size) noexcept {
    if (kPooled)
        Free(block, size);
    else
        ::operator delete(block);
}

}  // namespace Engine

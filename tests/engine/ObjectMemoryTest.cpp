#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectMemory.h"
#include "engine/core/Ref.h"

using namespace Engine;

namespace {

// A block filled with a pattern of its own, to see that no other block was handed the same bytes.
struct Block {
    void* memory;
    std::size_t size;
    unsigned char pattern;
};

void Fill(const Block& b) { std::memset(b.memory, b.pattern, b.size); }

bool Intact(const Block& b) {
    const auto* bytes = static_cast<const unsigned char*>(b.memory);
    for (std::size_t i = 0; i < b.size; ++i)
        if (bytes[i] != b.pattern) return false;
    return true;
}

}  // namespace

// Blocks of every size class edge, freed in an interleaved order and taken again, never share bytes
// and are aligned as the system allocator's are.
TEST(ObjectMemoryTest, BlocksOfMixedSizesNeverOverlapAcrossReuse) {
    struct Case {
        std::size_t size;
    };
    const Case cases[] = {{1}, {15}, {16}, {17}, {40}, {100}, {ObjectMemory::kLargest - 1}, {ObjectMemory::kLargest},
                          {ObjectMemory::kLargest + 1}, {4000}};
    std::vector<Block> live;
    unsigned char pattern = 1;
    auto take = [&](std::size_t size) {
        Block b{ObjectMemory::Allocate(size), size, pattern++};
        if (pattern == 0) pattern = 1;
        ASSERT_NE(b.memory, nullptr) << "size " << size;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.memory) % alignof(std::max_align_t), 0u) << "size " << size;
        Fill(b);
        live.push_back(b);
    };
    // More blocks of each size than one chunk holds, so that refills are crossed too.
    for (int round = 0; round < 40; ++round)
        for (const Case& c : cases) take(c.size);
    // Every other block goes back, then as many are taken again: reused blocks must not meet live ones.
    std::vector<Block> kept;
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (i % 2 == 0) {
            ObjectMemory::Free(live[i].memory, live[i].size);
        } else {
            kept.push_back(live[i]);
        }
    }
    live = kept;
    for (int round = 0; round < 20; ++round)
        for (const Case& c : cases) take(c.size);
    for (const Block& b : live) EXPECT_TRUE(Intact(b)) << "a block of " << b.size << " bytes was overwritten";
    for (const Block& b : live) ObjectMemory::Free(b.memory, b.size);
}

// A life token outlives its object while a Ref holds it, whatever memory the object came from.
TEST(ObjectMemoryTest, RefsOutliveTheirObjectsMemory) {
    struct Probe : EngineObject {
        std::string payload = std::string(200, 'x');
    };
    auto* probe = new Probe();
    Ref<Probe> ref(probe);
    EXPECT_EQ(ref.get(), probe);
    delete probe;
    EXPECT_FALSE(ref) << "the token died with the object";
    // The freed block is taken again; the old Ref must still read as empty.
    auto* next = new Probe();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<Probe>(next));
    delete next;
}

#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <utility>

#include "framework/pool/IPoolStackProxy.h"

namespace Quorix::Framework {

// A lock-free last-in-first-out store for pools shared between threads (a Treiber stack).
//
// Nodes live in chunks that are never freed while the store exists and are addressed by 32-bit
// index, so a thread that lost a race may still read a node safely. Each stack head is one 64-bit word:
// the top node's index and a counter bumped by every successful exchange, so a head that was popped and
// pushed back meanwhile (the ABA case) no longer compares equal. Popped nodes go to a free stack of
// the same kind and are reused. Contains walks the stack and is exact only while no other thread
// pushes or pops.
template <class T>
class ConcurrentPoolStackProxy final : public IPoolStackProxy<T> {
public:
    ConcurrentPoolStackProxy() = default;
    ConcurrentPoolStackProxy(const ConcurrentPoolStackProxy&) = delete;
    ConcurrentPoolStackProxy& operator=(const ConcurrentPoolStackProxy&) = delete;
    ~ConcurrentPoolStackProxy() override {
        for (auto& chunk : _chunks) delete[] chunk.load(std::memory_order_relaxed);
    }

    int count() const override { return _count.load(std::memory_order_relaxed); }

    void Clear() override {
        T item;
        while (TryPop(item)) {
        }
    }

    bool Contains(const T& item) const override {
        for (std::uint32_t index = IndexOf(m_Stack.load(std::memory_order_acquire)); index != 0;
             index = NodeAt(index).next.load(std::memory_order_relaxed))
            if (NodeAt(index).value == item) return true;
        return false;
    }

    void Push(T item) override {
        const std::uint32_t index = AcquireNode();
        NodeAt(index).value = std::move(item);
        PushNode(m_Stack, index);
        _count.fetch_add(1, std::memory_order_relaxed);
    }

    bool TryPop(T& item) override {
        const std::uint32_t index = PopNode(m_Stack);
        if (index == 0) {
            item = T{};
            return false;
        }
        _count.fetch_sub(1, std::memory_order_relaxed);
        Node& node = NodeAt(index);
        item = std::move(node.value);
        node.value = T{};
        PushNode(_free, index);
        return true;
    }

private:
    struct Node {
        T value{};
        // Atomic because a thread that lost a race may read it while the node is being reused.
        std::atomic<std::uint32_t> next{0};
    };

    // Chunk k holds 64 << k nodes; 27 chunks cover every 32-bit index.
    static constexpr std::uint64_t kFirstChunkSize = 64;
    static constexpr int kChunkCount = 27;

    static std::uint64_t Pack(std::uint32_t index, std::uint32_t tag) { return (std::uint64_t(tag) << 32) | index; }
    static std::uint32_t IndexOf(std::uint64_t head) { return static_cast<std::uint32_t>(head); }
    static std::uint32_t TagOf(std::uint64_t head) { return static_cast<std::uint32_t>(head >> 32); }

    // Index 0 means "none", so node indexes start at 1.
    static std::pair<int, std::uint64_t> Locate(std::uint32_t index) {
        const std::uint64_t slot = std::uint64_t(index) - 1 + kFirstChunkSize;
        const int chunk = std::bit_width(slot) - 1 - std::bit_width(kFirstChunkSize - 1);
        return {chunk, slot - (kFirstChunkSize << chunk)};
    }

    Node& NodeAt(std::uint32_t index) const {
        const auto [chunk, offset] = Locate(index);
        return _chunks[std::size_t(chunk)].load(std::memory_order_acquire)[offset];
    }

    std::uint32_t AcquireNode() {
        if (std::uint32_t reused = PopNode(_free)) return reused;
        const std::uint32_t index = _fresh.fetch_add(1, std::memory_order_relaxed) + 1;
        std::atomic<Node*>& chunk = _chunks[std::size_t(Locate(index).first)];
        if (!chunk.load(std::memory_order_acquire)) {
            Node* fresh = new Node[kFirstChunkSize << Locate(index).first];
            Node* expected = nullptr;
            if (!chunk.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) delete[] fresh;
        }
        return index;
    }

    void PushNode(std::atomic<std::uint64_t>& head, std::uint32_t index) {
        Node& node = NodeAt(index);
        std::uint64_t top = head.load(std::memory_order_relaxed);
        do {
            node.next.store(IndexOf(top), std::memory_order_relaxed);
        } while (!head.compare_exchange_weak(top, Pack(index, TagOf(top) + 1), std::memory_order_release,
                                             std::memory_order_relaxed));
    }

    std::uint32_t PopNode(std::atomic<std::uint64_t>& head) {
        std::uint64_t top = head.load(std::memory_order_acquire);
        for (;;) {
            const std::uint32_t index = IndexOf(top);
            if (index == 0) return 0;
            const std::uint32_t next = NodeAt(index).next.load(std::memory_order_relaxed);
            if (head.compare_exchange_weak(top, Pack(next, TagOf(top) + 1), std::memory_order_acquire,
                                           std::memory_order_acquire))
                return index;
        }
    }

    static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

    std::atomic<std::uint64_t> m_Stack{0};
    std::atomic<std::uint64_t> _free{0};
    std::atomic<std::uint32_t> _fresh{0};
    std::atomic<int> _count{0};
    std::array<std::atomic<Node*>, kChunkCount> _chunks{};
};

}  // namespace Quorix::Framework

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class EngineObject;

// Engine-internal bookkeeping of live behaviours: the per-frame lists in creation order, the deferred
// destroy queue, and the lifecycle transitions every component goes through. Each frame callback has
// its own list, and a component leaves a list for good once its class turns out to have no such
// callback, so a pass walks only the components with work in it.
class Runtime {
public:
    static std::uint64_t NextSeq() { return ++s_seq; }

    // Lifecycle transitions; each is idempotent.
    static void Awake(Component& c);
    static void Enable(Component& c);
    static void Disable(Component& c);
    static void Destroyed(Component& c);

    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();

    static void QueueDestroy(GameObject* object);
    static void QueueDestroy(Component* component);
    static void ProcessDestroyQueue();

    static void Reset();

private:
    struct Entry {
        std::uint64_t seq;
        Component* component;  // null once unregistered during a pass
    };
    // One list of entries sorted by creation order; emptied entries are compacted after a pass.
    // A component notes in `Component::_listed` the lists that hold it, so taking it out of the
    // lists it was never in (or has left) costs no search.
    struct List {
        explicit List(std::uint8_t listBit) : bit(listBit) {}
        std::vector<Entry> entries;
        bool dirty = false;
        const std::uint8_t bit;  // this list's flag in Component::_listed
        void Add(Component& c);
        void Remove(Component& c);
        void Compact();
        void Clear();
    };
    struct Pending {
        std::weak_ptr<void> life;
        GameObject* object;
        Component* component;
    };
    enum Phase : std::uint8_t { kFixed, kUpdate, kLate, kPhaseCount };

    static void Register(Component& c);
    static void Unregister(Component& c);
    static void Flush();
    static void RunPhase(Phase phase);

    static inline std::uint64_t s_seq = 0;
    static std::array<List, kPhaseCount> s_phases;
    static List s_unstarted;  // registered, Start not run yet
    static inline std::vector<Component*> s_added;  // enabled while a pass runs; join after it
    static inline int s_passDepth = 0;
    static inline std::vector<Pending> s_destroyQueue;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class EngineObject;

// Engine-internal bookkeeping of live behaviours: the per-frame list in creation order, the deferred
// destroy queue, and the lifecycle transitions every component goes through.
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
    struct Pending {
        std::weak_ptr<void> life;
        GameObject* object;
        Component* component;
    };

    static void Register(Component& c);
    static void Unregister(Component& c);
    static void Flush();
    template <class Fn>
    static void ForEachStarted(Fn&& fn);

    static inline std::uint64_t s_seq = 0;
    static inline std::vector<Entry> s_behaviours;
    static inline std::vector<Component*> s_added;  // enabled while a pass runs; join after it
    static inline int s_passDepth = 0;
    static inline bool s_dirty = false;
    static inline std::vector<Pending> s_destroyQueue;
};

}  // namespace Engine

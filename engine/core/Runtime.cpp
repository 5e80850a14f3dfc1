#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

void Runtime::Awake(Component& c) {
    if (c._awoken) return;
    c._awoken = true;
    c.Awake();
}

void Runtime::Enable(Component& c) {
    if (c._enableCalled || c._destroyed) return;
    c._enableCalled = true;
    if (c.receivesFrameCallbacks()) Register(c);
    c.OnEnable();
}

void Runtime::Disable(Component& c) {
    if (!c._enableCalled) return;
    c._enableCalled = false;
    if (c.receivesFrameCallbacks()) Unregister(c);
    c.StopAllRoutines();
    c.OnDisable();
}

void Runtime::Destroyed(Component& c) {
    if (c._destroyed) return;
    Disable(c);
    c._destroyed = true;
    if (c._awoken) c.OnDestroy();
}

void Runtime::Register(Component& c) {
    if (s_passDepth > 0) {
        s_added.push_back(&c);
        return;
    }
    auto it = std::lower_bound(s_behaviours.begin(), s_behaviours.end(), c._seq,
                               [](const Entry& e, std::uint64_t seq) { return e.seq < seq; });
    if (it != s_behaviours.end() && it->seq == c._seq)
        it->component = &c;
    else
        s_behaviours.insert(it, Entry{c._seq, &c});
}

void Runtime::Unregister(Component& c) {
    if (auto it = std::find(s_added.begin(), s_added.end(), &c); it != s_added.end()) {
        s_added.erase(it);
        return;
    }
    auto it = std::lower_bound(s_behaviours.begin(), s_behaviours.end(), c._seq,
                               [](const Entry& e, std::uint64_t seq) { return e.seq < seq; });
    if (it == s_behaviours.end() || it->seq != c._seq) return;
    // Emptied in place and compacted once after the next pass: mass deactivation stays linear.
    it->component = nullptr;
    s_dirty = true;
}

void Runtime::Flush() {
    if (s_passDepth > 0) return;
    if (s_dirty) {
        std::erase_if(s_behaviours, [](const Entry& e) { return e.component == nullptr; });
        s_dirty = false;
    }
    // Index loop: registering never happens here (depth is 0), but keep it simple and allocation-free.
    for (std::size_t i = 0; i < s_added.size(); ++i) Register(*s_added[i]);
    s_added.clear();
}

template <class Fn>
void Runtime::ForEachStarted(Fn&& fn) {
    ++s_passDepth;
    for (std::size_t i = 0; i < s_behaviours.size(); ++i) {
        Component* c = s_behaviours[i].component;
        if (c && c->_started) fn(*c);
    }
    --s_passDepth;
    Flush();
}

void Runtime::RunFixedUpdate() {
    ForEachStarted([](Component& c) { c.FixedUpdate(); });
}

void Runtime::RunUpdate() {
    // Every Start of the frame runs before the first Update, so a component sees its siblings started.
    ++s_passDepth;
    for (std::size_t i = 0; i < s_behaviours.size(); ++i) {
        Component* c = s_behaviours[i].component;
        if (c && !c->_started) {
            c->_started = true;
            c->Start();
        }
    }
    --s_passDepth;
    ForEachStarted([](Component& c) { c.Update(); });
}

void Runtime::RunLateUpdate() {
    ForEachStarted([](Component& c) { c.LateUpdate(); });
}

void Runtime::QueueDestroy(GameObject* object) {
    if (!object || object->_destroying) return;
    s_destroyQueue.push_back({object->lifeToken(), object, nullptr});
}

void Runtime::QueueDestroy(Component* component) {
    if (!component || component->_destroyed) return;
    s_destroyQueue.push_back({component->lifeToken(), nullptr, component});
}

void Runtime::ProcessDestroyQueue() {
    // Destroy callbacks may queue more; the index loop picks those up in the same pass.
    for (std::size_t i = 0; i < s_destroyQueue.size(); ++i) {
        Pending p = s_destroyQueue[i];
        if (p.life.expired()) continue;
        if (p.object)
            GameObject::DestroyImmediate(p.object);
        else
            GameObject::DestroyImmediate(p.component);
    }
    s_destroyQueue.clear();
}

void Runtime::Reset() {
    s_behaviours.clear();
    s_added.clear();
    s_destroyQueue.clear();
    s_passDepth = 0;
    s_dirty = false;
}

}  // namespace Engine

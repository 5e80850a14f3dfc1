#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

// A phase list's flag is the phase's idle flag; the unstarted list takes the next one.
std::array<Runtime::List, Runtime::kPhaseCount> Runtime::s_phases{List(1u << kFixed), List(1u << kUpdate),
                                                                  List(1u << kLate)};
Runtime::List Runtime::s_unstarted(1u << kPhaseCount);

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

void Runtime::List::Add(Component& c) {
    c._listed |= bit;
    auto it = std::lower_bound(entries.begin(), entries.end(), c._seq,
                               [](const Entry& e, std::uint64_t seq) { return e.seq < seq; });
    if (it != entries.end() && it->seq == c._seq)
        it->component = &c;
    else
        entries.insert(it, Entry{c._seq, &c});
}

void Runtime::List::Remove(Component& c) {
    if (!(c._listed & bit)) return;
    c._listed &= std::uint8_t(~bit);
    auto it = std::lower_bound(entries.begin(), entries.end(), c._seq,
                               [](const Entry& e, std::uint64_t seq) { return e.seq < seq; });
    if (it == entries.end() || it->seq != c._seq || !it->component) return;
    // Emptied in place and compacted once after the next pass: mass deactivation stays linear.
    it->component = nullptr;
    dirty = true;
}

void Runtime::List::Compact() {
    if (!dirty) return;
    std::erase_if(entries, [](const Entry& e) { return e.component == nullptr; });
    dirty = false;
}

void Runtime::List::Clear() {
    entries.clear();
    dirty = false;
}

void Runtime::Register(Component& c) {
    if (s_passDepth > 0) {
        c._addedAt = std::int32_t(s_added.size());
        s_added.push_back(&c);
        return;
    }
    for (std::uint8_t phase = 0; phase < kPhaseCount; ++phase)
        if (!(c._idle & (1u << phase))) s_phases[phase].Add(c);
    if (!c._started) s_unstarted.Add(c);
}

void Runtime::Unregister(Component& c) {
    // Emptied in place by its known slot: a pass that builds and parks many copies stays linear.
    if (c._addedAt >= 0) {
        s_added[std::size_t(c._addedAt)] = nullptr;
        c._addedAt = -1;
        return;
    }
    for (List& list : s_phases) list.Remove(c);
    s_unstarted.Remove(c);
}

void Runtime::Flush() {
    if (s_passDepth > 0) return;
    for (List& list : s_phases) list.Compact();
    s_unstarted.Compact();
    // Index loop: registering never happens here (depth is 0), but keep it simple and allocation-free.
    for (std::size_t i = 0; i < s_added.size(); ++i)
        if (Component* c = s_added[i]) {
            c->_addedAt = -1;
            Register(*c);
        }
    s_added.clear();
}

void Runtime::RunPhase(Phase phase) {
    static constexpr void (Component::*kCallbacks[kPhaseCount])() = {
        &Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    const std::uint8_t idle = std::uint8_t(1u << phase);
    List& list = s_phases[phase];
    ++s_passDepth;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        Component* c = list.entries[i].component;
        if (!c || !c->_started) continue;
        (c->*kCallbacks[phase])();
        // The base callback ran: the class has none, so the component leaves this list for good.
        // (The entry is checked first: the call may have unregistered or destroyed the component.)
        if (list.entries[i].component == c && (c->_idle & idle)) {
            list.entries[i].component = nullptr;
            c->_listed &= std::uint8_t(~list.bit);
            list.dirty = true;
        }
    }
    --s_passDepth;
    Flush();
}

void Runtime::RunFixedUpdate() { RunPhase(kFixed); }

void Runtime::RunUpdate() {
    // Every Start of the frame runs before the first Update, so a component sees its siblings started.
    ++s_passDepth;
    for (std::size_t i = 0; i < s_unstarted.entries.size(); ++i) {
        Component* c = s_unstarted.entries[i].component;
        if (c && !c->_started) {
            c->_started = true;
            c->Start();
        }
    }
    --s_passDepth;
    // All started now (those enabled meanwhile wait in the added list).
    if (s_passDepth == 0) s_unstarted.Clear();
    RunPhase(kUpdate);
}

void Runtime::RunLateUpdate() { RunPhase(kLate); }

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
    for (List& list : s_phases) list.Clear();
    s_unstarted.Clear();
    for (Component* c : s_added)
        if (c) c->_addedAt = -1;
    s_added.clear();
    s_destroyQueue.clear();
    s_passDepth = 0;
}

}  // namespace Engine

#include "engine/tween/TweenManager.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/runtime/SequenceCore.h"
#include "engine/tween/runtime/TweenerCore.h"

namespace Engine {
namespace {

constexpr int kUpdateTypes = 3;
// Tweens run after the frame's routines and before anything later in the same phase.
constexpr int kSystemOrder = 0;

struct State {
    std::array<std::vector<TweenCore*>, kUpdateTypes> roots;  // creation order; null where one died
    std::array<int, kUpdateTypes> holes{};
    std::array<std::size_t, kUpdateTypes> firstHole{};  // the lowest emptied slot; valid while holes > 0
    std::vector<std::unique_ptr<TweenCore>> owned;
    std::vector<TweenerCore*> freeTweeners;
    std::vector<SequenceCore*> freeSequences;
    std::vector<TweenCore*> pending;  // killed, recycled once no pass is running
    int offsetSteps = 0;              // room every tweener's offset track keeps
    int depth = 0;
};

// Never destroyed: objects that hold tween handles may still ask about them during exit.
State& S() {
    static State* state = new State();
    return *state;
}

constexpr std::size_t kPrefetchAhead = 6;

void Prefetch(const TweenCore* tween) {
    if (!tween) return;
    const char* bytes = reinterpret_cast<const char*>(tween);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + 64);
    __builtin_prefetch(bytes + 128);
}

std::vector<TweenCore*>& RootsOf(UpdateType type) {
    return S().roots[std::size_t(type)];
}

// Hooks the manager into the frame loop once, when the tween code is linked in.
struct FrameHooks {
    FrameHooks() {
        Engine::AddSystem(FramePhase::FixedStep, kSystemOrder, [] {
            // A physics step is a fixed slice of game time; it has no unscaled variant.
            TweenManager::Update(UpdateType::Fixed, Time::fixedDeltaTime(), Time::fixedDeltaTime());
        });
        Engine::AddSystem(FramePhase::Update, kSystemOrder, [] {
            TweenManager::Update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
        });
        Engine::AddSystem(FramePhase::Late, kSystemOrder, [] {
            TweenManager::Update(UpdateType::Late, Time::deltaTime(), Time::unscaledDeltaTime());
        });
        Engine::AddShutdownHook([] { TweenManager::Reset(); });
    }
};
const FrameHooks s_frameHooks;

template <class Core, class Free>
Core& Spawn(Free& freeList) {
    Core* core;
    if (!freeList.empty()) {
        core = freeList.back();
        freeList.pop_back();
    } else {
        auto fresh = std::make_unique<Core>();
        core = fresh.get();
        S().owned.push_back(std::move(fresh));
    }
    return *core;
}

}  // namespace

void TweenManager::Update(UpdateType type, float deltaTime, float unscaledDeltaTime) {
    State& s = S();
    auto& roots = RootsOf(type);
    ++s.depth;
    // Tweens started during the pass wait for the next one; a Reset from a callback empties the list.
    for (std::size_t i = 0, n = roots.size(); i < n && i < roots.size(); ++i) {
        // Tweens are scattered objects: fetch a few ahead so their state is in cache when reached.
        if (i + kPrefetchAhead < roots.size()) Prefetch(roots[i + kPrefetchAhead]);
        TweenCore* tween = roots[i];
        if (!tween) continue;
        if (tween->linkBroken()) {
            Release(*tween);
            continue;
        }
        if (tween->Advance(tween->_unscaled ? unscaledDeltaTime : deltaTime)) Release(*tween);
    }
    if (--s.depth == 0) {
        Compact();
        RecyclePending();
    }
}

void TweenManager::KillAll(bool complete) {
    for (std::size_t type = 0; type < kUpdateTypes; ++type) {
        auto& roots = S().roots[type];
        for (std::size_t i = 0, n = roots.size(); i < n; ++i) {
            TweenCore* tween = roots[i];
            if (!tween) continue;
            if (complete) tween->Complete();
            Release(*tween);
        }
    }
}

void TweenManager::Reset() {
    State& s = S();
    for (auto& roots : s.roots) roots.clear();
    s.holes.fill(0);
    s.pending.clear();
    s.freeTweeners.clear();
    s.freeSequences.clear();
    for (auto& core : s.owned) {
        if (core->_active) {
            core->_active = false;
            ++core->_generation;
        }
        core->_listIndex = -1;
        s.pending.push_back(core.get());
    }
    // From inside a pass (a callback shutting the engine down) the running tween is still in use.
    if (s.depth == 0) RecyclePending();
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    int count = 0;
    for (std::size_t type = 0; type < kUpdateTypes; ++type) {
        auto& roots = S().roots[type];
        for (std::size_t i = 0, n = roots.size(); i < n; ++i) {
            TweenCore* tween = roots[i];
            if (!tween || tween->_target != target) continue;
            if (complete) tween->Complete();
            Release(*tween);
            ++count;
        }
    }
    return count;
}

int TweenManager::Complete(const void* target) {
    if (!target) return 0;
    int count = 0;
    for (std::size_t type = 0; type < kUpdateTypes; ++type) {
        auto& roots = S().roots[type];
        for (std::size_t i = 0, n = roots.size(); i < n; ++i) {
            TweenCore* tween = roots[i];
            if (!tween || tween->_target != target || tween->infinite() || tween->_isComplete) continue;
            tween->Complete();
            ++count;
        }
    }
    return count;
}

bool TweenManager::IsTweening(const void* target) {
    if (!target) return false;
    for (const auto& roots : S().roots)
        for (const TweenCore* tween : roots)
            if (tween && tween->_target == target && tween->_isPlaying) return true;
    return false;
}

void TweenManager::ReserveOffsetSteps(int steps) {
    State& s = S();
    if (steps <= s.offsetSteps) return;
    s.offsetSteps = steps;
    for (auto& core : s.owned)
        if (core->kind() == TweenCore::Kind::Tweener) static_cast<TweenerCore&>(*core).track().Reserve(steps);
}

int TweenManager::activeCount() {
    int count = 0;
    for (const auto& roots : S().roots)
        for (const TweenCore* tween : roots) count += tween ? 1 : 0;
    return count;
}

int TweenManager::pooledCount() {
    return int(S().freeTweeners.size() + S().freeSequences.size());
}

TweenerCore& TweenManager::SpawnTweener() {
    auto& core = Spawn<TweenerCore>(S().freeTweeners);
    core.track().Reserve(S().offsetSteps);  // a fresh one only: the others have the room already
    Activate(core);
    return core;
}

SequenceCore& TweenManager::SpawnSequence() {
    auto& core = Spawn<SequenceCore>(S().freeSequences);
    Activate(core);
    return core;
}

void TweenManager::Activate(TweenCore& tween) {
    tween._active = true;
    auto& roots = RootsOf(tween._updateType);
    tween._listIndex = int(roots.size());
    roots.push_back(&tween);
}

void TweenManager::Release(TweenCore& tween) {
    if (!tween._active) return;
    tween._active = false;
    ++tween._generation;
    Unlist(tween);
    if (tween.kind() == TweenCore::Kind::Sequence) {
        // Nested tweens die with their sequence, quietly: the sequence's OnKill speaks for them.
        static_cast<SequenceCore&>(tween).ForEachNested([](TweenCore& nested) {
            nested._parent = nullptr;
            nested.SetCallback(TweenCore::Event::Kill, nullptr);
            Release(nested);
        });
    }
    S().pending.push_back(&tween);
    tween.Fire(TweenCore::Event::Kill, tween._revision);
}

void TweenManager::Adopt(TweenCore& tween, SequenceCore& parent) {
    Unlist(tween);
    tween._parent = &parent;
}

void TweenManager::SetUpdateType(TweenCore& tween, UpdateType type) {
    if (tween._updateType == type) return;
    bool listed = tween._listIndex >= 0;
    Unlist(tween);
    tween._updateType = type;
    if (listed) Activate(tween);
}

void TweenManager::Unlist(TweenCore& tween) {
    if (tween._listIndex < 0) return;
    State& s = S();
    const std::size_t type = std::size_t(tween._updateType);
    const auto slot = std::size_t(tween._listIndex);
    s.roots[type][slot] = nullptr;
    if (s.holes[type]++ == 0 || slot < s.firstHole[type]) s.firstHole[type] = slot;
    tween._listIndex = -1;
}

void TweenManager::Compact() {
    State& s = S();
    for (std::size_t type = 0; type < kUpdateTypes; ++type) {
        if (s.holes[type] == 0) continue;
        // The tweens before the first hole keep their slots.
        auto& roots = s.roots[type];
        std::size_t kept = s.firstHole[type];
        for (std::size_t i = kept; i < roots.size(); ++i) {
            TweenCore* tween = roots[i];
            if (!tween) continue;
            tween->_listIndex = int(kept);
            roots[kept++] = tween;
        }
        roots.resize(kept);
        s.holes[type] = 0;
    }
}

void TweenManager::RecyclePending() {
    State& s = S();
    // Recycling drops captured callables, whose destructors may kill more tweens: index, don't iterate.
    for (std::size_t i = 0; i < s.pending.size(); ++i) {
        TweenCore* tween = s.pending[i];
        tween->Recycle();
        if (tween->kind() == TweenCore::Kind::Tweener)
            s.freeTweeners.push_back(static_cast<TweenerCore*>(tween));
        else
            s.freeSequences.push_back(static_cast<SequenceCore*>(tween));
    }
    s.pending.clear();
}

}  // namespace Engine

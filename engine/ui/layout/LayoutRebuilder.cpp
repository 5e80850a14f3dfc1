/*
 * Collects layout roots that need work and rebuilds them in passes. A mark climbs to its root and
 * queues it once; the late system, or a direct RebuildDirty call, takes the queue and lays out
 * each root that is still active. The queue, the rebuild flag and the root being laid out live in
 * one shared state, through which marks made during a rebuild are either dropped or left for the
 * next pass.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/ILayoutController.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/groups/LayoutGroup.h"

namespace Engine {
namespace {

struct Root {
    Ref<RectTransform> rect;
    int depth;
};

struct State {
    bool hooked = false;
    bool rebuilding = false;
    const RectTransform* current = nullptr;
    std::vector<Root> dirty;
    // Kept apart from the dirty list so that marks made while this one is being walked cannot
    // invalidate the loop.
    std::vector<Root> processing;
};

State& S() {
    static State s;
    return s;
}

// A rebuild that keeps marking new roots is cut off here; the rest waits for the next frame.
constexpr int kMaxPasses = 4;

// Registers the late system and the shutdown cleanup once, at the first queued mark.
void Hook() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    Engine::AddSystem(FramePhase::Late, LayoutRebuilder::kSystemOrder, [] { LayoutRebuilder::RebuildDirty(); });
    Engine::AddShutdownHook([] {
        S().dirty.clear();
        S().processing.clear();
    });
}

template <class T>
bool HasEnabled(const RectTransform& rect) {
    for (const auto& c : rect.gameObject()->components())
        if (c->isActiveAndEnabled() && dynamic_cast<const T*>(c.get())) return true;
    return false;
}

int Depth(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent()) ++d;
    return d;
}

void PerformLayoutCalculation(RectTransform& rect, bool horizontal) {
    // Sizes flow up: children first. Below an object with no say, nothing takes part in this root.
    if (!HasEnabled<ILayoutElement>(rect) && !HasEnabled<LayoutGroup>(rect)) return;
    for (int i = 0; i < rect.childCount(); ++i)
        if (RectTransform* child = RectTransform::From(rect.GetChild(i))) PerformLayoutCalculation(*child, horizontal);
    for (const auto& c : rect.gameObject()->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) {
            if (horizontal)
                e->CalculateLayoutInputHorizontal();
            else
                e->CalculateLayoutInputVertical();
        }
    }
}

void PerformLayoutControl(RectTransform& rect, bool horizontal) {
    // Rects flow down: an object sizes itself, then places its children, then they do the same.
    if (!HasEnabled<ILayoutController>(rect)) return;
    const auto& components = rect.gameObject()->components();
    // Two rounds over the components, own-rect controllers first, make the result independent of
    // component order: a group places children inside the size its fitter has just set.
    for (int ownRect = 1; ownRect >= 0; --ownRect)
        for (const auto& c : components) {
            if (!c->isActiveAndEnabled()) continue;
            auto* controller = dynamic_cast<ILayoutController*>(c.get());
            if (!controller || controller->drivesOwnRect() != bool(ownRect)) continue;
            if (horizontal)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
    for (int i = 0; i < rect.childCount(); ++i)
        if (RectTransform* child = RectTransform::From(rect.GetChild(i))) PerformLayoutControl(*child, horizontal);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    RectTransform* root = rect;
    // For a text in group B in group A, the root is A. If A has no enabled group, the climb stops
    // there and B is the root.
    for (RectTransform* p = RectTransform::From(rect->parent()); p && HasEnabled<LayoutGroup>(*p);
         p = RectTransform::From(p->parent()))
        root = p;
    // With no group above and no controller of its own, nothing would react to the change.
    if (root == rect && !HasEnabled<ILayoutController>(*rect)) return;
    State& s = S();
    // Setting sizes can mark the same root again; queuing it would repeat the rebuild until the
    // passes run out. Other roots are still queued.
    if (s.rebuilding && root == s.current) return;  // the rebuild under way covers it
    for (const Root& r : s.dirty)
        if (r.rect == root) return;
    Hook();
    s.dirty.push_back({root, Depth(root)});
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    State& s = S();
    // Only one root can be current at a time, so a nested call returns without doing anything.
    if (!rect || s.rebuilding) return;
    s.rebuilding = true;
    s.current = rect;
    PerformLayoutCalculation(*rect, true);
    PerformLayoutControl(*rect, true);
    // Heights are calculated only after widths are applied, because wrapped text measures its
    // height at the rect's current width.
    PerformLayoutCalculation(*rect, false);
    PerformLayoutControl(*rect, false);
    s.current = nullptr;
    s.rebuilding = false;
}

void LayoutRebuilder::RebuildDirty() {
    State& s = S();
    if (s.rebuilding) return;
    // Done before the loop so that roots marked here join the first pass.
    LayoutGroup::MarkGroupsWithChangedChildren();
    for (int pass = 0; pass < kMaxPasses && !s.dirty.empty(); ++pass) {
        // Processing is empty at this point, so the swap leaves the dirty list empty to receive
        // new marks.
        std::swap(s.dirty, s.processing);
        // Outer roots first: an inner one may change size when its parent is laid out.
        std::sort(s.processing.begin(), s.processing.end(), [](const Root& a, const Root& b) { return a.depth < b.depth; });
        for (const Root& r : s.processing)
            if (RectTransform* rect = r.rect.get(); rect && rect->gameObject()->activeInHierarchy())
                ForceRebuildLayoutImmediate(rect);
        s.processing.clear();
    }
}

}  // namespace Engine

/*
 * Combines the alpha, interactable and raycast settings of nested groups by walking up from a
 * transform. Awake registers a group on its RectTransform, where the walk finds it without a
 * component search. Alpha and raycast changes invalidate the canvases' collected trees.
 */
#include "engine/ui/core/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine {
namespace {

// Calls fn for each enabled group from `t` up, until fn returns false or a group ignores its parents.
template <class Fn>
void ForEachGroup(const Transform* t, Fn&& fn) {
    // Plain transforms and disabled groups are stepped over, not stopped at, so a disabled group
    // that ignores its parents does not cut the walk short.
    for (; t; t = t->parent()) {
        const RectTransform* rt = RectTransform::From(t);
        if (!rt) continue;
        const CanvasGroup* g = rt->canvasGroup();
        if (!g || !g->isActiveAndEnabled()) continue;
        if (!fn(*g) || g->ignoreParentGroups()) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Mathf::Clamp01(alpha);
    Canvas::InvalidateDrawLists();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    _blocksRaycasts = blocks;
    Canvas::InvalidateDrawLists();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    _ignoreParentGroups = ignore;
    Canvas::InvalidateDrawLists();
}

void CanvasGroup::OnEnable() { Canvas::InvalidateDrawLists(); }
void CanvasGroup::OnDisable() { Canvas::InvalidateDrawLists(); }

// A group at 0.5 inside another at 0.5 gives 0.25; with no groups the result stays 1.
float CanvasGroup::AlphaOf(const Transform* t) {
    float a = 1.f;
    ForEachGroup(t, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableOf(const Transform* t) {
    bool on = true;
    // The lambda returns the value it stores, so the first false ends the walk.
    ForEachGroup(t, [&](const CanvasGroup& g) { return on = g.interactable(); });
    return on;
}

bool CanvasGroup::BlocksRaycastsOf(const Transform* t) {
    bool on = true;
    ForEachGroup(t, [&](const CanvasGroup& g) { return on = g.blocksRaycasts(); });
    return on;
}

void CanvasGroup::Awake() {
    RectTransform* rt = RectTransform::From(transform());
    if (!rt) {
        Log::Error("CanvasGroup on '" + name() + "' needs a RectTransform; it has no effect");
        return;
    }
    // The first group registered keeps the slot.
    if (!rt->_canvasGroup) rt->_canvasGroup = this;
}

void CanvasGroup::OnDestroy() {
    RectTransform* rt = RectTransform::From(transform());
    if (rt && rt->_canvasGroup == this) rt->_canvasGroup = nullptr;
}

}  // namespace Engine

/*
 * Switches list entries on and off by comparing their world rectangles with the viewport's.
 * Construct records the viewport corners and the entries to watch; each scroll change then runs
 * ApplyVisibility over that list. Entries added later, or a viewport that moves or resizes, need
 * another Construct.
 */
#include "game/ui/layout/UIScrollRectOptimize.h"

#include <algorithm>

#include "engine/ui/core/RectTransform.h"
#include "framework/timing/WaitHelper.h"

namespace Game {

void UIScrollRectOptimize::Start() {
    if (Engine::ScrollRect* scroll = _scrollRect.get())
        _scrollListener = scroll->onValueChanged().Add([this](Engine::Vector2) { ScrollRect_OnValueChanged(); });
    // Waits for the end of the frame before measuring and collecting; passing this ties the wait
    // to the component.
    if (_initAutomatically) Quorix::Framework::WaitHelper::AfterEndOfFrame([this] { Construct(); }, this);
}

void UIScrollRectOptimize::OnDestroy() {
    if (Engine::ScrollRect* scroll = _scrollRect.get()) scroll->onValueChanged().Remove(_scrollListener);
}

void UIScrollRectOptimize::Construct() {
    Engine::ScrollRect* scroll = _scrollRect.get();
    Engine::Transform* parent = _targetParent.get();
    if (!scroll || !parent) return;
    // A scroll rect without a viewport of its own is measured by its own rectangle.
    Engine::RectTransform* viewport = scroll->viewport() ? scroll->viewport() : Engine::RectTransform::From(scroll->transform());
    viewport->GetWorldCorners(_viewportWorldCorners);
    _children.clear();
    // Entries hidden by an earlier pass are inactive too, so they must be reactivated before
    // constructing again or they drop out of the list.
    for (int i = 0; i < parent->childCount(); ++i)
        if (Engine::GameObject* child = parent->GetChild(i)->gameObject(); child->activeSelf()) _children.emplace_back(child);
    SetEnabled(true);
    ApplyVisibility();
}

void UIScrollRectOptimize::ScrollRect_OnValueChanged() {
    if (enabled()) ApplyVisibility();
}

namespace {

// Takes minimum and maximum over the corners, so their order does not matter.
Engine::Rect Bounds(const std::array<Engine::Vector2, 4>& corners) {
    Engine::Vector2 min = corners[0], max = corners[0];
    for (const Engine::Vector2& c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

bool UIScrollRectOptimize::IsVisible(const std::array<Engine::Vector2, 4>& corners,
                                     const std::array<Engine::Vector2, 4>& viewport) {
    const Engine::Rect entry = Bounds(corners), view = Bounds(viewport);
    // Strict comparisons exclude touching edges: an entry spanning y 100 to 150 is hidden by a
    // view spanning 0 to 100, but one starting at 99 shows.
    return entry.x < view.xMax() && entry.xMax() > view.x && entry.y < view.yMax() && entry.yMax() > view.y;
}

void UIScrollRectOptimize::ApplyVisibility() {
    for (const Engine::Ref<Engine::GameObject>& entry : _children) {
        Engine::GameObject* child = entry.get();
        // Entries destroyed since Construct are skipped.
        if (!child) continue;
        Engine::RectTransform::From(child->transform())->GetWorldCorners(_rectWorldConers);
        child->SetActive(IsVisible(_rectWorldConers, _viewportWorldCorners));
    }
}

}  // namespace Game

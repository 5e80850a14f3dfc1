/*
 * Holds what the layout groups share: which children take part, the totals reported per axis, and
 * the arithmetic that places a child. A rebuild starts in CalculateLayoutInputHorizontal, which
 * refills the child list and records a hash of the children. MarkGroupsWithChangedChildren later
 * compares that hash for the enabled groups, kept in one static list, and asks for a rebuild where
 * it differs.
 */
#include "engine/ui/layout/groups/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {
namespace {

bool IgnoresLayout(const GameObject& go) {
    for (const auto& c : go.components())
        if (const auto* e = dynamic_cast<const LayoutElement*>(c.get()); e && e->isActiveAndEnabled() && e->ignoreLayout())
            return true;
    return false;
}

// Returns a reference so that one axis can be written while the other keeps its value.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::From(transform()); }

void LayoutGroup::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void LayoutGroup::SetPadding(const RectOffset& padding) {
    if (padding == _padding) return;
    _padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (alignment == _childAlignment) return;
    _childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::OnEnable() {
    s_enabled.push_back(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    // The list holds raw pointers that MarkGroupsWithChangedChildren follows, so a disabled group
    // must leave it.
    std::erase(s_enabled, this);
    // The parent's layout may have counted on this group's sizes.
    if (RectTransform* rt = rectTransform(); rt && rt->parent()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        RectTransform* child = RectTransform::From(transform()->GetChild(i));
        if (child && child->gameObject()->activeInHierarchy() && !IgnoresLayout(*child->gameObject()))
            _rectChildren.push_back(child);
    }
    // Taken together with the list, so a later mismatch means the children changed after this
    // point.
    _signature = ChildrenSignature();
}

std::uint64_t LayoutGroup::ChildrenSignature() const {
    // FNV-1a over the children and their activation, in order.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        // Multiplying between the XORs makes order count, so a swap of two siblings shows up.
        h ^= v;
        h *= 1099511628211ull;
    };
    const Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        const GameObject* child = t->GetChild(i)->gameObject();
        mix(reinterpret_cast<std::uintptr_t>(child));
        mix(child->activeSelf() ? 1 : 2);
    }
    return h;
}

void LayoutGroup::MarkGroupsWithChangedChildren() {
    // Children change only with an activation (which reshapes the canvases) or a transform change
    // (a move, a new parent, a new sibling order).
    static std::uint64_t s_generation = 0, s_transforms = 0;
    if (s_generation == Canvas::generation() && s_transforms == Transform::changeCount()) return;
    s_generation = Canvas::generation();
    s_transforms = Transform::changeCount();
    // A mismatch lasts until the rebuild stores a new _signature; the counters above keep calls
    // with nothing changed from marking the group again.
    for (LayoutGroup* g : s_enabled)
        if (g->ChildrenSignature() != g->_signature) g->SetDirty();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(_childAlignment) : VerticalFraction(_childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.horizontal() : _padding.vertical());
    Rect r = rectTransform()->rect();
    float available = axis == 0 ? r.width : r.height;
    // The free space may be negative. With width 300, padding 10 on each side and a fraction of
    // 0.5, content of 200 starts at 10 + 80 * 0.5 = 50, and content of 400 at 10 - 120 * 0.5 =
    // -50, overflowing both ends.
    return (axis == 0 ? _padding.left : _padding.top) + (available - required) * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, axis == 0 ? child.sizeDelta().x : child.sizeDelta().y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    Vector2 sd = child.sizeDelta();
    At(sd, axis) = size;
    child.SetSizeDelta(sd);
    Vector2 p = child.anchoredPosition();
    Vector2 pivot = child.pivot();
    // Turns a distance from the top-left into the pivot's position. Y grows upwards, so going down
    // is negative: pos 10, size 100 and pivot.y 0.25 give -10 - 75 = -85.
    At(p, axis) = axis == 0 ? pos + size * pivot.x : -pos - size * (1.f - pivot.y);
    child.SetAnchoredPosition(p);
}

}  // namespace Engine

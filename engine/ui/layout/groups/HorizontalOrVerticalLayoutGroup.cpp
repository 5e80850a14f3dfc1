/*
 * Lays out a single row or column in two steps per axis. The measuring step totals the children's
 * sizes and stores them in the base class; the placing step compares those totals with the rect's
 * real size and hands out positions. Measuring an axis must therefore come before placing it, and
 * horizontal measuring comes first because it gathers the children.
 */
#include "engine/ui/layout/groups/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    if (spacing == _spacing) return;
    _spacing = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool on) {
    if (flag == on) return;
    flag = on;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    if (_childControl[axis]) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child does not shrink, so its current size serves as both min and
        // preferred. Force expand can still widen its slot, within which it is aligned.
        min = preferred = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        flexible = 0.f;
    }
    if (_childForceExpand[axis]) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    // True for a row's height and a column's width: there the largest child counts, not the sum.
    const bool alongOtherAxis = _vertical != (axis == 1);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0.f;
    for (const RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // Every child added a spacing after itself, so the last one comes off: padding 20, spacing 10
    // and children of 50 and 70 give 20 + 60 + 80 - 10 = 150. An empty group added none.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const Rect r = rectTransform()->rect();
    const float size = axis == 0 ? r.width : r.height;
    const bool controlSize = _childControl[axis];
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = _vertical != (axis == 1);
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    auto own = [axis](const RectTransform& c) { return axis == 0 ? c.sizeDelta().x : c.sizeDelta().y; };

    if (alongOtherAxis) {
        const float inner = size - pad;
        for (RectTransform* child : rectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // Not std::clamp: min may exceed the upper bound, and then min wins.
            float upper = flexible > 0.f ? size : preferred;
            // With size 200 and padding 20, a child preferring 80 gets 80, or the inner 180 when
            // flexible; a min of 190 is kept and overflows.
            float required = inner < min ? min : (inner > upper ? upper : inner);
            float start = GetStartOffset(axis, required);
            if (controlSize)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - own(*child)) * alignment);
        }
        return;
    }

    float pos = axis == 0 ? padding().left : padding().top;
    float flexibleMultiplier = 0.f;
    const float surplus = size - totalPreferredSize(axis);
    if (surplus > 0.f) {
        // With nothing flexible the block moves as a whole by the alignment; GetStartOffset adds
        // the padding itself, so it is taken out here. Otherwise the surplus is split by weight:
        // 90 over weights 1 and 2 gives 30 and 60.
        if (totalFlexibleSize(axis) == 0.f)
            pos = GetStartOffset(axis, totalPreferredSize(axis) - pad);
        else
            flexibleMultiplier = surplus / totalFlexibleSize(axis);
    }
    float minMaxLerp = 0.f;
    // Children grow from min to preferred by the same fraction: totals of 100 and 200 in a size of
    // 150 give 0.5. Below the min total it stays 0 and the children overflow. Equal totals would
    // divide by zero.
    if (totalMinSize(axis) != totalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)));
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize)
            SetChildAlongAxis(*child, axis, pos, childSize);
        else
            SetChildAlongAxis(*child, axis, pos + (childSize - own(*child)) * alignment);
        // Advances by the slot, not the child's own size, so an uncontrolled child does not shift
        // its neighbours.
        pos += childSize + _spacing;
    }
}

}  // namespace Engine

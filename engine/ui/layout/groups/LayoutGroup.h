#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/core/TextAnchor.h"
#include "engine/ui/layout/ILayoutController.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/groups/RectOffset.h"

namespace Engine {

class RectTransform;

// Places its active children (except those whose LayoutElement ignores layout) inside its rect,
// minus padding, and reports the space they need as its own layout sizes. Children it places are
// anchored to its top-left corner. Axis 0 is horizontal, 1 vertical.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const RectOffset& padding() const { return _padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return _totalMin[0]; }
    float preferredWidth() const override { return _totalPreferred[0]; }
    float flexibleWidth() const override { return _totalFlexible[0]; }
    float minHeight() const override { return _totalMin[1]; }
    float preferredHeight() const override { return _totalPreferred[1]; }
    float flexibleHeight() const override { return _totalFlexible[1]; }

    // Marks the groups whose set or order of active children changed since they were laid out:
    // nothing tells a group that a child was created, destroyed, moved or toggled.
    static void MarkGroupsWithChangedChildren();

protected:
    void OnEnable() override;
    void OnDisable() override;

    void SetDirty();
    RectTransform* rectTransform() const;
    // The children being laid out; valid during a rebuild.
    const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float totalMinSize(int axis) const { return _totalMin[axis]; }
    float totalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float totalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    // Where content `requiredSpaceWithoutPadding` long starts along the axis, given the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places a child `pos` from the top-left inner edge along the axis, optionally sizing it.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

private:
    std::uint64_t ChildrenSignature() const;

    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    float _totalMin[2] = {0.f, 0.f};
    float _totalPreferred[2] = {0.f, 0.f};
    float _totalFlexible[2] = {0.f, 0.f};
    std::uint64_t _signature = 0;

    static inline std::vector<LayoutGroup*> s_enabled;
};

}  // namespace Engine

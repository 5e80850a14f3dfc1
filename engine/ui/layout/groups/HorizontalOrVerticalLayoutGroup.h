#pragma once

#include "engine/ui/layout/groups/LayoutGroup.h"

namespace Engine {

// Children in a row or a column, `spacing` apart. Along the other axis each child takes the inner
// size (when its size is controlled) or keeps its own and is aligned. With childControl the group
// sets child sizes from their min/preferred/flexible sizes; childForceExpand makes every child at
// least flexible 1, so spare room is shared out.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    bool childControlWidth() const { return _childControl[0]; }
    void SetChildControlWidth(bool on) { SetFlag(_childControl[0], on); }
    bool childControlHeight() const { return _childControl[1]; }
    void SetChildControlHeight(bool on) { SetFlag(_childControl[1], on); }
    bool childForceExpandWidth() const { return _childForceExpand[0]; }
    void SetChildForceExpandWidth(bool on) { SetFlag(_childForceExpand[0], on); }
    bool childForceExpandHeight() const { return _childForceExpand[1]; }
    void SetChildForceExpandHeight(bool on) { SetFlag(_childForceExpand[1], on); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

private:
    void SetFlag(bool& flag, bool on);
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    bool _vertical;
    float _spacing = 0.f;
    bool _childControl[2] = {true, true};
    bool _childForceExpand[2] = {true, true};
};

}  // namespace Engine

#pragma once

#include "engine/core/Math.h"
#include "engine/ui/layout/groups/LayoutGroup.h"

namespace Engine {

// Children in cells of one size, filled row by row from the top-left. The column count is fixed,
// derived from a fixed row count, or (Flexible) as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint constraint);
    int constraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count);

protected:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    // Cells that fit along an axis of `size`.
    int CellsThatFit(int axis, float size) const;

    Vector2 _cellSize{100.f, 100.f};
    Vector2 _spacing{};
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Engine

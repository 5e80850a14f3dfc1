/*
 * Measures a grid of equal cells and then puts the children into it. The horizontal input step
 * collects the children and the later steps read that list, so it has to run first. Width is
 * settled before height, because in Flexible mode the row count follows from the width the rect
 * really got. The setters only mark the layout dirty, and only on a real change; the work happens
 * in the rebuild.
 */
#include "engine/ui/layout/groups/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/core/RectTransform.h"

namespace Engine {
namespace {

float At(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
// Rounds up for a positive b: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. Zero children
// give 0.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    if (size == _cellSize) return;
    _cellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    if (spacing == _spacing) return;
    _spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    if (constraint == _constraint) return;
    _constraint = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // CeilDiv divides by this count, so it must not reach 0.
    count = std::max(1, count);
    if (count == _constraintCount) return;
    _constraintCount = count;
    SetDirty();
}

int GridLayoutGroup::CellsThatFit(int axis, float size) const {
    float step = At(_cellSize, axis) + At(_spacing, axis);
    if (step <= 0.f) return INT_MAX;
    float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    // N cells have N - 1 gaps, so one spacing is added before dividing: width 320 without padding,
    // cells of 100 and spacing 10 give 330 / 110 = 3. The small extra term keeps float rounding
    // from losing the last cell.
    return std::max(1, int(std::floor((size - pad + At(_spacing, axis) + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = int(rectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    switch (_constraint) {
        case Constraint::FixedColumnCount: minColumns = preferredColumns = _constraintCount; break;
        case Constraint::FixedRowCount: minColumns = preferredColumns = CeilDiv(count, _constraintCount); break;
        // Ten children prefer 4 columns, the root of 10 rounded up, while the minimum stays at 1
        // because the cells can wrap.
        case Constraint::Flexible: preferredColumns = int(std::ceil(std::sqrt(float(count)))); break;
    }
    auto width = [&](int columns) {
        return padding().horizontal() + (_cellSize.x + _spacing.x) * float(columns) - _spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = int(rectChildren().size());
    int rows = 1;
    switch (_constraint) {
        case Constraint::FixedColumnCount: rows = CeilDiv(count, _constraintCount); break;
        case Constraint::FixedRowCount: rows = _constraintCount; break;
        case Constraint::Flexible: rows = CeilDiv(count, CellsThatFit(0, rectTransform()->rect().width)); break;
    }
    float height = padding().vertical() + (_cellSize.y + _spacing.y) * float(rows) - _spacing.y;
    SetLayoutInputForAxis(height, height, -1.f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = int(children.size());
    // Sizes first, positions once both axes are known (the vertical pass).
    if (axis == 0) {
        for (RectTransform* child : children) {
            child->SetAnchors({0.f, 1.f}, {0.f, 1.f});
            child->SetSizeDelta(_cellSize);
        }
        return;
    }
    if (count == 0) return;
    const Rect r = rectTransform()->rect();
    int columns = 1;
    switch (_constraint) {
        case Constraint::FixedColumnCount: columns = _constraintCount; break;
        case Constraint::FixedRowCount: columns = CeilDiv(count, _constraintCount); break;
        case Constraint::Flexible: columns = CellsThatFit(0, r.width); break;
    }
    // No more columns than children, so two children in five fixed columns are aligned as a block
    // of two.
    columns = std::clamp(columns, 1, count);
    // Counted again from the columns: 5 children with 4 fixed rows get 2 columns and fill 3 rows.
    const int rows = CeilDiv(count, columns);
    Vector2 required{float(columns) * _cellSize.x + float(columns - 1) * _spacing.x,
                     float(rows) * _cellSize.y + float(rows - 1) * _spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // Child 4 of a 3-column grid lands in column 1, row 1. A short last row starts at the same
        // x as the others.
        int column = i % columns, row = i / columns;
        SetChildAlongAxis(*children[std::size_t(i)], 0, start.x + (_cellSize.x + _spacing.x) * float(column), _cellSize.x);
        SetChildAlongAxis(*children[std::size_t(i)], 1, start.y + (_cellSize.y + _spacing.y) * float(row), _cellSize.y);
    }
}

}  // namespace Engine

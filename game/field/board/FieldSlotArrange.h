#pragma once

#include "framework/core/CachedComponent.h"

namespace Game {

// Authoring helper on a grid's parent: lays its children out as a 5 x 5 grid centred on the parent,
// row 0 at the top and column 0 on the left.
class FieldSlotArrange final : public Quorix::Framework::CachedComponent {
public:
    FieldSlotArrange(float width, float height, float cellSize)
        : _width(width), _height(height), _cellSize(cellSize) {}

    float width() const { return _width; }
    float height() const { return _height; }
    // Kept with the grid's measures; the layout does not use it.
    float cellSize() const { return _cellSize; }

    // Children beyond the 25 cells, and missing ones, are left alone.
    void Arrange();

private:
    float _width;
    float _height;
    float _cellSize;
};

}  // namespace Game

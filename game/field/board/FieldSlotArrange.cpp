/*
 * Spreads a parent's children over a fixed square grid by rewriting their local x and y, row by
 * row in child order, and keeps each child's depth.
 */
#include "game/field/board/FieldSlotArrange.h"

#include "engine/core/Transform.h"

namespace Game {
namespace {
constexpr int kSide = 5;
}  // namespace

void FieldSlotArrange::Arrange() {
    Engine::Transform* grid = cachedTransform();
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            const int child = i * kSide + j;
            if (child >= grid->childCount()) return;
            Engine::Transform* cell = grid->GetChild(child);
            const Engine::Vector3 p = cell->localPosition();
            // Five cells have four gaps, hence the division by 4: a width of 4 puts the columns at
            // x = -2, -1, 0, 1 and 2.
            cell->SetLocalPosition({static_cast<float>(j) * _width / 4.f - _width / 2.f,
                                    _height / 2.f - static_cast<float>(i) * _height / 4.f, p.z});
        }
}

}  // namespace Game

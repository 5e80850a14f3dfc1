#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Layers.h"

namespace Engine {

// Which layer pairs interact, kept symmetric. Callers pass layers already checked to be in range
// (GameObject::SetLayer refuses the others; Physics2D checks its arguments).
class LayerCollisionMatrix {
public:
    static bool Collides(int a, int b) { return (s_rows[std::size_t(a)] >> b) & 1u; }
    // The layers `layer` interacts with, one bit each.
    static std::uint32_t Row(int layer) { return s_rows[std::size_t(layer)]; }
    static void Set(int a, int b, bool collide) {
        Assign(a, b, collide);
        Assign(b, a, collide);
    }
    static void Reset() { s_rows.fill(0xffffffffu); }

private:
    static void Assign(int row, int column, bool collide) {
        std::uint32_t bit = 1u << column;
        s_rows[std::size_t(row)] = collide ? s_rows[std::size_t(row)] | bit : s_rows[std::size_t(row)] & ~bit;
    }

    static inline std::array<std::uint32_t, LayerMask::kLayerCount> s_rows = [] {
        std::array<std::uint32_t, LayerMask::kLayerCount> rows{};
        rows.fill(0xffffffffu);
        return rows;
    }();
};

}  // namespace Engine

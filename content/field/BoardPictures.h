#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/LazyTexture.h"
#include "engine/render/Texture.h"

namespace Content {

// The board's pictures, painted procedurally: the background scenes and the tiles of both grids.
class BoardPictures {
public:
    BoardPictures() = delete;

    using Picture = std::shared_ptr<const Engine::Texture>;

    // World size the pictures are drawn at: the background covers every view of the camera (the
    // battle's reaches lowest), the grid both grids.
    static constexpr Engine::Vector2 s_backgroundSize{12.f, 24.8f};
    static constexpr Engine::Vector2 s_gridSize{8.8f, 15.6f};

    // Meadow, desert, snowfield and volcano, in the order the levels go through them: the board's
    // pictures, or (`isLoop`) the ground beyond the board that the battle marches over; each painted
    // when first shown.
    static std::vector<Engine::LazyTexture> Backgrounds(bool isLoop = false);
    static Picture Grid();
    // The bushes, stones and trees that stand on background `theme`'s ground (wrapping around the
    // themes), each drawn in a square.
    static std::vector<Picture> Decorations(int theme);
};

}  // namespace Content

#pragma once

#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/render/world/Camera.h"
#include "game/field/board/FieldManager.h"

namespace Content {

// The pieces of the board every scene with a board shares: the portrait camera, the background and
// grid, and both grids of slots on the board object with its spawner. A scene adds what it needs on
// top (the game scene its player spawner and bubble).
class BoardBuilder {
public:
    BoardBuilder() = delete;

    static Engine::Camera* BuildCamera(Engine::Transform* root);
    static void BuildFieldRenderer(Engine::Transform* root);
    // A board background picture alone, for scenes that show the meadow without the board.
    static void BuildBackground(Engine::Transform* root, std::shared_ptr<const Engine::Texture> picture);
    // The board object "FieldManager" with both grids and its FieldSpawner.
    static Game::FieldManager* BuildBoard(Engine::Transform* root);
};

}  // namespace Content

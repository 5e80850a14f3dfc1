#pragma once

#include <vector>

#include "game/core/pool/GamePoolConfig.h"

namespace Engine {
class Transform;
}
namespace Game {
class GameManager;
}

namespace Content {

// The bosses' pieces: the lobbed pumpkin and its burst, and the scene points the boss skills aim at.
class BossTemplates {
public:
    BossTemplates() = delete;

    static constexpr const char* s_pumpkinBlast = "Boss.PumpkinBlast";

    static void Register();
    static void AddPoolConfigs(std::vector<Game::GamePoolConfig>& configs);
    // The launch point of pumpkins, where a charging boss stops and where its charge ends, under
    // `parent`, handed to the scene's game manager.
    static void BuildReferencePoints(Engine::Transform* parent, Game::GameManager& gameManager);
};

}  // namespace Content

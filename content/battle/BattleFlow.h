#pragma once

namespace Engine {
class GameObject;
}

namespace Game {
class BattleManager;
class FieldManager;
}

namespace Content {

// The game scene's battle: its controller GameManager (the table in use and the points the boss
// skills aim at) and the persistent GameSingleton, the BattleManager, the enemy spawner on the
// board, the marching background that paces the waves, and the battle screen on the scene canvas.
class BattleFlow {
public:
    static constexpr const char* s_resultPopup = "BattleResultPopup";

    BattleFlow() = delete;

    // Expects the board's picture "FieldRenderer/Background" and the "Canvas" under `root`; answers
    // the battle's controller.
    static Game::BattleManager* Build(Engine::GameObject& root, Game::FieldManager& board, bool useWaveConfig);
};

}  // namespace Content

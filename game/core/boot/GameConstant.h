#pragma once

namespace Game {

// Fixed numbers of the game, and the physics layers looked up once at start-up.
class GameConstant {
public:
    GameConstant() = delete;

    static constexpr int fieldRowCount = 3;
    static constexpr int fieldColCount = 5;
    static constexpr int enemyMatrixRowCount = 5;
    static constexpr int enemyMatrixColCount = 5;
    static constexpr int enemyColumnCount = 5;
    static constexpr int dailyShopRewardCurrencyCount = 5;
    static constexpr int missionCount = 8;
    static constexpr int bossLoopCycle = 5;

    // Layer numbers (not bit masks) of the layers named "Player" and "Enemy"; -1 until RuntimeInit or
    // when no layer has that name.
    static int layerMaskPlayer() { return s_layerMaskPlayer; }
    static int layerMaskEnemy() { return s_layerMaskEnemy; }

    // Start-up hook: looks the two layers up by name.
    static void RuntimeInit();

private:
    static inline int s_layerMaskPlayer = -1;
    static inline int s_layerMaskEnemy = -1;
};

}  // namespace Game

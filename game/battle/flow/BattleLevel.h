#pragma once

namespace Game {

// What the battle asks of a level, from the table the game scene plays: the wave table when the
// scene's GameManager says so, else the level table. Levels are found by zero-based battle index
// and loop after the last one.
class BattleLevel {
public:
    BattleLevel() = delete;

    // Waves of the level; 0 when the table has no levels.
    static int WaveCount(int index);
    // Whether a wave of the level brings a boss.
    static bool HasBoss(int index);
    // The highest unit level among the enemies the level brings, over all its waves; 0 without any.
    static int EnemyLevelMax(int index);
};

}  // namespace Game

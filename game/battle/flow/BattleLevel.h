#pragma once

#include <functional>
#include <string_view>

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
    // Every enemy entry of the level over all its waves, as its wave (from 0), an id and how many it
    // brings; an id may come more than once.
    static void VisitEnemies(int index, const std::function<void(int wave, std::string_view id, int count)>& visit);
};

}  // namespace Game

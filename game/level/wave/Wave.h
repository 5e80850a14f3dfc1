#pragma once

#include <array>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "game/core/boot/GameConstant.h"
#include "game/level/table/UnitLookup.h"
#include "game/level/wave/WaveEnemy.h"

namespace Game {

// One wave of the wave table: per enemy column, which unit and how many. The enemies enter in steps,
// `interval` seconds apart; step s brings one unit of every column whose count is above s into the
// back row of the enemy side.
class Wave {
public:
    static constexpr int s_columns = GameConstant::enemyColumnCount;
    // The ids of one entry step, one per enemy column; empty where nothing comes.
    using Step = std::array<std::string, s_columns>;
    // Id of the enemy that splits when it dies, so it is killed twice.
    static constexpr const char* s_splittingId = "6";

    // One entry per column, in column order; an empty entry brings nothing.
    std::vector<std::optional<WaveEnemy>> enemies;
    // Seconds between two entry steps.
    float interval = 0.f;
    // Enemies the wave is cleared after: every entry's count, the splitting enemy's twice.
    int enemyCount = 0;
    // The largest count, which is the number of steps; below 0 while the wave has no entry.
    int maxSpecificEnemyCount = INT_MIN;
    // Table line of the wave; 0 for a wave made by code.
    int line = 0;

    // Appends the next column's entry, empty or not.
    void AddEnemy(std::optional<WaveEnemy> enemy);
    // Step `index`; nullptr outside 0 … steps - 1. Steps are worked out on first use.
    const Step* GetEnemiesByIntervalIndex(int index);
    // Works the steps out once; later calls return at once.
    void CaculatePrequisite();
    // Empties the entries whose id no unit carries and recounts the wave; the dropped ids in column
    // order.
    std::vector<std::string> DropUnknown(const UnitLookup& units);

    const std::vector<Step>& matrixEnemies() const { return _matrixEnemies; }

private:
    void Count(const WaveEnemy& enemy);

    std::vector<Step> _matrixEnemies;
    bool _calculated = false;
};

}  // namespace Game

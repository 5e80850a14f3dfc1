/*
 * Keeps a wave's totals in line with its column entries and lays those entries out as steps.
 * AddEnemy and DropUnknown update the totals and clear _calculated, and the next
 * CaculatePrequisite rebuilds the steps from them.
 */
#include "game/level/wave/Wave.h"

#include <algorithm>
#include <utility>

namespace Game {

void Wave::AddEnemy(std::optional<WaveEnemy> enemy) {
    if (enemy) Count(*enemy);
    enemies.push_back(std::move(enemy));
    // A wave extended after its steps were worked out works them out again.
    _calculated = false;
}

void Wave::Count(const WaveEnemy& enemy) {
    // Five of the splitting id add 10 here but only 5 to the maximum below, because they still
    // enter in five steps.
    enemyCount += enemy.id == s_splittingId ? 2 * enemy.count : enemy.count;
    maxSpecificEnemyCount = std::max(maxSpecificEnemyCount, enemy.count);
}

void Wave::CaculatePrequisite() {
    if (_calculated) return;
    _calculated = true;
    _matrixEnemies.clear();
    std::array<int, s_columns> remaining{};
    const std::size_t columns = std::min(enemies.size(), remaining.size());
    for (std::size_t k = 0; k < columns; ++k) remaining[k] = enemies[k] ? enemies[k]->count : 0;
    // Counts 3, 0, 1 give three steps: columns 0 and 2 together, then column 0 alone twice. While
    // the wave has no entry the limit is INT_MIN and the loop does not run.
    for (int s = 0; s < maxSpecificEnemyCount; ++s) {
        Step& step = _matrixEnemies.emplace_back();
        for (std::size_t k = 0; k < columns; ++k) {
            if (remaining[k] <= 0) continue;
            step[k] = enemies[k]->id;
            --remaining[k];
        }
    }
}

const Wave::Step* Wave::GetEnemiesByIntervalIndex(int index) {
    CaculatePrequisite();
    // The pointer leads into _matrixEnemies, so it holds only until the steps are rebuilt.
    return index >= 0 && index < static_cast<int>(_matrixEnemies.size()) ? &_matrixEnemies[std::size_t(index)]
                                                                         : nullptr;
}

std::vector<std::string> Wave::DropUnknown(const UnitLookup& units) {
    std::vector<std::string> dropped;
    enemyCount = 0;
    // Recounted from the start, since a maximum cannot be corrected by subtracting the dropped
    // entry.
    maxSpecificEnemyCount = INT_MIN;
    for (std::optional<WaveEnemy>& enemy : enemies) {
        if (!enemy) continue;
        if (!units(enemy->id)) {
            dropped.push_back(std::move(enemy->id));
            // Only empties the slot; erasing it would shift later entries into other columns.
            enemy.reset();
            continue;
        }
        Count(*enemy);
    }
    _calculated = false;
    return dropped;
}

}  // namespace Game

/*
 * Answers questions about a level from one of two tables, chosen on each call by
 * GameManager::useWaveConfig. Both tables are read through GetLoop, and an index it finds nothing
 * for gives 0, false or no visits. EnemyLevelMax builds on VisitEnemies, which presents both
 * tables in the same form.
 */
#include "game/battle/flow/BattleLevel.h"

#include <algorithm>
#include <string_view>

#include "game/core/boot/GameManager.h"
#include "game/field/character/CharacterManager.h"
#include "game/level/matrix/DataLevel.h"
#include "game/level/wave/WaveSO.h"

namespace Game {
namespace {

int LevelOf(std::string_view id) {
    // An empty or unknown id counts as level 0, so it cannot raise a maximum that starts at 0.
    const CharacterTemplate* unit = id.empty() ? nullptr : CharacterManager::GetById(id);
    return unit ? unit->config().level() : 0;
}

}  // namespace

int BattleLevel::WaveCount(int index) {
    if (GameManager::useWaveConfig()) {
        const auto config = WaveSO::GetLoop(index);
        return config ? static_cast<int>(config->waves.size()) : 0;
    }
    const auto level = DataLevel::GetLoop(index);
    return level ? level->waveCount() : 0;
}

bool BattleLevel::HasBoss(int index) {
    if (GameManager::useWaveConfig()) {
        const auto config = WaveSO::GetLoop(index);
        return config && config->hasBoss;
    }
    const auto level = DataLevel::GetLoop(index);
    return level && level->HasBoss();
}

int BattleLevel::EnemyLevelMax(int index) {
    int best = 0;
    VisitEnemies(index, [&best](int, std::string_view id, int) { best = std::max(best, LevelOf(id)); });
    return best;
}

void BattleLevel::VisitEnemies(int index,
                               const std::function<void(int wave, std::string_view id, int count)>& visit) {
    int number = 0;
    if (GameManager::useWaveConfig()) {
        if (const auto config = WaveSO::GetLoop(index))
            for (const Wave& wave : config->waves) {
                for (const auto& enemy : wave.enemies)
                    if (enemy) visit(number, enemy->id, enemy->count);
                // Counted even when no entry was visited, so the number stays the wave's position
                // in the table.
                ++number;
            }
        return;
    }
    if (const auto level = DataLevel::GetLoop(index))
        for (const WaveMatrix& wave : level->waves()) {
            // A filled cell counts as one enemy: a wave of "a", "", "a" gives two visits with
            // count 1.
            for (const std::string& id : wave.matrix())
                if (!id.empty()) visit(number, id, 1);
            ++number;
        }
}

}  // namespace Game

/*
 * Maps 1-based wave numbers to vector elements; CreateWaveMatrix adds only at the end, so it
 * leaves no gaps.
 */
#include "game/level/matrix/LevelConfig.h"

#include "game/level/table/RegistryUnits.h"

namespace Game {

const WaveMatrix* LevelConfig::GetWaveMatrix(int wave) const {
    return wave >= 1 && wave <= waveCount() ? &_waves[std::size_t(wave - 1)] : nullptr;
}

WaveMatrix* LevelConfig::GetWaveMatrix(int wave) {
    return wave >= 1 && wave <= waveCount() ? &_waves[std::size_t(wave - 1)] : nullptr;
}

WaveMatrix* LevelConfig::CreateWaveMatrix(int wave) {
    // With two waves, 3 is appended, 2 is returned as it stands and 4 gives nullptr. Appending may
    // move the waves, so earlier pointers must not be kept.
    if (wave == waveCount() + 1) _waves.emplace_back();
    return GetWaveMatrix(wave);
}

bool LevelConfig::HasBoss() {
    return HasBoss(&RegistryUnits::Find);
}

bool LevelConfig::HasBoss(const UnitLookup& units) {
    for (int wave = 1; wave <= waveCount(); ++wave) {
        if (!_waves[std::size_t(wave - 1)].HasBoss(units)) continue;
        waveHaveBoss = wave;
        return true;
    }
    return false;
}

}  // namespace Game

#pragma once

#include <vector>

#include "game/level/matrix/WaveMatrix.h"

namespace Game {

// One level of the level table: its waves in order (wave w is element w - 1) and, once asked, the
// first wave with a boss.
class LevelConfig {
public:
    // 1-based number of the first wave with a boss; -1 until HasBoss has found one.
    int waveHaveBoss = -1;
    // Table line where the level first appears; 0 for a level made by code.
    int firstLine = 0;

    int waveCount() const { return static_cast<int>(_waves.size()); }
    // The 1-based wave; nullptr outside 1 … waveCount.
    const WaveMatrix* GetWaveMatrix(int wave) const;
    WaveMatrix* GetWaveMatrix(int wave);
    // Wave number `wave`, appending it when it is the next number; nullptr for a wave below 1 or one
    // that would skip a number.
    WaveMatrix* CreateWaveMatrix(int wave);

    // Whether a wave names a boss of the unit registry; the first such wave goes to waveHaveBoss
    // (left as it was when there is none).
    bool HasBoss();
    bool HasBoss(const UnitLookup& units);

    const std::vector<WaveMatrix>& waves() const { return _waves; }
    std::vector<WaveMatrix>& waves() { return _waves; }

private:
    std::vector<WaveMatrix> _waves;
};

}  // namespace Game

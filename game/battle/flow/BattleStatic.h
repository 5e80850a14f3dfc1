#pragma once

namespace Game {

// The counters of the running battle, shared by the units, the roster and the battle flow. They live
// for the whole run; each battle sets them up again when it initialises.
class BattleStatic {
public:
    BattleStatic() = delete;

    // Multiplier of the coins paid per damage dealt to enemies.
    static inline float coinEarnFactor = 1.f;
    // Coins earned in this battle so far.
    static inline float coinEarnTotal = 0.f;
    // Expected enemy total of the current wave (wave-table mode).
    static inline int enemyWaveCount = 0;

    // Back to the start values, as a new battle scene (or a test) begins.
    static void Reset() {
        coinEarnFactor = 1.f;
        coinEarnTotal = 0.f;
        enemyWaveCount = 0;
    }
};

}  // namespace Game

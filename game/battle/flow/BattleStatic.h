#pragma once

#include "engine/app/ListenerList.h"

namespace Game {

// The counters of the running battle, shared by the units, the roster, the spawner and the battle
// flow. They live for the whole run; each battle scene and each battle init sets them up again.
class BattleStatic {
public:
    BattleStatic() = delete;

    // Multiplier of the coins paid per damage dealt to enemies.
    static inline float coinEarnFactor = 1.f;
    // Coins earned in this battle so far.
    static inline float coinEarnTotal = 0.f;
    // Zero-based index of the level being fought, copied from the save when the battle scene starts.
    static inline int index = 0;
    // Expected enemy total of the current wave (wave-table mode).
    static inline int enemyWaveCount = 0;

    // Number of the wave being fought, from 1; 0 before the first.
    static int wave() { return s_wave; }
    // Stores the wave and announces it, equal or not.
    static void SetWave(int wave) {
        s_wave = wave;
        eventWaveChanged().Invoke(wave);
    }
    // Raised with the new wave number on every SetWave.
    static Engine::ListenerList<int>& eventWaveChanged() {
        static Engine::ListenerList<int> s_event;
        return s_event;
    }

    // Back to the start values, as a new battle scene (or a test) begins; listeners stay.
    static void Reset() {
        coinEarnFactor = 1.f;
        coinEarnTotal = 0.f;
        index = 0;
        enemyWaveCount = 0;
        s_wave = 0;
    }

private:
    static inline int s_wave = 0;
};

}  // namespace Game

#pragma once

#include "engine/app/ListenerList.h"

namespace Game {

// What the battle screen's progress indicators read of the running battle: the battle counters and
// the current level's entry in the level or wave table, whichever the game plays. The battle scene
// hands its implementation to the indicators.
class IBattleProgress {
public:
    virtual ~IBattleProgress() = default;

    // Zero-based index of the level being fought.
    virtual int levelIndex() const = 0;
    // Number of the wave being fought, from 1; 0 before the first.
    virtual int wave() const = 0;
    // Waves of the current level.
    virtual int waveCount() const = 0;
    // Whether the current level has a boss wave.
    virtual bool hasBoss() const = 0;
    // Raised with the new wave number on every change of it.
    virtual Engine::ListenerList<int>& eventWaveChanged() = 0;
};

}  // namespace Game

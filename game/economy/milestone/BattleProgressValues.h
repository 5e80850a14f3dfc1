#pragma once

#include "engine/app/ListenerList.h"
#include "game/economy/milestone/IBattleProgress.h"

namespace Game {

// A battle's progress held as plain values, for screens that are told the battle's state rather
// than read it (demos, tools): setting the wave announces it.
class BattleProgressValues final : public IBattleProgress {
public:
    int levelIndex() const override { return _levelIndex; }
    int wave() const override { return _wave; }
    int waveCount() const override { return _waveCount; }
    bool hasBoss() const override { return _hasBoss; }
    Engine::ListenerList<int>& eventWaveChanged() override { return _eventWaveChanged; }

    void SetLevel(int levelIndex, int waveCount, bool hasBoss) {
        _levelIndex = levelIndex;
        _waveCount = waveCount;
        _hasBoss = hasBoss;
    }
    void SetWave(int wave) {
        _wave = wave;
        _eventWaveChanged.Invoke(wave);
    }

private:
    int _levelIndex = 0;
    int _wave = 0;
    int _waveCount = 1;
    bool _hasBoss = false;
    Engine::ListenerList<int> _eventWaveChanged;
};

}  // namespace Game

#pragma once

#include "game/economy/milestone/IBattleProgress.h"

namespace Game {

// The running battle as the battle screen's progress indicators read it: the counters of
// BattleStatic and the level's entry in the table the scene plays.
class BattleProgress final : public IBattleProgress {
public:
    int levelIndex() const override;
    int wave() const override;
    int waveCount() const override;
    bool hasBoss() const override;
    Engine::ListenerList<int>& eventWaveChanged() override;
};

}  // namespace Game

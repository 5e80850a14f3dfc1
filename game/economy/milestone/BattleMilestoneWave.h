#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/economy/milestone/BattleMilestone1.h"

namespace Game {

// The wave's place within the level, drawn as the level marks are, with the boss marker shown on
// levels that have a boss wave. Follows the battle's wave number as it changes.
class BattleMilestoneWave : public BattleMilestone1 {
public:
    // Authored in the template, before the component wakes.
    void SetGoBoss(Engine::GameObject* boss) { _goBoss = boss; }

    bool hasBoss() const { return _hasBoss; }
    // The position shown.
    int index() const { return _index; }

    // Waves 0 and 1 both show the first mark; wave w shows (w - 1) mod (N + 1).
    static int WaveIndex(int wave, int count);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    Engine::Ref<Engine::GameObject> _goBoss;
    bool _hasBoss = false;
    int _index = 0;
    int _waveListener = 0;
};

}  // namespace Game

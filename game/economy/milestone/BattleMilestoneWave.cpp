/*
 * Redraws the row of marks whenever the battle announces a wave. Awake attaches the listener,
 * while Start reads the boss flag once and draws the first state, so a change heard before Start
 * draws with the boss marker hidden.
 */
#include "game/economy/milestone/BattleMilestoneWave.h"

#include "engine/core/Log.h"
#include "game/economy/milestone/IBattleProgress.h"

namespace Game {

int BattleMilestoneWave::WaveIndex(int wave, int count) {
    // The early 0 matters for wave 0: Position would wrap -1 round to the full row. With 3 marks,
    // wave 3 gives 2 and wave 4 gives 3, the full row.
    return wave <= 1 ? 0 : Position(wave - 1, count);
}

void BattleMilestoneWave::Awake() {
    if (IBattleProgress* source = progress())
        _waveListener = source->eventWaveChanged().Add([this](int) { Refresh(); });
}

void BattleMilestoneWave::Start() {
    const IBattleProgress* source = progress();
    if (!source) {
        Engine::Log::Error("BattleMilestoneWave: '" + name() + "' has no battle progress");
        return;
    }
    _hasBoss = source->hasBoss();
    Refresh();
}

void BattleMilestoneWave::OnDestroy() {
    if (IBattleProgress* source = progress()) source->eventWaveChanged().Remove(_waveListener);
}

void BattleMilestoneWave::Refresh() {
    const IBattleProgress* source = progress();
    if (!source) return;
    _index = WaveIndex(source->wave(), count());
    BattleMilestone1::Refresh(_index);
    if (Engine::GameObject* boss = _goBoss.get()) boss->SetActive(_hasBoss);
}

}  // namespace Game

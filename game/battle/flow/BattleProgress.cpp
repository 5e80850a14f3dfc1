/*
 * Forwards each query to BattleStatic or BattleLevel and keeps no state of its own, so the answers
 * follow the battle's index and wave at the moment of the call.
 */
#include "game/battle/flow/BattleProgress.h"

#include "game/battle/flow/BattleLevel.h"
#include "game/battle/flow/BattleStatic.h"

namespace Game {

int BattleProgress::levelIndex() const { return BattleStatic::index; }
int BattleProgress::wave() const { return BattleStatic::wave(); }
int BattleProgress::waveCount() const { return BattleLevel::WaveCount(BattleStatic::index); }
bool BattleProgress::hasBoss() const { return BattleLevel::HasBoss(BattleStatic::index); }
Engine::ListenerList<int>& BattleProgress::eventWaveChanged() { return BattleStatic::eventWaveChanged(); }

}  // namespace Game

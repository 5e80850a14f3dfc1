/*
 * Runs the enemy side of a battle as one coroutine that places a wave and then sleeps until the
 * ready report lowers a shared wait flag. The first report starts that coroutine, fed by the wave
 * table or the level table; later reports only let it go on. When it runs out of waves it posts
 * the won result.
 */
#include "game/battle/wave/FieldSpawnerEnemy.h"

#include "framework/events/StaticBus.h"
#include "game/battle/flow/BattlePreWarm.h"
#include "game/battle/flow/BattleStatic.h"
#include "game/core/boot/GameManager.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/battle/EventWaveClean.h"
#include "game/field/board/FieldSpawner.h"
#include "game/level/matrix/DataLevel.h"
#include "game/level/wave/WaveSO.h"

namespace Game {

using Quorix::Framework::StaticBus;

void FieldSpawnerEnemy::Awake() {
    StaticBus<EventWaveNextPrepareComplete>::Subscribe(this, &FieldSpawnerEnemy::StaticBus_WaveNextPrepareComplete);
}

void FieldSpawnerEnemy::Start() {
    const int units = BattlePreWarm::ForLevel(BattleStatic::index);
    if (FieldSpawner* board = spawner()) board->ReserveUnits(units, false);
}

void FieldSpawnerEnemy::OnDestroy() {
    StaticBus<EventWaveNextPrepareComplete>::Unsubscribe(this,
                                                         &FieldSpawnerEnemy::StaticBus_WaveNextPrepareComplete);
}

// Looked up on first use and kept. A failed lookup is tried again on the next call, so callers
// check for null.
FieldSpawner* FieldSpawnerEnemy::spawner() {
    if (!_spawner) _spawner = GetComponent<FieldSpawner>();
    return _spawner.get();
}

void FieldSpawnerEnemy::StaticBus_WaveNextPrepareComplete(const EventWaveNextPrepareComplete&) {
    _waitNextWave = false;
    // From the second report on, the lowered flag is enough. With three waves, report 1 brings
    // wave 1, reports 2 and 3 the others, and report 4 wins.
    if (_routineStarted) return;
    _routineStarted = true;
    const int index = BattleStatic::index;
    _routine = GameManager::useWaveConfig() ? StartRoutine(SpawnWaves(WaveSO::GetLoop(index)))
                                            : StartRoutine(SpawnLevel(DataLevel::GetLoop(index)));
}

void FieldSpawnerEnemy::CleanIfEmpty(int placed) {
    if (placed == 0) StaticBus<EventWaveClean>::Post(EventWaveClean{});
}

void FieldSpawnerEnemy::PostWin() { StaticBus<EventBattleResult>::Post(EventBattleResult(true)); }

Engine::Routine FieldSpawnerEnemy::SpawnLevel(std::shared_ptr<LevelConfig> level) {
    const int waves = level ? level->waveCount() : 0;
    for (int wave = 1; wave <= waves; ++wave) {
        // Raised before placing: an empty wave posts its clean on the way, and raising the flag
        // afterwards could wipe out the report that answers it.
        _waitNextWave = true;
        FieldSpawner* board = spawner();
        CleanIfEmpty(board ? board->SpawnFromConfig(*level->GetWaveMatrix(wave), false) : 0);
        co_await Engine::WaitUntil([this] { return !_waitNextWave; });
    }
    PostWin();
}

Engine::Routine FieldSpawnerEnemy::SpawnWaves(std::shared_ptr<WaveConfig> config) {
    const std::size_t waves = config ? config->waves.size() : 0;
    for (std::size_t w = 0; w < waves; ++w) {
        Wave& wave = config->waves[w];
        BattleStatic::enemyWaveCount = wave.enemyCount;
        _waitNextWave = true;
        int placed = 0;
        for (int step = 0; step < wave.maxSpecificEnemyCount; ++step) {
            if (FieldSpawner* board = spawner())
                if (const Wave::Step* units = wave.GetEnemiesByIntervalIndex(step))
                    placed += board->SpawnByLine(*units, false);
            // Waits only between steps: three steps with an interval of 2 seconds take 4 seconds,
            // not 6.
            if (step + 1 < wave.maxSpecificEnemyCount) co_await Engine::WaitSeconds{wave.interval};
        }
        // Judged on the sum of all steps, so one empty step does not end the wave.
        CleanIfEmpty(placed);
        co_await Engine::WaitUntil([this] { return !_waitNextWave; });
    }
    PostWin();
}

}  // namespace Game

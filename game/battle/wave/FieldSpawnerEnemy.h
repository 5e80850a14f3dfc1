#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/core/CachedComponent.h"
#include "game/core/events/battle/EventWaveNextPrepareComplete.h"

namespace Game {

class FieldSpawner;
class LevelConfig;
class WaveConfig;

// Brings the level's enemies onto the enemy grid one wave at a time, from the level table or, when
// the scene's GameManager says so, the wave table. A wave comes when the wave pacing reports the
// board ready (EventWaveNextPrepareComplete); after the last wave has been cleared, the next report
// wins the battle. Lives on the board's object, beside its FieldSpawner.
class FieldSpawnerEnemy final : public Quorix::Framework::CachedComponent {
public:
    // True between a wave's arrival and the next ready report.
    bool waitNextWave() const { return _waitNextWave; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StaticBus_WaveNextPrepareComplete(const EventWaveNextPrepareComplete&);
    FieldSpawner* spawner();

    // The routines keep the level they were started with, whatever a download does to the tables.
    Engine::Routine SpawnLevel(std::shared_ptr<LevelConfig> level);
    Engine::Routine SpawnWaves(std::shared_ptr<WaveConfig> config);
    // A wave that brought nobody is over at once: no death would ever announce its end.
    static void CleanIfEmpty(int placed);
    static void PostWin();

    Engine::Ref<FieldSpawner> _spawner;
    Engine::RoutineHandle _routine;
    bool _routineStarted = false;
    bool _waitNextWave = false;
};

}  // namespace Game

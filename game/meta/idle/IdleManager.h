#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/core/CachedComponent.h"

namespace Game {

struct EventBattleIdleClean;

// Keeps up to `idleCount` wanderers on the home screen, one more every `spawnDelay` seconds of game
// time while fewer are counted alive, taken from IdleCharacterPool. The battle button
// (EventBattleIdleClean) stops the stream. Each edge list must hold at least one point.
class IdleManager : public Quorix::Framework::CachedComponent {
public:
    using Points = std::vector<Engine::Vector3>;

    // The live home screen's manager, or nullptr.
    static IdleManager* instance() { return s_instance.get(); }
    // Points along each screen edge, where wanderers enter and head for; empty without a manager.
    static const Points& topPoints();
    static const Points& bottomPoints();
    static const Points& leftPoints();
    static const Points& rightPoints();

    // Authored in the template, before the component wakes.
    void SetPoints(Points top, Points bottom, Points left, Points right) {
        _topPoints = std::move(top);
        _bottomPoints = std::move(bottom);
        _leftPoints = std::move(left);
        _rightPoints = std::move(right);
    }
    void SetIdleCount(int idleCount, float spawnDelay) {
        _idleCount = idleCount;
        _spawnDelay = spawnDelay;
    }

    // Wanderers spawned and not dead (parked ones still count).
    int count() const { return _count; }
    int idleCount() const { return _idleCount; }
    void OnIdleCharacterDie();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Spawn();
    void StaticBus_BattleIdleClean(const EventBattleIdleClean&);

    static inline Engine::Ref<IdleManager> s_instance;

    Points _topPoints, _bottomPoints, _leftPoints, _rightPoints;
    int _idleCount = 10;
    float _spawnDelay = 0.25f;
    Engine::RoutineHandle _c;
    int _count = 0;
};

}  // namespace Game

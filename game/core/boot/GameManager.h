#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/CachedComponent.h"
#include "game/core/boot/GameState.h"
#include "game/core/events/battle/EventBattleStart.h"

namespace Game {

// The game scene's controller: whether a battle has started in this scene, which table the battle
// takes its enemies from, and the scene points the boss skills aim at. A new scene load brings a new
// GameManager, so the state starts at None again.
class GameManager final : public Quorix::Framework::CachedComponent {
public:
    // The live GameManager, or nullptr outside the game scene.
    static GameManager* instance() { return s_instance.get(); }

    // None without a live GameManager; setting it then does nothing.
    static GameState state();
    static void SetState(GameState state);
    // True: enemies come from the wave table; false: from the level table.
    static bool useWaveConfig();
    static Engine::Transform* pumpkinBulletStart();
    static Engine::Transform* BossPos();
    Engine::Transform* ChaseSkillEnd() const { return _chaseSkillEnd.get(); }

    // Set by the scene that holds the component.
    void SetUseWaveConfig(bool useWaveConfig) { _useWaveConfig = useWaveConfig; }
    void SetPumpkinBulletStart(Engine::Transform* point) { _pumpkinBulletStart = point; }
    void SetChaseSkillEnd(Engine::Transform* point) { _chaseSkillEnd = point; }
    void SetBossPos(Engine::Transform* point) { _bossPos = point; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StaticBus_BattleStart(const EventBattleStart&);

    static inline Engine::Ref<GameManager> s_instance;

    GameState _state = GameState::None;
    Engine::Ref<Engine::Transform> _pumpkinBulletStart;
    Engine::Ref<Engine::Transform> _chaseSkillEnd;
    Engine::Ref<Engine::Transform> _bossPos;
    bool _useWaveConfig = false;
};

}  // namespace Game

#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/render/world/Camera.h"
#include "framework/core/CachedComponent.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/roster/CharacterBattleManager.h"

namespace Content {

// The "battle" section of the automation dump: the game state, the level and wave being fought, the
// result once there is one, the living units of the roster (id, level, state, health and canvas
// centre), the projectiles in flight and the coins earned so far.
class BattleDump final : public Quorix::Framework::CachedComponent {
public:
    explicit BattleDump(Engine::Camera* camera) : _camera(camera) {}

    // The scene's battle controller, whose result the dump reports; without one it is null.
    void SetBattleManager(Game::BattleManager* manager) { _battleManager = manager; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    nlohmann::json Build() const;
    // Per booster button of the scene: the saved count and whether its ad badge shows.
    static nlohmann::json Boosters();
    // Whether the boss warning banner is up.
    static bool BossWarningShown();
    nlohmann::json Units(const Game::CharacterBattleManager::Units& units) const;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Game::BattleManager> _battleManager;
    int _section = 0;
};

}  // namespace Content

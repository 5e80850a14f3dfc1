/*
 * Publishes the running battle as JSON under the name "battle" in the automation dump. Awake
 * registers a callback that captures this component, and OnDestroy takes the section out again by
 * the id Awake stored, so the two must stay paired. Each run of the callback goes through Build,
 * which reads the game's statics afresh, keeps nothing between calls and passes both sides of the
 * roster through Units.
 */
#include "content/battle/BattleDump.h"

#include "engine/automation/AutomationDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/core/Canvas.h"
#include "framework/core/EnumName.h"
#include "game/battle/booster/BoosterButton.h"
#include "game/battle/boss/BossWarning.h"
#include "game/battle/booster/CharacterBooster.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterExtensions.h"
#include "game/battle/flow/BattleLevel.h"
#include "game/battle/flow/BattleStatic.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/battle/projectile/Bullet.h"
#include "game/battle/projectile/PumpkinBullet.h"
#include "game/battle/state/CharacterStateManager.h"
#include "game/core/boot/GameManager.h"
#include "game/core/data/DataBooster.h"

namespace Content {

using Quorix::Framework::EnumName;

void BattleDump::Awake() {
    _section = Engine::AutomationDump::AddSection("battle", [this] { return Build(); });
}

void BattleDump::OnDestroy() { Engine::AutomationDump::RemoveSection(_section); }

nlohmann::json BattleDump::Build() const {
    const Game::BattleManager* manager = _battleManager.get();
    nlohmann::json result;  // null while the battle is undecided
    // Two separate tests: the first asks whether a result exists, the second reads it, so a lost
    // battle gives "lose" rather than null.
    if (manager && manager->result()) result = manager->result().value() ? "win" : "lose";
    return {{"state", EnumName(Game::GameManager::state())},
            {"levelNumber", Game::BattleStatic::index + 1},
            {"wave", Game::BattleStatic::wave()},
            {"waveCount", Game::BattleLevel::WaveCount(Game::BattleStatic::index)},
            {"result", result},
            {"players", Units(Game::CharacterBattleManager::Players())},
            {"enemies", Units(Game::CharacterBattleManager::Enemies())},
            {"projectiles", Game::Bullet::liveCount() + Game::PumpkinBullet::liveCount()},
            {"coinEarnTotal", Game::BattleStatic::coinEarnTotal},
            {"boosters", Boosters()},
            {"bossWarning", BossWarningShown()}};
}

bool BattleDump::BossWarningShown() {
    const auto* warning = Engine::SceneManager::FindObjectOfType<Game::BossWarning>();
    return warning && warning->isShown();
}

nlohmann::json BattleDump::Boosters() {
    // Made an object up front, so a scene without buttons yields {} instead of null.
    nlohmann::json boosters = nlohmann::json::object();
    std::vector<Game::BoosterButton*> buttons;
    Engine::SceneManager::FindObjectsOfType(buttons, true);
    // Keyed by the type's name: of two buttons with the same type, the one visited last stays.
    for (const Game::BoosterButton* button : buttons)
        boosters[std::string(EnumName(button->type()))] = {{"count", Game::DataBooster::Get(button->type()).value()},
                                              {"ads", button->isAdsShown()}};
    return boosters;
}

nlohmann::json BattleDump::Units(const Game::CharacterBattleManager::Units& units) const {
    nlohmann::json list = nlohmann::json::array();
    for (const Engine::Ref<Game::Character>& ref : units) {
        Game::Character* unit = ref.get();
        // Units that are no valid target are left out. The lines below dereference the pointer
        // without a further check, so this test must come first.
        if (!Game::CharacterExtensions::IsValidTarget(unit)) continue;
        const Game::CharacterHealth* health = unit->health();
        const Game::CharacterStateManager* states = unit->stateManager();
        const auto* booster = unit->cachedGameObject()->GetComponent<Game::CharacterBooster>();
        // A unit without a state manager reads as "Idle" and one without health as 0 of 0, so
        // these keys are present for each listed unit.
        nlohmann::json entry{{"id", unit->config().id()},
                             {"level", unit->config().level()},
                             {"state", states ? EnumName(states->currentState()) : "Idle"},
                             {"health", health ? health->Health() : 0.f},
                             {"maxHealth", health ? health->MaxHealth() : 0.f},
                             {"frozen", states && states->currentState() == Game::CharacterState::Ice},
                             {"boosted", booster && booster->isBoosted()},
                             {"isBoss", unit->config().isBoss()}};
        // Without a camera the entry has no "center" key, so readers must treat it as optional.
        // The position goes from world to screen to canvas coordinates.
        if (const Engine::Camera* camera = _camera.get()) {
            const Engine::Vector3 screen = camera->WorldToScreenPoint(unit->position());
            const Engine::Vector2 canvas = Engine::Canvas::ScreenToCanvasPoint(screen.xy());
            entry["center"] = {{"x", canvas.x}, {"y", canvas.y}};
        }
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace Content

/*
 * Registers a scene that assembles a complete fight: pool, unit registry, managers, board, battle
 * starter and battle screen. Loading the scene instantiates a template, whose builder BuildArena
 * creates the objects under one root and picks the arena from the stored file path. That path is
 * shared state, so SetArenaFile has to run before the arena is built.
 */
#include "content/battle/BattleArenaScene.h"

#include <utility>
#include <vector>

#include "content/battle/BattleArena.h"
#include "content/battle/BattleDump.h"
#include "content/battle/BattleScreen.h"
#include "content/battle/BoosterTemplates.h"
#include "content/battle/BattleTemplates.h"
#include "content/field/BoardBuilder.h"
#include "content/field/BoardEffects.h"
#include "content/field/FieldDump.h"
#include "content/units/UnitCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/core/boot/GameManager.h"
#include "game/core/data/DataBattle.h"
#include "game/economy/milestone/BattleProgressValues.h"
#include "game/core/pool/GamePool.h"

namespace Content {
namespace {

using namespace Engine;

std::string s_arenaFile;

// The points the boss skills aim at, on the arena's grids: pumpkins leave from above the enemy
// rows, a charging boss stops in the enemy half and charges down to the player's back row.
constexpr Vector3 kPumpkinBulletStart{0.f, 6.5f, 0.f};
constexpr Vector3 kBossPos{0.f, 3.f, 0.f};
// Measured from kBossPos, the charge runs straight down at x = 0 from y = 3 to y = -3.5, a
// distance of 6.5 units.
constexpr Vector3 kChaseSkillEnd{0.f, -3.5f, 0.f};

// Makes three empty marker objects and hands their transforms to the game manager. They are
// children of the manager's object, so they live no longer than it does.
void BuildBossPoints(Transform* parent, Game::GameManager& gameManager) {
    auto point = [parent](const char* name, Vector3 at) {
        auto* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(at);
        return go->transform();
    };
    gameManager.SetPumpkinBulletStart(point("PumpkinBulletStart", kPumpkinBulletStart));
    gameManager.SetBossPos(point("BossPos", kBossPos));
    gameManager.SetChaseSkillEnd(point("ChaseSkillEnd", kChaseSkillEnd));
}

// The catalogues append to one shared list, so an AddPoolConfigs that cleared its argument would
// lose the entries added before it.
std::vector<Game::GamePoolConfig> PoolConfigs() {
    std::vector<Game::GamePoolConfig> configs;
    UnitCatalogue::AddPoolConfigs(configs);
    BattleTemplates::AddPoolConfigs(configs);
    BoosterTemplates::AddPoolConfigs(configs);
    configs.emplace_back(BoardEffects::s_mergeHint, false);
    return configs;
}

// BattleArena looks up its unit ids through CharacterManager when it starts, so the registry is
// set up here ahead of it. The board and camera are kept in locals because later components take
// them as arguments.
void BuildArena(GameObject& root) {
    BattleTemplates::ApplyLayerCollisions();
    GameObject::Create("GamePool", root.transform())->AddComponent<Game::GamePool>(PoolConfigs());
    UnitCatalogue::AddRegistry(*GameObject::Create("CharacterManager", root.transform()));
    GameObject* gameManager = GameObject::Create("GameManager", root.transform());
    BuildBossPoints(gameManager->transform(), *gameManager->AddComponent<Game::GameManager>());
    GameObject::Create("CharacterBattleManager", root.transform())->AddComponent<Game::CharacterBattleManager>();
    Camera* camera = BoardBuilder::BuildCamera(root.transform());
    BoardBuilder::BuildFieldRenderer(root.transform());
    Game::FieldManager* board = BoardBuilder::BuildBoard(root.transform());
    // An arena file that fails to load gives an empty setup, not the default one, so the scene
    // still builds but without units.
    root.AddComponent<BattleArena>(board, s_arenaFile.empty() ? ArenaSetup::Default() : ArenaSetup::Load(s_arenaFile));
    BoosterTemplates::BuildRocketBullseye(root.transform());
    // The battle screen, so the boosters can be fired on the arena's fight.
    auto progress = std::make_shared<Game::BattleProgressValues>();
    // The level is set before BattleScreen::Build receives the progress, so the screen is built on
    // values for the current battle index.
    progress->SetLevel(Game::DataBattle::index().value(), 1, false);
    GameObject* canvas = GameObject::Create<RectTransform>("Canvas", root.transform());
    canvas->AddComponent<Canvas>();
    BattleScreen::Build(canvas->transform(), progress);
    root.AddComponent<FieldDump>(board, camera);
    root.AddComponent<BattleDump>(camera);
}

}  // namespace

void SetArenaFile(std::string path) { s_arenaFile = std::move(path); }

// The template name appears in both calls and must stay the same in each, or the scene would ask
// for a template that was never registered under that name.
void RegisterBattleArenaScene() {
    Templates::Register("BattleArenaScene", BuildArena);
    SceneManager::RegisterScene("BattleArena", [](Scene&) { Templates::Instantiate("BattleArenaScene"); });
}

}  // namespace Content

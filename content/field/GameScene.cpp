/*
 * Registers the game's templates and scenes, and builds the whole game scene in code when one of
 * those scenes is loaded. RegisterGameScene must run first, since scenes, templates and the bubble
 * are looked up by name later on. BuildGame then creates the objects under one root and passes the
 * camera, the board and the battle on to the parts that need them. The two scenes share this path
 * and differ in the flag that picks the wave table, and in the service start-up that the wave
 * scene does first.
 */
#include "content/field/GameScene.h"

#include <string>
#include <utility>
#include <vector>

#include "content/battle/BattleDump.h"
#include "content/battle/BattleFlow.h"
#include "content/battle/BattleTemplates.h"
#include "content/battle/BoosterTemplates.h"
#include "content/field/BoardBuilder.h"
#include "content/field/BoardEffects.h"
#include "content/field/BoardLayout.h"
#include "content/field/BoardPictures.h"
#include "content/field/FieldBubbleTemplate.h"
#include "content/field/FieldDump.h"
#include "content/home/HomeScreen.h"
#include "content/result/BattleResultPopupTemplate.h"
#include "content/units/UnitCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/battle/camera/CameraFitRectTransform.h"
#include "game/battle/camera/CameraManager.h"
#include "game/battle/camera/CameraShake.h"
#include "game/battle/flow/BattleManager.h"
#include "game/level/download/CSVLevelDownloader.h"
#include "services/boot/SplashScene.h"
#include "game/level/download/CSVWaveDownloader.h"
#include "game/core/ads/AdsBannerLink.h"
#include "game/core/ads/AdsRewardLink.h"
#include "game/core/pool/GamePool.h"
#include "game/field/board/FieldManager.h"
#include "game/field/board/FieldRenderer.h"
#include "game/field/board/FieldSlotArrange.h"
#include "game/field/board/FieldSpawner.h"
#include "game/field/board/FieldSpawnerPlayer.h"
#include "game/field/bubble/FieldBubble.h"
#include "game/field/bubble/FieldBubbleItem.h"
#include "game/field/input/Control.h"
#include "game/field/input/ControlField.h"
#include "game/field/input/UITouchDetector.h"
#include "services/ads/game/AdsHelper.h"

namespace Content {
namespace {

using namespace Engine;

// The game side keeps the placement as a plain int, and the cast in ShowRewarded would accept a
// wrong number silently. This stops the build if the bubble's number and the ads enum drift apart.
static_assert(Game::FieldBubbleItem::s_adsPlacement ==
              int(Quorix::Sdk::AdsRewardPlacement::Home_Field_Bubble));

// The game's direct rewarded ads go to the ads facade, which also counts a paid one as watched.
void ShowRewarded(int placement, Game::AdsRewardLink::RewardCallback onReward) {
    // The facade takes the callback first and the placement second, the reverse of the link's
    // order. The callback is moved because it isn't used here again.
    Quorix::Sdk::AdsHelper::ShowRewarded(std::move(onReward), static_cast<Quorix::Sdk::AdsRewardPlacement>(placement));
}

// Collects what the pool is set up with. The unit, battle and booster catalogues append to the
// same vector, then the board effects and the result celebration are added by name, so a new
// pooled effect of the board belongs here.
std::vector<Game::GamePoolConfig> PoolConfigs() {
    std::vector<Game::GamePoolConfig> configs;
    UnitCatalogue::AddPoolConfigs(configs);
    BattleTemplates::AddPoolConfigs(configs);
    BoosterTemplates::AddPoolConfigs(configs);
    configs.emplace_back(BoardEffects::s_merge, false);
    configs.emplace_back(BoardEffects::s_mergeHint, false);
    configs.emplace_back(BattleResultPopupTemplate::s_celebration, false);
    return configs;
}

// Camera shake presets by CamShakeType: a boss's first attack thumps, its second rumbles longer.
std::vector<Game::CameraShakeConfig> ShakePresets() {
    // The presets are found by position, so their order must follow CamShakeType; a new one goes
    // at the matching place.
    return {{0.25f, 0.25f, 18, 90.f}, {0.5f, 0.4f, 14, 90.f}};
}

// The views the camera moves between, each fitted into a rect of the canvas.
void BuildCameraViews(Camera* camera, Transform* canvas) {
    // Both rects stretch over the full canvas, so the two views differ in the world bounds they
    // are given, not in the screen area. They are separate objects so that either can be inset
    // without moving the other.
    auto* start = GameObject::Create<RectTransform>("RectStart", canvas);
    RectTransform::From(start->transform())->Stretch();
    auto* battle = GameObject::Create<RectTransform>("RectBattle", canvas);
    RectTransform::From(battle->transform())->Stretch();
    GameObject* go = camera->gameObject();
    go->AddComponent<Game::CameraFitRectTransform>();
    auto* manager = go->AddComponent<Game::CameraManager>();
    manager->SetCamera(camera);
    manager->SetStart(RectTransform::From(start->transform()), BoardLayout::s_boundsStart);
    manager->SetBattle(RectTransform::From(battle->transform()), BoardLayout::s_boundsBattle);
    manager->SetBoundsBattleEnd(BoardLayout::s_boundsBattleEnd);
    manager->SetMove(BoardLayout::s_cameraMoveDuration, Ease::InOutSine);
    auto* shake = go->AddComponent<Game::CameraShake>();
    shake->SetCameraTransform(go->transform());
    shake->SetConfig(ShakePresets());
}

// Builds the canvas first, because the camera views are fitted into rects on it, then the touch
// surface, and last the control objects, which take the detector and the board as arguments. The
// control objects sit under the root, not on the canvas.
void BuildInput(Transform* root, Camera* camera, Game::FieldManager* board) {
    auto* canvasGo = GameObject::Create<RectTransform>("Canvas", root);
    canvasGo->AddComponent<Canvas>();
    BuildCameraViews(camera, canvasGo->transform());
    auto* surface = GameObject::Create<RectTransform>("UITouchDetector", canvasGo->transform());
    auto* rect = RectTransform::From(surface->transform());
    rect->Stretch();
    // Invisible, but it catches every touch the interface above it lets through.
    surface->AddComponent<Image>()->SetColor(Color::clear());
    // The detector shares its object with the image, which gives the touches something to hit.
    auto* detector = surface->AddComponent<Game::UITouchDetector>();

    auto* go = GameObject::Create("Control", root);
    go->AddComponent<Game::Control>(camera, detector);
    auto* controlField = go->AddComponent<Game::ControlField>(board, BoardEffects::CreatePointer(root),
                                                              BoardLayout::s_dragOffset);
    // The ray is limited to the bubble's layer, the one FieldBubbleTemplate puts its trigger on,
    // so colliders on other layers can't be picked up in its place. Changing the layer name there
    // carries over through the constant.
    controlField->SetRaycastMask(LayerMask::GetMask({FieldBubbleTemplate::s_layer}));
}

// Builds the scene from the root down. Some of the order is fixed by what is passed along: the
// camera and the board must exist before BuildInput, the board before BattleFlow, and the battle
// before BattleDump. The spawner and the bubble go on the board's own object, where FieldDump
// finds the bubble with GetComponent.
void BuildGame(GameObject& root, bool useWaveConfig) {
    BattleTemplates::ApplyLayerCollisions();
    GameObject::Create("GamePool", root.transform())->AddComponent<Game::GamePool>(PoolConfigs());
    UnitCatalogue::AddRegistry(*GameObject::Create("CharacterManager", root.transform()));
    Camera* camera = BoardBuilder::BuildCamera(root.transform());
    BoardBuilder::BuildFieldRenderer(root.transform());
    BattleResultPopupTemplate::AddCelebration(root.transform(), BoardLayout::s_celebration);
    Game::FieldManager* board = BoardBuilder::BuildBoard(root.transform());
    board->gameObject()->AddComponent<Game::FieldSpawnerPlayer>();
    board->gameObject()->AddComponent<Game::FieldBubble>(FieldBubbleTemplate::s_name);
    BuildInput(root.transform(), camera, board);
    Game::BattleManager* battle = BattleFlow::Build(root, *board, useWaveConfig);
    root.AddComponent<FieldDump>(board, camera);
    root.AddComponent<BattleDump>(camera)->SetBattleManager(battle);
    BoosterTemplates::BuildRocketBullseye(root.transform());
    HomeScreen::Build(root);
    // Newer tables from the game server (nothing happens offline).
    GameObject::Create("CSVLevelDownloader", root.transform())->AddComponent<Game::CSVLevelDownloader>();
    GameObject::Create("CSVWaveDownloader", root.transform())->AddComponent<Game::CSVWaveDownloader>();
}

}  // namespace

// Fills the template and scene registries and binds the ads links; no game object is created here.
// The lambdas run later, when a scene is loaded or a template instantiated.
void RegisterGameScene() {
    UnitCatalogue::Register();
    BoardEffects::Register();
    FieldBubbleTemplate::Register();
    BattleTemplates::Register();
    BoosterTemplates::Register();
    HomeScreen::Register();
    // The game code calls these links without knowing the ads facade. They are bound here so they
    // are in place before a scene is built.
    Game::AdsRewardLink::Bind(&ShowRewarded);
    Game::AdsBannerLink::Bind(&Quorix::Sdk::AdsHelper::ShowBanner);
    // Both templates run the same builder; the flag is the level table when false and the wave
    // table when true.
    Templates::Register("GameScene", [](GameObject& root) { BuildGame(root, false); });
    Templates::Register("GameWaveConfigScene", [](GameObject& root) { BuildGame(root, true); });
    SceneManager::RegisterScene("Game", [](Scene&) { Templates::Instantiate("GameScene"); });
    // The wave-table game stands in for a build whose splash leads to it, so it runs with the services.
    SceneManager::RegisterScene("GameWaveConfig", [](Scene&) {
        // Runs before the template is instantiated, so the scene's components are created after
        // the services' start-up.
        Quorix::Sdk::SplashScene::GameInit();
        Templates::Instantiate("GameWaveConfigScene");
    });
}

}  // namespace Content

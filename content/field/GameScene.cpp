#include "content/field/GameScene.h"

#include <string>
#include <utility>
#include <vector>

#include "content/field/BoardEffects.h"
#include "content/field/BoardLayout.h"
#include "content/field/BoardPictures.h"
#include "content/field/FieldBubbleTemplate.h"
#include "content/field/FieldDump.h"
#include "content/home/HomeScreen.h"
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
#include "services/ads/game/AdsGameLink.h"
#include "services/ads/game/AdsHelper.h"

namespace Content {
namespace {

using namespace Engine;

constexpr Color kSky{0.13f, 0.15f, 0.22f, 1.f};

static_assert(Game::FieldBubbleItem::s_adsPlacement ==
              int(Quorix::Sdk::AdsRewardPlacement::Home_Field_Bubble));

// The game's rewarded ads go to the ads facade; a watched one also counts as a watched ad for the
// missions, as the rewarded-ad buttons do.
void ShowRewarded(int placement, Game::AdsRewardLink::RewardCallback onReward) {
    Quorix::Sdk::AdsHelper::ShowRewarded(
        [onReward = std::move(onReward)](bool isRewarded) {
            if (isRewarded) Quorix::Sdk::AdsGameLink::eventAdWatched.Invoke();
            if (onReward) onReward(isRewarded);
        },
        static_cast<Quorix::Sdk::AdsRewardPlacement>(placement));
}

std::vector<Game::GamePoolConfig> PoolConfigs() {
    std::vector<Game::GamePoolConfig> configs;
    for (const auto* ladder : {&UnitCatalogue::melee(), &UnitCatalogue::ranged(), &UnitCatalogue::boss()})
        for (const Game::CharacterTemplate& unit : *ladder) configs.emplace_back(unit.item(), false);
    configs.emplace_back(BoardEffects::s_merge, false);
    configs.emplace_back(BoardEffects::s_mergeHint, false);
    return configs;
}

Camera* BuildCamera(Transform* root) {
    auto* go = GameObject::Create("Camera", root);
    go->SetTag("MainCamera");
    go->transform()->SetLocalPosition(BoardLayout::s_cameraPosition);
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(BoardLayout::s_orthographicSize);
    camera->SetBackgroundColor(kSky);
    return camera;
}

SpriteRenderer* Picture(Transform* parent, const char* name, Vector2 center, Vector2 size, int order) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({center.x, center.y, 0.f});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetSize(size);
    sprite->SetSortingOrder(order);
    // Under everything and still between battles: drawn once into the cached backdrop.
    sprite->SetBackdrop(true);
    return sprite;
}

void BuildFieldRenderer(Transform* root) {
    auto* go = GameObject::Create("FieldRenderer", root);
    SpriteRenderer* background = Picture(go->transform(), "Background", BoardLayout::s_cameraPosition.xy(),
                                         BoardPictures::s_backgroundSize, BoardLayout::s_orderBackground);
    SpriteRenderer* grid =
        Picture(go->transform(), "Grid", {0.f, 0.f}, BoardPictures::s_gridSize, BoardLayout::s_orderGrid);
    grid->SetTexture(BoardPictures::Grid());
    go->AddComponent<Game::FieldRenderer>(grid, background, BoardPictures::Backgrounds());
}

Game::FieldManager::Slots BuildSlots(Transform* grid, int count, bool isPlayer) {
    Game::FieldManager::Slots slots;
    for (int i = 0; i < count; ++i) {
        auto* go = GameObject::Create("Slot" + std::to_string(i), grid);
        if (isPlayer) go->transform()->SetLocalPosition(BoardLayout::PlayerSlot(i));
        slots.emplace_back(go->AddComponent<Game::FieldSlot>(isPlayer, BoardEffects::s_mergeHint));
    }
    return slots;
}

Game::FieldManager* BuildBoard(Transform* root) {
    auto* enemy = GameObject::Create("SlotEnemy", root);
    enemy->transform()->SetLocalPosition({BoardLayout::s_enemyCenter.x, BoardLayout::s_enemyCenter.y, 0.f});
    Game::FieldManager::Slots slotEnemy =
        BuildSlots(enemy->transform(), BoardLayout::s_columns * BoardLayout::s_enemyRows, false);
    const float side = 4.f * BoardLayout::s_spacing;
    enemy->AddComponent<Game::FieldSlotArrange>(side, side, BoardLayout::s_cellSize)->Arrange();

    auto* player = GameObject::Create("SlotPlayer", root);
    Game::FieldManager::Slots slotPlayer =
        BuildSlots(player->transform(), BoardLayout::s_columns * BoardLayout::s_playerRows, true);

    auto* go = GameObject::Create("FieldManager", root);
    auto* board = go->AddComponent<Game::FieldManager>(std::move(slotPlayer), std::move(slotEnemy),
                                                       BoardEffects::s_merge, BoardEffects::s_mergeOffset);
    go->AddComponent<Game::FieldSpawner>();
    go->AddComponent<Game::FieldSpawnerPlayer>();
    go->AddComponent<Game::FieldBubble>(FieldBubbleTemplate::s_name);
    return board;
}

void BuildInput(Transform* root, Camera* camera, Game::FieldManager* board) {
    auto* canvasGo = GameObject::Create<RectTransform>("Canvas", root);
    canvasGo->AddComponent<Canvas>();
    auto* surface = GameObject::Create<RectTransform>("UITouchDetector", canvasGo->transform());
    auto* rect = RectTransform::From(surface->transform());
    rect->Stretch();
    // Invisible, but it catches every touch the interface above it lets through.
    surface->AddComponent<Image>()->SetColor(Color::clear());
    auto* detector = surface->AddComponent<Game::UITouchDetector>();

    auto* go = GameObject::Create("Control", root);
    go->AddComponent<Game::Control>(camera, detector);
    auto* controlField = go->AddComponent<Game::ControlField>(board, BoardEffects::CreatePointer(root),
                                                              BoardLayout::s_dragOffset);
    controlField->SetRaycastMask(LayerMask::GetMask({FieldBubbleTemplate::s_layer}));
}

void BuildGame(GameObject& root) {
    GameObject::Create("GamePool", root.transform())->AddComponent<Game::GamePool>(PoolConfigs());
    UnitCatalogue::AddRegistry(*GameObject::Create("CharacterManager", root.transform()));
    Camera* camera = BuildCamera(root.transform());
    BuildFieldRenderer(root.transform());
    Game::FieldManager* board = BuildBoard(root.transform());
    BuildInput(root.transform(), camera, board);
    root.AddComponent<FieldDump>(board, camera);
    HomeScreen::Build(root);
}

}  // namespace

void RegisterGameScene() {
    UnitCatalogue::Register();
    BoardEffects::Register();
    FieldBubbleTemplate::Register();
    HomeScreen::Register();
    Game::AdsRewardLink::Bind(&ShowRewarded);
    Templates::Register("GameScene", BuildGame);
    SceneManager::RegisterScene("Game", [](Scene&) { Templates::Instantiate("GameScene"); });
}

}  // namespace Content

#include "content/battle/BattleFlow.h"

#include <memory>
#include <string>

#include "content/battle/BattleScreen.h"
#include "content/field/BoardLayout.h"
#include "content/field/BoardPictures.h"
#include "content/result/BattleResultPopupTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/ui/core/RectTransform.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleProgress.h"
#include "game/battle/wave/BackgroundScroll.h"
#include "game/battle/wave/FieldSpawnerEnemy.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/GameSingleton.h"
#include "game/field/board/FieldManager.h"

namespace Content {
namespace {

using namespace Engine;

static_assert(std::string_view(BattleFlow::s_resultPopup) == BattleResultPopupTemplate::s_name);

// Where the boss skills aim: pumpkins are lobbed from above the enemy grid, the boss stands at its
// back, and a charge ends at the player's front row.
constexpr Vector3 kPumpkinBulletStart{0.f, 9.f, 0.f};
constexpr Vector3 kBossPos{0.f, 6.8f, 0.f};
constexpr Vector3 kChaseSkillEnd{0.f, -3.4f, 0.f};
// The battle screen hangs below the counters' strip, which shares the top of the home screen with it.
constexpr float kBelowCounters = 130.f;

Transform* Point(const char* name, Transform* parent, Vector3 position) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    return go->transform();
}

void BuildGameManager(Transform* root, bool useWaveConfig) {
    GameObject* go = GameObject::Create("GameManager", root);
    go->Hold();
    auto* manager = go->AddComponent<Game::GameManager>();
    manager->SetUseWaveConfig(useWaveConfig);
    manager->SetPumpkinBulletStart(Point("PumpkinBulletStart", go->transform(), kPumpkinBulletStart));
    manager->SetBossPos(Point("BossPos", go->transform(), kBossPos));
    manager->SetChaseSkillEnd(Point("ChaseSkillEnd", go->transform(), kChaseSkillEnd));
    go->Release();
    // Each load brings one; the first survives the loads and the later ones remove themselves.
    GameObject::Create("GameSingleton", root)->AddComponent<Game::GameSingleton>();
}

// The board's picture moves with the battlefield; the ground beyond it repeats above it, enough of
// it for the longest level's march.
void BuildBackground(Transform* root, Transform* boardPicture) {
    GameObject* go = GameObject::Create("BackgroundScroll", root);
    go->Hold();
    auto* picture = boardPicture ? boardPicture->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    if (picture) boardPicture->SetParent(go->transform(), true);
    else Log::Error("BattleFlow: the game scene has no board picture to march over");
    const Vector2 size = BoardPictures::s_backgroundSize;
    Game::BackgroundScroll::Renderers loops;
    constexpr int kLoops = 4;
    for (int i = 0; i < kLoops; ++i) {
        GameObject* tile = GameObject::Create("Loop" + std::to_string(i), go->transform());
        tile->transform()->SetLocalPosition(
            {BoardLayout::s_cameraPosition.x, BoardLayout::s_cameraPosition.y + float(i + 1) * size.y, 0.f});
        auto* sprite = tile->AddComponent<SpriteRenderer>();
        sprite->SetSize(size);
        sprite->SetSortingOrder(BoardLayout::s_orderBackground);
        loops.emplace_back(sprite);
    }
    auto* scroll = go->AddComponent<Game::BackgroundScroll>();
    scroll->SetSrStatic(picture);
    scroll->SetSrLoops(std::move(loops));
    scroll->SetStaticBackgrounds(BoardPictures::Backgrounds());
    scroll->SetLoopBackgrounds(BoardPictures::Backgrounds(true));
    scroll->SetLoopCount(kLoops);
    go->Release();
}

}  // namespace

Game::BattleManager* BattleFlow::Build(GameObject& root, Game::FieldManager& board, bool useWaveConfig) {
    BuildGameManager(root.transform(), useWaveConfig);
    GameObject* go = GameObject::Create("BattleManager", root.transform());
    go->Hold();
    auto* manager = go->AddComponent<Game::BattleManager>();
    manager->SetFieldManager(&board);
    manager->SetResultPopup(s_resultPopup);
    go->Release();
    board.gameObject()->AddComponent<Game::FieldSpawnerEnemy>();
    BuildBackground(root.transform(), root.transform()->Find("FieldRenderer/Background"));
    if (Transform* canvas = root.transform()->Find("Canvas")) {
        BattleScreen::Build(canvas, std::make_shared<Game::BattleProgress>());
        if (Transform* screen = canvas->Find("BattleGUI")) RectTransform::From(screen)->Stretch({}, {0.f, -kBelowCounters});
    } else
        Log::Error("BattleFlow: the game scene has no canvas for the battle screen");
    return manager;
}

}  // namespace Content

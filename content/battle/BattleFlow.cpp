#include "content/battle/BattleFlow.h"

#include <memory>
#include <string>
#include <utility>

#include "content/battle/BattleScreen.h"
#include "content/economy/CurrencyArt.h"
#include "content/field/BoardLayout.h"
#include "content/field/BoardPictures.h"
#include "content/popup/PopupLayout.h"
#include "content/result/BattleResultPopupTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleProgress.h"
#include "game/battle/wave/BackgroundScroll.h"
#include "game/battle/wave/FieldSpawnerEnemy.h"
#include "game/core/boot/GameManager.h"
#include "game/economy/milestone/BattleWaveCounter.h"
#include "game/core/boot/GameSingleton.h"
#include "game/field/board/FieldManager.h"
#include "game/field/board/FieldRenderer.h"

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
constexpr int kWaveCounterSize = 44;
// Decorations stand between the grids' outer edge (4.2 units from the middle) and the picture's.
constexpr float kDecorationX = 4.75f;
constexpr float kDecorationSize = 1.f;
constexpr float kDecorationStep = 2.6f;
constexpr Vector2 kWaveCounterOffset{0.f, -66.f};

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

// Bushes, stones and trees along both edges of the battlefield, clear of the grids, from the
// board's near edge to the far end of the repeating ground; each shows a picture of the level's set.
Game::BackgroundScroll::Renderers BuildDecorations(Transform* parent, int loops) {
    const Vector2 size = BoardPictures::s_backgroundSize;
    const float bottom = BoardLayout::s_cameraPosition.y - size.y * 0.5f;
    const float top = bottom + size.y * float(loops + 1);
    Game::BackgroundScroll::Renderers renderers;
    int i = 0;
    for (float y = bottom + kDecorationStep * 0.5f; y < top; y += kDecorationStep, ++i)
        for (float side : {-1.f, 1.f}) {
            GameObject* go = GameObject::Create("Decor" + std::to_string(renderers.size()), parent);
            // A fixed sway in and out and along, so the rows do not look ruled.
            const float sway = float((i * 7 + (side > 0.f ? 3 : 0)) % 5) / 4.f;
            go->transform()->SetLocalPosition({side * (kDecorationX + 0.3f * sway), y + 0.8f * (sway - 0.5f), 0.f});
            auto* sprite = go->AddComponent<SpriteRenderer>();
            sprite->SetSize({kDecorationSize, kDecorationSize});
            sprite->SetSortingOrder(BoardLayout::s_orderBackground + 1);
            sprite->SetBackdrop(true);
            renderers.emplace_back(sprite);
        }
    return renderers;
}

// The board's picture moves with the battlefield; the ground beyond it repeats above it, enough of
// it for the longest level's march. The ground and its decorations join the board's backdrop: the
// cached picture is redrawn while the field marches or the camera moves, and copied whole while the
// waves fight.
void BuildBackground(Transform* root, Transform* boardPicture) {
    GameObject* go = GameObject::Create("BackgroundScroll", root);
    go->Hold();
    auto* picture = boardPicture ? boardPicture->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
    // The board's own pictures, so the one shown is painted once for both.
    const auto* field = picture && boardPicture->parent()
                            ? boardPicture->parent()->gameObject()->GetComponent<Game::FieldRenderer>()
                            : nullptr;
    Game::BackgroundScroll::Backgrounds boards = field ? field->backgrounds() : BoardPictures::Backgrounds();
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
        sprite->SetBackdrop(true);
        loops.emplace_back(sprite);
    }
    auto* scroll = go->AddComponent<Game::BackgroundScroll>();
    scroll->SetDecorList(BuildDecorations(go->transform(), kLoops));
    // With four background sets, set k dresses its ground with the k-th of these (the order in
    // which the background sets pick their decorations): meadow, desert, snowfield, volcano.
    Game::BackgroundScroll::DecorMaps decor;
    decor.decorMap1 = BoardPictures::Decorations(0);
    decor.decorMap1Dark = BoardPictures::Decorations(1);
    decor.decorMap2 = BoardPictures::Decorations(2);
    decor.decorMap2Dark = BoardPictures::Decorations(3);
    scroll->SetDecorMaps(std::move(decor));
    scroll->SetSrStatic(picture);
    scroll->SetSrLoops(std::move(loops));
    scroll->SetStaticBackgrounds(std::move(boards));
    scroll->SetLoopBackgrounds(BoardPictures::Backgrounds(true));
    scroll->SetLoopCount(kLoops);
    go->Release();
}

// "Wave 2/3" under the wave bar.
void BuildWaveCounter(Transform* waveRow, const std::shared_ptr<Game::BattleProgress>& progress) {
    GameObject* go = GameObject::Create<RectTransform>("WaveCounter", waveRow);
    go->Hold();
    Text* label = PopupLayout::Label(go, "TxtWave", "", kWaveCounterSize, {360.f, 64.f}, {});
    label->SetBold(true);
    label->SetOutline(CurrencyArt::kOutline, 5.f);
    PopupLayout::Place(go, {360.f, 64.f}, kWaveCounterOffset);
    auto* counter = go->AddComponent<Game::BattleWaveCounter>();
    counter->SetText(label);
    counter->SetProgress(progress);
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
        const auto progress = std::make_shared<Game::BattleProgress>();
        BattleScreen::Build(canvas, progress);
        if (Transform* screen = canvas->Find("BattleGUI")) RectTransform::From(screen)->Stretch({}, {0.f, -kBelowCounters});
        if (Transform* waves = canvas->Find("BattleGUI/MainGroup/BattleMinestone")) BuildWaveCounter(waves, progress);
    } else
        Log::Error("BattleFlow: the game scene has no canvas for the battle screen");
    return manager;
}

}  // namespace Content

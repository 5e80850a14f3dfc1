// Whole frames of the real game scene on the software renderer at the portrait default size
// (540 x 960): the idle home screen, and a battle-sized crowd over it. A frame is one engine step,
// the draw and the present (where the software renderer rasterises what was queued). Allocations
// are counted at the malloc level, SDL's included.
//
// The battle crowd is built from what the game has today, one builder per kind, so the real unit,
// projectile and damage-number templates can take their places one by one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "content/ContentRegistry.h"
#include "content/field/BoardPictures.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/render/world/RenderPipeline.h"
#include "engine/render/world/ShapeRenderer.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/storage/Storage.h"
#include "engine/text/TextLabel.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/battle/character/Character.h"
#include "game/economy/result/BattleResultPopup.h"
#include "game/field/board/FieldManager.h"
#include "game/field/board/FieldSlot.h"
#include "game/field/character/CharacterManager.h"
#include "game/meta/popup/NewCharacterPopup.h"

namespace {

namespace fs = std::filesystem;
using namespace Engine;

constexpr float kFrame = 1.f / 60.f;
constexpr int kProjectiles = 80, kDamageNumbers = 30;
constexpr int kOrderUnitsUi = 40;
// 20 s of game time: past the wanderers' first spawns, hits, sounds and the haptics probe, each of
// which allocates once per fresh scene and would otherwise be counted in the frames measured.
constexpr int kHomeWarmFrames = 1200;  // above the units, below the screen interface

// The game scene in a headless 540 x 960 window with a fresh data directory.
struct GameScene {
    fs::path dir = fs::temp_directory_path() / ("mv-scene-bench-" + std::to_string(::getpid()));
    std::unique_ptr<Window> window;

    GameScene() {
        Storage::SetPersistentDataPath(dir.string());
        Random::InitState(1);  // the same sparks and wanderers in every run
        Application::SetHeadless(true);
        window = Window::Create({.headless = true});
        Content::RegisterAll();
        SceneManager::LoadScene("Game");
        ::Engine::Engine::Advance(0.5f);
    }
    ~GameScene() {
        ::Engine::Engine::Shutdown();
        window.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    Game::FieldManager* board() const {
        GameObject* go = GameObject::Find("FieldManager");
        return go ? go->GetComponent<Game::FieldManager>() : nullptr;
    }

    void Frame() {
        ::Engine::Engine::Step(kFrame);
        RenderPipeline::DrawFrame();
        window->Present();
    }

    // With MV_BENCH_SHOTS=DIR, the frame just drawn goes to DIR/NAME.png: taken after the fixed
    // warm-up, so runs of two builds can be compared pixel by pixel.
    void Shot(const char* name) const {
        if (const char* dir = std::getenv("MV_BENCH_SHOTS"); dir && *dir)
            window->Capture(std::string(dir) + "/" + name + ".png", false);
    }
};

// Two rounded bars over a unit: the dark back and the coloured rest of its health.
ShapeRenderer* BuildHealthBar(Transform* unit, bool isPlayer) {
    constexpr Vector2 kSize{0.9f, 0.14f};
    auto* bar = GameObject::Create("HealthBar", unit);
    bar->transform()->SetLocalPosition({0.f, 1.15f, 0.f});
    auto* back = bar->AddComponent<ShapeRenderer>();
    back->SetRoundedRect(kSize, kSize.y / 2.f);
    back->SetColor({0.1f, 0.08f, 0.1f, 1.f});
    back->SetSortingOrder(kOrderUnitsUi);
    auto* fillGo = GameObject::Create("Fill", bar->transform());
    auto* fill = fillGo->AddComponent<ShapeRenderer>();
    fill->SetRoundedRect({kSize.x - 0.06f, kSize.y - 0.05f}, (kSize.y - 0.05f) / 2.f);
    fill->SetColor(isPlayer ? Color{0.35f, 0.9f, 0.35f, 1.f} : Color{0.95f, 0.3f, 0.25f, 1.f});
    fill->SetSortingOrder(kOrderUnitsUi + 1);
    return fill;
}

// The `i`-th unit of a crowd, melee and ranged in turn, of six levels.
Game::Character* SpawnUnit(Game::FieldSlot& slot, int i) {
    auto type = i % 2 ? Game::CharacterType::Ranged : Game::CharacterType::Melee;
    const Game::CharacterTemplate* unit = Game::CharacterManager::Get(type, i % 6);
    return unit ? slot.SpawnCharacter(*unit) : nullptr;
}

// A unit of every slot of both grids (15 + 25 = 40), each with its health bar.
std::vector<ShapeRenderer*> BuildUnits(Game::FieldManager& board) {
    std::vector<ShapeRenderer*> bars;
    int i = 0;
    for (auto slots : {board.slotPlayer(), board.slotEnemy()})
        for (const auto& slot : slots)
            if (Game::Character* c = SpawnUnit(*slot, i++)) bars.push_back(BuildHealthBar(c->transform(), slot->isPlayer()));
    return bars;
}

// A small glowing bolt: a core and a halo.
Transform* BuildProjectile(int i) {
    auto* go = GameObject::Create("Projectile");
    auto* halo = go->AddComponent<ShapeRenderer>();
    halo->SetCircle(0.16f);
    halo->SetColor({1.f, 0.85f, 0.3f, 0.45f});
    halo->SetSortingOrder(kOrderUnitsUi - 2);
    auto* coreGo = GameObject::Create("Core", go->transform());
    auto* core = coreGo->AddComponent<ShapeRenderer>();
    core->SetCapsule({-0.12f, 0.f}, {0.12f, 0.f}, 0.06f);
    core->SetColor(i % 2 ? Color{1.f, 0.95f, 0.6f, 1.f} : Color{0.6f, 0.9f, 1.f, 1.f});
    core->SetSortingOrder(kOrderUnitsUi - 1);
    return go->transform();
}

TextLabel* BuildDamageNumber() {
    auto* go = GameObject::Create("DamageNumber");
    auto* label = go->AddComponent<TextLabel>();
    label->SetSize(0.42f);
    label->SetBold(true);
    label->SetColor({1.f, 0.92f, 0.4f, 1.f});
    label->SetOutline(Color::black(), 0.04f);
    label->SetSortingOrder(kOrderUnitsUi + 2);
    return label;
}

ParticleSystem* BuildParticles() {
    auto* go = GameObject::Create("Sparks");
    go->transform()->SetPosition({0.f, 0.5f, 0.f});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->SetMaxParticles(160);
    ps->SetStartLifetime({0.6f, 1.2f});
    ps->SetStartSpeed({1.f, 3.f});
    ps->SetStartSize({0.08f, 0.2f});
    ps->SetStartColor({1.f, 0.7f, 0.3f, 1.f});
    ps->SetColorOverLifetime(Color::white(), Color(1.f, 1.f, 1.f, 0.f));
    ps->SetSimulationSpace(ParticleSystem::SimulationSpace::World);
    ps->emission().SetRateOverTime(120.f);
    ps->SetSortingOrder(kOrderUnitsUi - 3);
    return ps;
}

// The battle crowd over the game scene, moved each frame as a battle would move it.
struct Battle {
    std::vector<ShapeRenderer*> bars;
    std::vector<Transform*> projectiles;
    std::vector<TextLabel*> numbers;
    // Damage values repeat in a battle (a unit's hit is a fixed number), so their texts stay cached.
    std::array<std::string, 24> values;
    int frame = 0;

    explicit Battle(Game::FieldManager& board) {
        bars = BuildUnits(board);
        for (int i = 0; i < kProjectiles; ++i) projectiles.push_back(BuildProjectile(i));
        for (int i = 0; i < kDamageNumbers; ++i) numbers.push_back(BuildDamageNumber());
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::to_string(12 + int(i) * 37);
        BuildParticles();
    }

    void Move() {
        const float t = float(frame) * kFrame;
        for (std::size_t i = 0; i < bars.size(); ++i)
            bars[i]->SetFillAmount(0.2f + 0.8f * float((frame + int(i) * 7) % 120) / 120.f);
        for (std::size_t i = 0; i < projectiles.size(); ++i) {
            const float phase = float(i) * 0.37f;
            const float x = -4.f + std::fmod(t * 2.5f + phase * 3.f, 8.f);
            const float y = -6.f + float(i % 16) * 0.8f + 0.3f * std::sin(t * 3.f + phase);
            projectiles[i]->SetPosition({x, y, 0.f});
            projectiles[i]->SetLocalEulerAngles({0.f, 0.f, std::fmod(t * 90.f + phase * 50.f, 360.f)});
        }
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const int life = (frame + int(i) * 5) % 45;  // each number floats up for 0.75 s, then a new hit
            if (life == 0) numbers[i]->SetText(values[(std::size_t(frame / 45) + i) % values.size()]);
            const float x = -3.6f + float(i % 6) * 1.45f, y = -5.f + float(i / 6) * 2.1f + float(life) * 0.02f;
            numbers[i]->transform()->SetPosition({x, y, 0.f});
        }
        ++frame;
    }
};

void Report(benchmark::State& state, long allocations) {
    state.counters["allocs/frame"] = double(allocations) / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["drawCalls"] = Graphics::stats().drawCalls;
    state.counters["triangles"] = Graphics::stats().triangles;
}

// Frames of the scene as it stands, timed, with their allocations and draws.
void MeasureFrames(benchmark::State& state, GameScene& scene) {
    long before = AllocationCounter::count();
    for (auto _ : state) {
        Graphics::ResetStats();
        scene.Frame();
    }
    Report(state, AllocationCounter::count() - before);
}

// The home screen as a player sees it after start-up (board, background, interface, wanderers),
// and with every player slot taken (15 units breathing on the board).
void BM_HomeFrame(benchmark::State& state) {
    const bool full = state.range(0) != 0;
    GameScene scene;
    Game::FieldManager* board = scene.board();
    if (full && !board) return state.SkipWithError("the game scene has no board");
    if (full) {
        int i = 0;
        for (const auto& slot : board->slotPlayer())
            if (!slot->character()) SpawnUnit(*slot, i++);
    }
    for (int i = 0; i < kHomeWarmFrames; ++i) scene.Frame();
    scene.Shot(full ? "home_full" : "home");
    MeasureFrames(state, scene);
}
BENCHMARK(BM_HomeFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("full")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The home screen under a popup, as the game opens it: the new-unit card with its figure (0) or
// the battle's result card with the swinging needle (1).
void BM_PopupFrame(benchmark::State& state) {
    using Quorix::Framework::UIPopupHelper;
    GameScene scene;
    for (int i = 0; i < 30; ++i) scene.Frame();
    const bool result = state.range(0) != 0;
    if (result) {
        auto* popup = UIPopupHelper::Create<Quorix::Framework::UIPopupBehaviour>("BattleResultPopup");
        if (auto* card = popup ? popup->GetComponent<Game::BattleResultPopup>() : nullptr) card->Construct(true, 450.f);
        else return state.SkipWithError("no battle result popup");
    } else {
        const Game::CharacterTemplate* unit = Game::CharacterManager::Get(Game::CharacterType::Ranged, 1);
        auto* popup = UIPopupHelper::Create<Quorix::Framework::UIPopupBehaviour>("NewCharacterPopup");
        if (auto* card = popup ? popup->GetComponent<Game::NewCharacterPopup>() : nullptr; card && unit)
            card->Construct(*unit);
        else return state.SkipWithError("no new-unit popup");
    }
    // Long enough for the opening to play and the needle to have passed every segment, whose
    // rewards are drawn as texts cached once shown.
    for (int i = 0; i < 360; ++i) scene.Frame();
    scene.Shot(result ? "popup_result" : "popup_new_unit");
    MeasureFrames(state, scene);
}
BENCHMARK(BM_PopupFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("result")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// 40 units with health bars, 80 projectiles, 30 damage numbers and sparks over the home screen.
void BM_BattleFrame(benchmark::State& state) {
    GameScene scene;
    Game::FieldManager* board = scene.board();
    if (!board) {
        state.SkipWithError("the game scene has no board");
        return;
    }
    Battle battle(*board);
    // Long enough for every damage value to have been shown once and every buffer to have grown.
    for (int i = 0; i < 45 * int(battle.values.size()); ++i) {
        battle.Move();
        scene.Frame();
    }
    scene.Shot("battle");
    long before = AllocationCounter::count();
    for (auto _ : state) {
        Graphics::ResetStats();
        battle.Move();
        scene.Frame();
    }
    Report(state, AllocationCounter::count() - before);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The battlefield's ground (the board's picture and grid, the repeating ground beyond them and its
// decorations) as the cached backdrop or sprite by sprite, standing still (a wave fighting) or
// marching (moved every frame, so the cached picture is redrawn every frame).
void BM_GroundFrame(benchmark::State& state) {
    const bool cached = state.range(0) != 0, marching = state.range(1) != 0;
    GameScene scene;
    GameObject* ground = GameObject::Find("BackgroundScroll");
    if (!ground) {
        state.SkipWithError("the game scene has no marching ground");
        return;
    }
    std::vector<SpriteRenderer*> sprites;
    ground->GetComponentsInChildren(sprites);
    if (GameObject* field = GameObject::Find("FieldRenderer")) field->GetComponentsInChildren(sprites);
    // The battle paints the ground beyond the board when it starts; here it is shown at once.
    const auto loops = Content::BoardPictures::Backgrounds(true);
    for (SpriteRenderer* sprite : sprites) {
        if (sprite->gameObject()->name().starts_with("Loop")) sprite->SetTexture(loops.front().get());
        sprite->SetBackdrop(cached);
    }
    Transform* march = ground->transform();
    float y = 0.f;
    for (int i = 0; i < 30; ++i) scene.Frame();
    long before = AllocationCounter::count();
    for (auto _ : state) {
        Graphics::ResetStats();
        if (marching) {
            y = y < -40.f ? 0.f : y - 0.05f;
            march->SetPosition({0.f, y, 0.f});
        }
        scene.Frame();
    }
    Report(state, AllocationCounter::count() - before);
}
BENCHMARK(BM_GroundFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"cached", "marching"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

// A whole level from the middle of the table (level 20, four waves) fought in the game scene with
// fixed 1/60 s steps, from the battle button to the result, as a headless run plays it: units, their
// states and attacks, projectiles, damage numbers, the spawner, the wave pacing and the physics.
// Reports how many seconds of game time pass per second of wall time, and the heap allocations of
// the battle's frames: a first battle warms what lives for the process (tweens, routine slots, sound
// players, text), then the counted battle runs in a reloaded scene. The scene's game pool starts
// empty with every load, so the counted battle still makes each unit, projectile and damage number
// copy the first time it needs one; "allocs_after_wave1" counts only the frames after the first
// wave, once most copies exist.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "AllocationCounter.h"
#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Window.h"
#include "engine/storage/Storage.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleStatic.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataField.h"
#include "game/meta/home/Home.h"
#include "game/ui/group/UIGroup.h"

namespace {

namespace fs = std::filesystem;
using namespace Game;

constexpr float kStep = 1.f / 60.f;
constexpr int kLevelIndex = 19;
// A battle that runs past this has gone wrong.
constexpr int kMaxFrames = 60 * 600;

struct BattleRun {
    int frames = 0;
    double wallSeconds = 0.;
    long allocations = 0;
    int allocatingFrames = 0;
    long allocationsAfterWave1 = 0;
    int framesAfterWave1 = 0;
    // Frames in which no unit joined the roster: neither a wave's arrival nor an enemy's split.
    long allocationsWithoutArrival = 0;
    std::optional<bool> result;
};

// The game scene at level 20 with a board of ten level-6 units (melee and ranged in turn).
struct World {
    fs::path dir = fs::temp_directory_path() / ("mv-battle-bench-" + std::to_string(::getpid()));
    std::unique_ptr<Engine::Window> window;

    World() {
        Engine::Storage::SetPersistentDataPath(dir.string());
        Engine::Application::SetHeadless(true);
        window = Engine::Window::Create({.headless = true});
        Content::RegisterAll();
    }
    ~World() {
        Engine::Engine::Shutdown();
        window.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // A fresh scene on the saved board and level (a won battle moved the level on).
    void Load() {
        DataBattle::index().SetValue(kLevelIndex);
        DataField::Slots slots(15);
        for (int i = 0; i < 10; ++i) slots[std::size_t(i)] = CharacterData(CharacterType(i % 2), 6);
        DataField::SetData(slots);
        DataField::Save();
        Engine::SceneManager::LoadScene("Game");
        Engine::Engine::Advance(0.5f, kStep);
    }

    // Presses the battle button and steps until the result; counts allocations per frame.
    static BattleRun Fight() {
        BattleRun run;
        Home* home = Home::instance();
        auto* manager = Engine::SceneManager::FindObjectOfType<BattleManager>();
        if (!home || !manager) return run;
        home->BtnBattle_OnClick();
        const auto start = std::chrono::steady_clock::now();
        while (!manager->result() && run.frames < kMaxFrames) {
            const std::size_t units = CharacterBattleManager::Enemies().size();
            const long before = AllocationCounter::count();
            Engine::Engine::Step(kStep);
            const long allocated = AllocationCounter::count() - before;
            if (CharacterBattleManager::Enemies().size() <= units) run.allocationsWithoutArrival += allocated;
            run.allocations += allocated;
            run.allocatingFrames += allocated > 0;
            ++run.frames;
            if (BattleStatic::wave() > 1) {
                run.allocationsAfterWave1 += allocated;
                ++run.framesAfterWave1;
            }
        }
        run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.result = manager->result();
        return run;
    }
};

void BM_MidTableLevel(benchmark::State& state) {
    World world;
    BattleRun last;
    for (auto _ : state) {
        state.PauseTiming();
        world.Load();
        world.Fight();  // warms the scene's pools
        world.Load();
        state.ResumeTiming();
        last = World::Fight();
    }
    if (!last.result) {
        state.SkipWithError("the battle found no result");
        return;
    }
    state.counters["won"] = *last.result ? 1. : 0.;
    state.counters["game_seconds"] = last.frames * kStep;
    state.counters["game_per_wall"] = last.frames * kStep / last.wallSeconds;
    state.counters["allocs_per_frame"] = double(last.allocations) / last.frames;
    state.counters["allocating_frames"] = last.allocatingFrames;
    state.counters["allocs_after_wave1"] =
        last.framesAfterWave1 ? double(last.allocationsAfterWave1) / last.framesAfterWave1 : 0.;
    state.counters["frames"] = last.frames;
    state.counters["allocs_without_arrival"] = double(last.allocationsWithoutArrival);
}
BENCHMARK(BM_MidTableLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// A whole level from the middle of the table (level 20, four waves, a boss in the last) played in the
// game scene with fixed 1/60 s steps as a headless run plays it: the scene load (the board pictures
// and the ground are painted there), the home screen settling, the battle from the battle button to
// the result (units, states, attacks, projectiles, damage numbers, the spawner, the wave pacing, the
// boss's camera shakes, the physics) and the win's result popup with its confetti.
//
// Reports game time per wall time for the whole level and for the battle alone, where the wall time
// goes (load, battle, result, and the save commits' flushes to disk, which fsync is interposed to
// time), and the heap allocations of the battle's frames. A first level warms what lives for the
// process (tweens, routine slots, sound players, text); the counted level runs in a reloaded scene.
// The scene's game pool is emptied with every load and filled again for the level as the scene
// starts, so the battle's frames should build no unit, projectile or damage number.
//
// The board is full: fifteen units of the ladders' top rung, melee and ranged in turn, which wins
// level 20 in about 21 s with every unit standing (21 to 26 s over the simulator's seeds): a clear
// margin while the level table is retuned, since no board is stronger. (Ten such units were a
// knife-edge: the pumpkin boss's bursts killed half of them, and the battle took 80 to 140 s, after
// changes that merely handed out other pooled copies.) The bench fails, reporting nothing, when the battle is lost, is not of a
// typical length, is won with fewer than half of the units standing or misses a part of the win path.
//
// `presenting` 1 is the game as a run with a viewer (or screenshots) plays it, 0 as a headless run
// without screenshots plays it: nothing prepared for a viewer. `shm` 0 keeps the data folder on the
// disk, as a player's is, so the commits' flushes (about two a second of game time) cost what they
// cost there; `shm` 1 puts it in memory (/dev/shm), as the balance simulator does, which leaves the
// game's own work: the flush of a commit is the storage device's time, not the game's.
#include <benchmark/benchmark.h>
#include <sys/syscall.h>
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
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Window.h"
#include "engine/storage/Storage.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/battle/camera/CameraShake.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleStatic.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataField.h"
#include "game/core/data/DataMaster.h"
#include "game/economy/result/BattleResultSpin.h"
#include "game/economy/result/BattleResultVfx.h"
#include "game/field/character/CharacterManager.h"
#include "game/meta/home/Home.h"
#include "game/ui/group/UIGroup.h"

namespace {

using Clock = std::chrono::steady_clock;

// Wall time spent flushing files to disk, and how many flushes.
std::atomic<long long> s_syncNanoseconds{0};
std::atomic<int> s_syncs{0};

}  // namespace

// The save commits flush with fsync; timed here, then passed to the kernel unchanged.
extern "C" int fsync(int fd) {
    const auto start = Clock::now();
    const int rc = int(::syscall(SYS_fsync, fd));
    s_syncNanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
    ++s_syncs;
    return rc;
}

namespace {

namespace fs = std::filesystem;
using namespace Game;

constexpr float kStep = 1.f / 60.f;
constexpr int kLevelIndex = 19;
constexpr int kBoardUnits = 15;
constexpr std::uint64_t kSeed = 1;
// Time the home screen gets after the load, as a player's first look before pressing battle.
constexpr float kHomeSettle = 0.5f;
// A battle that runs past this has gone wrong.
constexpr int kMaxFrames = 60 * 600;
// A typical battle lasts 20 to 30 s; shorter, the load would weigh more than in a real level, and
// far longer means the level is no longer the walk-over it should be for this board.
constexpr float kMinBattleSeconds = 15.f;
constexpr float kMaxBattleSeconds = 60.f;
// The result popup opens after its delay and celebrates for about a second.
constexpr float kResultLimit = 10.f;

// Called around the counted level's battle frames, for a debugger's breakpoints: enabling breakpoints
// on malloc, calloc and realloc in the first and disabling them in the second shows what a battle
// frame still allocates (README, Speed). Their bodies differ so that the linker keeps them apart.
volatile int s_countedFrames = 0;
__attribute__((noinline)) void CountedFramesBegin() { s_countedFrames = 1; }
__attribute__((noinline)) void CountedFramesEnd() { s_countedFrames = 0; }
double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct SyncClock {
    long long nanoseconds = s_syncNanoseconds.load();
    int syncs = s_syncs.load();
    double seconds() const { return double(s_syncNanoseconds.load() - nanoseconds) * 1e-9; }
    int count() const { return s_syncs.load() - syncs; }
};

struct LevelRun {
    double loadWall = 0., battleWall = 0., resultWall = 0.;
    double sceneWall = 0.;  // of loadWall: the frame that loads the scene
    double syncWall = 0.;
    int syncs = 0;
    int battleFrames = 0, resultFrames = 0;
    long allocations = 0;
    int allocatingFrames = 0;
    // Frames in which no unit joined the roster: neither a wave's arrival nor an enemy's split.
    long allocationsWithoutArrival = 0;
    long resultAllocations = 0;
    int shakes = 0;
    bool popupOpened = false;
    bool celebrated = false;
    int survivors = 0;
    std::optional<bool> result;

    float battleSeconds() const { return float(battleFrames) * kStep; }
    float gameSeconds() const { return kHomeSettle + float(battleFrames + resultFrames) * kStep; }
    double wallSeconds() const { return loadWall + battleWall + resultWall; }
};

// The game scene at level 20 with a full board of top-rung units (melee and ranged in turn).
struct World {
    fs::path dir;
    std::unique_ptr<Engine::Window> window;
    DataField::Slots board = DataField::Slots(15);

    World(bool presenting, bool inMemory)
        : dir((inMemory ? fs::path("/dev/shm") : fs::temp_directory_path()) /
              ("mv-level-bench-" + std::to_string(::getpid()))) {
        std::error_code ec;
        fs::remove_all(dir, ec);
        Engine::Storage::SetPersistentDataPath(dir.string());
        Engine::Application::SetHeadless(true);
        Engine::Application::SetPresenting(presenting);
        window = Engine::Window::Create({.headless = true});
        Content::RegisterAll();
        DataMaster::tutorialSkip().SetValue(true);
        // The ladders are known once the scene's registry has woken.
        Engine::SceneManager::LoadScene("Game");
        Engine::Engine::Step(kStep);
        const int top = std::min(CharacterManager::GetCount(CharacterType::Melee),
                                 CharacterManager::GetCount(CharacterType::Ranged)) - 1;
        for (int i = 0; i < kBoardUnits && top >= 0; ++i)
            board[std::size_t(i)] = CharacterData(CharacterType(i % 2), top);
    }
    ~World() {
        Engine::Engine::Shutdown();
        window.reset();
        Engine::Application::SetPresenting(true);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The player's board and level as saved before the level (a won battle moved the level on).
    void Prepare() const {
        // The bosses aim at random: one seed fights the same battle every time.
        Engine::Random::InitState(kSeed);
        DataBattle::index().SetValue(kLevelIndex);
        DataField::SetData(board);
        DataField::Save();
    }

    // A fresh scene on the saved board and level, and the home screen's first moments. (The phases
    // are kept out of line, so that a profiler can collect one of them alone.)
    __attribute__((noinline)) static void Load(LevelRun& run) {
        const auto start = Clock::now();
        // The scene is swapped at the start of the next frame.
        Engine::SceneManager::LoadScene("Game");
        Engine::Engine::Step(kStep);
        run.sceneWall = Since(start);
        Engine::Engine::Advance(kHomeSettle - kStep, kStep);
        run.loadWall = Since(start);
    }

    // Presses the battle button and steps until the result; counts allocations per frame.
    __attribute__((noinline)) static void Fight(LevelRun& run, bool counted) {
        Home* home = Home::instance();
        auto* manager = Engine::SceneManager::FindObjectOfType<BattleManager>();
        auto* shake = Engine::SceneManager::FindObjectOfType<CameraShake>();
        if (!home || !manager) return;
        bool shaking = false;
        const auto start = Clock::now();
        home->BtnBattle_OnClick();
        if (counted) CountedFramesBegin();
        while (!manager->result() && run.battleFrames < kMaxFrames) {
            const std::size_t units = CharacterBattleManager::Enemies().size();
            const long before = AllocationCounter::count();
            Engine::Engine::Step(kStep);
            const long allocated = AllocationCounter::count() - before;
            if (CharacterBattleManager::Enemies().size() <= units) run.allocationsWithoutArrival += allocated;
            run.allocations += allocated;
            run.allocatingFrames += allocated > 0;
            ++run.battleFrames;
            const bool nowShaking = shake && shake->isShaking();
            run.shakes += nowShaking && !shaking;
            shaking = nowShaking;
        }
        if (counted) CountedFramesEnd();
        run.battleWall = Since(start);
        run.result = manager->result();
        run.survivors = int(CharacterBattleManager::Players().size());
    }

    // Steps until the result popup is open and its celebration has played. The popup is told by the
    // popup helper as it opens: looking for it under the popup root each frame would cost more than
    // the frames themselves.
    __attribute__((noinline)) static void ShowResult(LevelRun& run) {
        using Quorix::Framework::UIPopupHelper;
        const auto start = Clock::now();
        const long before = AllocationCounter::count();
        // The celebration starts with the result, over the scene, and the popup opens after its delay.
        auto* vfx = Engine::SceneManager::FindObjectOfType<BattleResultVfx>();
        const bool playing = vfx && vfx->isPlaying();
        s_resultSpin.Reset();
        UIPopupHelper::eventPopupCreated.Subscribe(&NotePopup);
        while (run.resultFrames < int(kResultLimit / kStep)) {
            Engine::Engine::Step(kStep);
            ++run.resultFrames;
            const BattleResultSpin* spin = s_resultSpin.get();
            run.popupOpened = spin && spin->gameObject()->activeInHierarchy();
            run.celebrated = playing && !vfx->isPlaying();
            if (run.popupOpened && run.celebrated) break;
        }
        UIPopupHelper::eventPopupCreated.Unsubscribe(&NotePopup);
        run.resultAllocations = AllocationCounter::count() - before;
        run.resultWall = Since(start);
    }
    static inline Engine::Ref<BattleResultSpin> s_resultSpin;
    static void NotePopup(Quorix::Framework::UIPopupBehaviour& popup) {
        if (auto* spin = popup.gameObject()->GetComponentInChildren<BattleResultSpin>()) s_resultSpin = spin;
    }

    // The whole level; the flushes are those of the level's own commits (the result, the popup).
    LevelRun Play(bool counted) const {
        Prepare();
        LevelRun run;
        const SyncClock sync;
        Load(run);
        Fight(run, counted);
        if (run.result) ShowResult(run);
        run.syncWall = sync.seconds();
        run.syncs = sync.count();
        return run;
    }
};

// Empty when the run is the level it should be; else why not.
std::string Problem(const LevelRun& run) {
    if (!run.result) return "the battle found no result";
    if (!*run.result)
        return "the board lost level 20 after " + std::to_string(run.battleSeconds()) +
               " s: choose a board that wins it by a clear margin";
    if (run.battleSeconds() < kMinBattleSeconds || run.battleSeconds() > kMaxBattleSeconds)
        return "the battle was won in " + std::to_string(run.battleSeconds()) +
               " s, not the length of a typical battle: choose another board or level";
    if (run.survivors * 2 < kBoardUnits)
        return "only " + std::to_string(run.survivors) + " of " + std::to_string(kBoardUnits) +
               " units stood at the end: no clear win, choose a stronger board";
    if (!run.popupOpened || !run.celebrated) return "the win's result popup or its celebration did not show";
    if (run.shakes == 0) return "the boss never shook the camera: the win path was not fought through";
    return {};
}

void BM_WholeLevel(benchmark::State& state) {
    std::error_code ec;
    if (state.range(1) && !fs::is_directory("/dev/shm", ec)) {
        state.SkipWithError("no /dev/shm for an in-memory data folder");
        return;
    }
    World world(state.range(0) != 0, state.range(1) != 0);
    // The machine is shared: the figures are those of the least disturbed counted level.
    LevelRun last;
    for (auto _ : state) {
        state.PauseTiming();
        world.Play(false);  // warms the process
        state.ResumeTiming();
        LevelRun run = world.Play(true);
        if (!last.result || !run.result || run.wallSeconds() < last.wallSeconds()) last = run;
    }
    if (std::string problem = Problem(last); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    const double wall = last.wallSeconds();
    state.counters["game_seconds"] = last.gameSeconds();
    state.counters["battle_seconds"] = last.battleSeconds();
    state.counters["survivors"] = last.survivors;
    state.counters["game_per_wall"] = last.gameSeconds() / wall;
    state.counters["battle_game_per_wall"] = last.battleSeconds() / last.battleWall;
    state.counters["load_ms"] = last.loadWall * 1e3;
    state.counters["scene_load_ms"] = last.sceneWall * 1e3;
    state.counters["battle_ms"] = last.battleWall * 1e3;
    state.counters["result_ms"] = last.resultWall * 1e3;
    state.counters["fsync_ms"] = last.syncWall * 1e3;
    state.counters["fsyncs"] = last.syncs;
    state.counters["allocs_per_frame"] = double(last.allocations) / last.battleFrames;
    state.counters["allocating_frames"] = last.allocatingFrames;
    state.counters["allocs_without_arrival"] = double(last.allocationsWithoutArrival);
    state.counters["result_allocs"] = double(last.resultAllocations);
    state.counters["shakes"] = last.shakes;
}
BENCHMARK(BM_WholeLevel)
    ->ArgNames({"presenting", "shm"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

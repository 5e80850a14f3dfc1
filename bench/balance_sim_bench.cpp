// The balance simulator's speed. One battle of a mid-table level (level 20) as a sweep fights it, from
// the scene load to the paid reward, with the typical board (the first simulated player's on reaching
// it, played for in the set-up): the game seconds simulated per second of
// wall time on this one core, headless as the simulator runs (arg 0) and with everything a viewer would
// see still prepared (arg 1). And the whole default sweep (40 levels × 20 runs with the typical boards)
// as the simulator runs it, one worker process per core this program may use.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "tools/balancesim/CampaignPlayer.h"
#include "tools/balancesim/SimJobs.h"
#include "tools/balancesim/SimWorld.h"

namespace {

using namespace Game;

constexpr int kLevel = 20;

void BM_SimulatedMidTableBattle(benchmark::State& state) {
    Tools::SimWorld world({}, false, 1.f / 60.f, state.range(0) != 0);
    const Tools::CampaignResult campaign = Tools::CampaignPlayer::Play(world, 60, 1, kLevel);
    if (int(campaign.boards.size()) < kLevel) {
        state.SkipWithError("the simulated player never reached the level");
        return;
    }
    const DataField::Slots board = campaign.boards[kLevel - 1];
    double game = 0.;
    double wall = 0.;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.LoadHome(kLevel - 1, board, seed++);
        const Tools::BattleOutcome outcome = world.Fight();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game += outcome.seconds;
        benchmark::DoNotOptimize(outcome.win);
    }
    state.counters["game_seconds_per_battle"] = game / double(state.iterations());
    state.counters["game_per_wall"] = wall > 0. ? game / wall : 0.;
}
BENCHMARK(BM_SimulatedMidTableBattle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// The simulator itself, next to this program (both are built into the same tree).
void BM_DefaultSweep(benchmark::State& state) {
    const int cores = Tools::SimJobs::AvailableCores();
    const std::string command = std::string(MV_BALANCE_SIM) + " sweep --levels 1-40 --runs 20 --jobs " +
                                std::to_string(cores) + " > /dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("mv-balance-sim failed");
    }
    state.counters["cores"] = cores;
}
BENCHMARK(BM_DefaultSweep)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

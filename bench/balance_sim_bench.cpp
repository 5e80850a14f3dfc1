// The balance simulator's speed. One battle of a mid-table level (level 20) as a sweep fights it, from
// the scene load to the paid reward, with ten level-6 units: the game seconds simulated per second of
// wall time on this one core, headless as the simulator runs (arg 0) and with everything a viewer would
// see still prepared (arg 1). And the whole default sweep (40 levels × 20 runs with the typical boards)
// as the simulator runs it, one worker process per core this program may use.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "tools/balancesim/SimJobs.h"
#include "tools/balancesim/SimWorld.h"

namespace {

using namespace Game;

void BM_SimulatedMidTableBattle(benchmark::State& state) {
    Tools::SimWorld world({}, false, 1.f / 60.f, state.range(0) != 0);
    DataField::Slots board(15);
    for (int i = 0; i < 10; ++i) board[std::size_t(i)] = CharacterData(CharacterType(i % 2), 6);
    double game = 0.;
    double wall = 0.;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.LoadHome(19, board, seed++);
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

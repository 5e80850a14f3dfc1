// The balance simulator's speed: one battle of a mid-table level (level 20) as a sweep fights it, from
// the scene load to the paid reward, with ten level-6 units. Reports the game seconds simulated per
// second of wall time on this one core.
#include <benchmark/benchmark.h>

#include <chrono>

#include "tools/balancesim/SimWorld.h"

namespace {

using namespace Game;

void BM_SimulatedMidTableBattle(benchmark::State& state) {
    Tools::SimWorld world({}, false, 1.f / 60.f);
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
BENCHMARK(BM_SimulatedMidTableBattle)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

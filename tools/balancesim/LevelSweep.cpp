/*
 * Fights each level of a range several times and condenses the outcomes into one row per level.
 * Every run reloads the home with its own board and seed before the fight; the mean fields first
 * collect sums and become averages after the level's last run.
 */
#include "tools/balancesim/LevelSweep.h"

#include <algorithm>

namespace Tools {

// Runs below 1024 stay in the low ten bits, clear of the level: seed 1, level 2, run 3 gives
// 1048576 + 2048 + 3 = 1050627.
std::uint64_t LevelSweep::RunSeed(std::uint64_t seed, int level, int run) {
    return (seed << 20) ^ (std::uint64_t(level) << 10) ^ std::uint64_t(run);
}

std::vector<SweepLevel> LevelSweep::Run(SimWorld& world, int first, int last, int runs, std::uint64_t seed,
                                        const BoardFor& board, const Progress& progress) {
    std::vector<SweepLevel> levels;
    for (int level = first; level <= last; ++level) {
        SweepLevel row;
        row.level = level;
        int losses = 0;
        float lossWaves = 0.f;
        for (int run = 0; run < runs; ++run) {
            // Levels count from 1 here, but the world is loaded by an index from 0.
            world.LoadHome(level - 1, board(level, run), RunSeed(seed, level, run));
            const BattleOutcome outcome = world.Fight();
            ++row.runs;
            row.wins += outcome.win;
            row.timeouts += outcome.timeout;
            row.meanSeconds += outcome.seconds;
            row.maxSeconds = std::max(row.maxSeconds, outcome.seconds);
            row.meanCoinsEarned += outcome.coinsEarned;
            row.meanReward += outcome.reward;
            row.meanSurvivors += float(outcome.survivors);
            row.waveCount = outcome.waveCount;
            if (!outcome.win) {
                ++losses;
                lossWaves += float(outcome.wave);
            }
        }
        if (row.runs) {
            const float n = float(row.runs);
            row.meanSeconds /= n;
            row.meanCoinsEarned /= n;
            row.meanReward /= n;
            row.meanSurvivors /= n;
        }
        // Averaged over the lost runs alone: losses in waves 1 and 4 give 2.5, however many runs
        // were won.
        row.meanWaveOnLoss = losses ? lossWaves / float(losses) : 0.f;
        levels.push_back(row);
        if (progress) progress(level - first + 1, last - first + 1);
    }
    return levels;
}

}  // namespace Tools

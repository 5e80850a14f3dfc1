#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/core/data/DataField.h"
#include "tools/balancesim/SimWorld.h"

namespace Tools {

// One level fought `runs` times.
struct SweepLevel {
    int level = 0;
    int runs = 0;
    int wins = 0;
    float meanSeconds = 0.f;
    float maxSeconds = 0.f;
    // Coins earned in battle and the plain reward paid, per battle.
    float meanCoinsEarned = 0.f;
    float meanReward = 0.f;
    float meanSurvivors = 0.f;
    // Mean wave reached on the losses (0 without a loss) out of the level's waves.
    float meanWaveOnLoss = 0.f;
    int waveCount = 0;
    int timeouts = 0;

    float winRate() const { return runs ? float(wins) / float(runs) : 0.f; }
};

// Fights each level of a range with a board per level, each run from its own seed.
class LevelSweep {
public:
    // The board for run `run` (from 0) of a 1-based level.
    using BoardFor = std::function<Game::DataField::Slots(int level, int run)>;
    // Called after each level: levels done, levels in all.
    using Progress = std::function<void(int done, int total)>;

    static std::vector<SweepLevel> Run(SimWorld& world, int first, int last, int runs, std::uint64_t seed,
                                       const BoardFor& board, const Progress& progress = {});
    // The seed of run `run` of `level`: depends on nothing else, so a level's figures do not depend
    // on the range it was swept in.
    static std::uint64_t RunSeed(std::uint64_t seed, int level, int run);
};

}  // namespace Tools

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>

#include "game/core/data/DataField.h"
#include "tools/balancesim/SimWorld.h"

namespace Tools {

struct SoakResult {
    int battles = 0;
    int wins = 0;
    // Resident memory after a tenth of the battles (the world warmed up) and after the last.
    long warmKiB = 0;
    long finalKiB = 0;
    double gameSeconds = 0.;
    double wallSeconds = 0.;

    // Final memory within 5 % of the warm figure.
    bool passed() const { return warmKiB > 0 && double(finalKiB) <= double(warmKiB) * 1.05; }
};

// Many battles in one process, levels cycling through the table, watching resident memory: a leak
// of the scene reloads, pools or tables shows as growth after the warm-up.
class SoakRun {
public:
    SoakRun() = delete;

    // Without a board, ten level-5 units (melee and ranged in turn) fight.
    static SoakResult Run(SimWorld& world, int battles, const std::optional<Game::DataField::Slots>& board,
                          std::uint64_t seed, const std::function<void(int, int)>& progress = {});
    static void Report(const SoakResult& result, std::ostream& out);
    // Resident set of this process in KiB; 0 when it cannot be read.
    static long ResidentKiB();
};

}  // namespace Tools

#pragma once

#include <string>
#include <vector>

#include "tools/balancesim/CampaignPlayer.h"
#include "tools/balancesim/LevelSweep.h"

namespace Tools {

// The simulator's picture, drawn with the game's renderer into an off-screen canvas and written as
// PNG: the sweep's win rate per level as bars (green inside the 40-95 % band, red outside) with the
// coins per battle as a gold line over them, and the campaign's level over its battles, losses
// marked red. A missing part leaves its panel with a note.
class SimChart {
public:
    SimChart() = delete;

    // Needs no window: it opens its own off-screen one. False, with a logged error, when the file
    // cannot be written.
    static bool Write(const std::string& path, const std::vector<SweepLevel>* levels, const CampaignResult* campaign);
};

}  // namespace Tools

#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "tools/balancesim/CampaignPlayer.h"
#include "tools/balancesim/LevelSweep.h"

namespace Tools {

// The simulator's findings as text: a table for the terminal, CSV of the sweep, JSON of both. Numbers
// are written with fixed precision, so equal runs give equal bytes.
class SimReport {
public:
    SimReport() = delete;

    static void SweepTable(const std::vector<SweepLevel>& levels, std::ostream& out);
    static void CampaignTable(const CampaignResult& campaign, std::ostream& out);
    // One line per player of a set drawn from `seed`, then the worst of them against the goals.
    static void PlayersTable(const std::vector<CampaignResult>& players, std::uint64_t seed, std::ostream& out);
    // One line per level.
    static void SweepCsv(const std::vector<SweepLevel>& levels, std::ostream& out);
    // One line per battle.
    static void CampaignCsv(const CampaignResult& campaign, std::ostream& out);
    static void Json(const std::vector<SweepLevel>* levels, const CampaignResult* campaign, std::ostream& out);
    // Levels lost at least once, in order.
    static std::vector<int> LostLevels(const CampaignResult& campaign);
};

}  // namespace Tools

/*
 * Turns sweep and campaign results into aligned tables, CSV and JSON on a stream the caller owns.
 * Nearly every row goes through one printf-style helper, while JSON builds a document first and
 * writes it in one go. The formats share conventions that should change together: a stall is named
 * ahead of win or lose, and 0 battles to a level means it was not reached. LostLevels feeds the
 * campaign table, the players table and the JSON alike.
 */
#include "tools/balancesim/SimReport.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace Tools {

namespace {

// Arguments pass through C varargs, so each must match its specifier and strings need c_str().
// Output beyond 255 characters is cut, which would also drop the row's newline.
std::string Format(const char* format, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

// Rounded to two decimals, so the JSON carries the same figures as the tables.
double Round2(double v) { return double(std::llround(v * 100.)) / 100.; }

}  // namespace

void SimReport::SweepTable(const std::vector<SweepLevel>& levels, std::ostream& out) {
    out << "level  waves  runs   win%   mean s    max s   coins/battle   reward  survivors  wave on loss\n";
    // With every run won there is no losing wave to average, so the last column shows a dash
    // instead of the stored 0.
    for (const SweepLevel& l : levels)
        out << Format("%5d  %5d  %4d  %5.1f  %7.1f  %7.1f  %13.1f  %7.1f  %9.2f  %12s\n", l.level, l.waveCount, l.runs,
                      100. * l.winRate(), l.meanSeconds, l.maxSeconds, l.meanCoinsEarned, l.meanReward,
                      l.meanSurvivors,
                      l.wins == l.runs ? "-" : Format("%.2f", l.meanWaveOnLoss).c_str());
}

std::vector<int> SimReport::LostLevels(const CampaignResult& campaign) {
    std::vector<int> lost;
    // Compares with the last entry only: losses at 7, 7 and 9 give 7, 9. This relies on the
    // campaign not returning to an earlier level, as losses at 7, 9, 7 would list 7 twice.
    for (const CampaignBattle& b : campaign.battles)
        if (!b.outcome.win && (lost.empty() || lost.back() != b.level)) lost.push_back(b.level);
    return lost;
}

void SimReport::CampaignTable(const CampaignResult& campaign, std::ostream& out) {
    out << "battle  level  result   seconds    earned    reward     coins\n";
    for (std::size_t i = 0; i < campaign.battles.size(); ++i) {
        const CampaignBattle& b = campaign.battles[i];
        // A stalled battle also has `win` false, so the timeout must be tested first or it would
        // read as "lose".
        out << Format("%6zu  %5d  %-6s  %8.1f  %8.1f  %8.1f  %8.1f\n", i + 1, b.level,
                      b.outcome.timeout ? "stall" : b.outcome.win ? "win" : "lose", b.outcome.seconds,
                      b.outcome.coinsEarned, b.outcome.reward, b.coins);
    }
    // A campaign without battles is reported at level 1.
    out << "level reached: " << (campaign.battles.empty() ? 1 : campaign.battles.back().levelAfter) << "\n";
    out << "lost levels:";
    for (int level : LostLevels(campaign)) out << ' ' << level;
    out << "\nlongest lose streak on one level: " << campaign.LongestLoseStreak() << "\n";
    for (int goal : {10, 20, 40}) {
        const int n = campaign.BattlesToReach(goal);
        out << "battles to level " << goal << ": " << (n ? std::to_string(n) : std::string("not reached")) << "\n";
    }
}

void SimReport::PlayersTable(const std::vector<CampaignResult>& players, std::uint64_t seed, std::ostream& out) {
    const auto battles = [](int n) { return n ? std::to_string(n) : std::string("-"); };
    out << "player          seed  level reached  to 10  to 20  to 40  longest lose streak  levels lost\n";
    int worstTo10 = 0, worstStreak = 0;
    bool allReached10 = true;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const CampaignResult& p = players[i];
        const int to10 = p.BattlesToReach(10);
        // The flag is needed beside the maximum because a player who never got there returns 0,
        // which max() passes over: 12, 0 and 15 give a worst of 15 though one player failed.
        allReached10 &= to10 > 0;
        worstTo10 = std::max(worstTo10, to10);
        worstStreak = std::max(worstStreak, p.LongestLoseStreak());
        // The seed shown is derived from the row's own index, so `players` must be in the order
        // they were drawn, from 0. The cast makes the 64-bit value match %llu on every platform.
        out << Format("%6zu  %12llu  %13d  %5s  %5s  %5s  %19d  %11zu\n", i, (unsigned long long)CampaignPlayer::PlayerSeed(seed, int(i)),
                      p.battles.empty() ? 1 : p.battles.back().levelAfter, battles(to10).c_str(),
                      battles(p.BattlesToReach(20)).c_str(), battles(p.BattlesToReach(40)).c_str(),
                      p.LongestLoseStreak(), LostLevels(p).size());
    }
    out << "every player: level 10 " << (allReached10 ? "within " + std::to_string(worstTo10) + " battles" : std::string("not reached by all"))
        << ", longest lose streak " << worstStreak << "\n";
}

// The header and the format string list the columns separately and must stay in step. Here the win
// rate is a fraction, so 3 wins of 8 give 0.3750 where the table prints 37.5, and a level without
// a loss has 0.00 as its losing wave.
void SimReport::SweepCsv(const std::vector<SweepLevel>& levels, std::ostream& out) {
    out << "level,waves,runs,wins,win_rate,mean_seconds,max_seconds,mean_coins_earned,mean_reward,mean_survivors,"
           "mean_wave_on_loss,timeouts\n";
    for (const SweepLevel& l : levels)
        out << Format("%d,%d,%d,%d,%.4f,%.2f,%.2f,%.2f,%.2f,%.2f,%.2f,%d\n", l.level, l.waveCount, l.runs, l.wins,
                      l.winRate(), l.meanSeconds, l.maxSeconds, l.meanCoinsEarned, l.meanReward, l.meanSurvivors,
                      l.meanWaveOnLoss, l.timeouts);
}

void SimReport::CampaignCsv(const CampaignResult& campaign, std::ostream& out) {
    out << "battle,level,result,level_after,seconds,coins_earned,reward,coins\n";
    // Battles are numbered from 1, as in the table.
    for (std::size_t i = 0; i < campaign.battles.size(); ++i) {
        const CampaignBattle& b = campaign.battles[i];
        out << Format("%zu,%d,%s,%d,%.2f,%.2f,%.2f,%.2f\n", i + 1, b.level,
                      b.outcome.timeout ? "stall" : b.outcome.win ? "win" : "lose", b.levelAfter, b.outcome.seconds,
                      b.outcome.coinsEarned, b.outcome.reward, b.coins);
    }
}

void SimReport::Json(const std::vector<SweepLevel>* levels, const CampaignResult* campaign, std::ostream& out) {
    // The ordered variant keeps keys as inserted rather than sorting them, so the order of the
    // statements below is the order in the output.
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    // A null part leaves its key out altogether, whereas an empty sweep still writes an empty
    // array.
    if (levels) {
        auto& rows = doc["sweep"] = nlohmann::ordered_json::array();
        for (const SweepLevel& l : *levels)
            rows.push_back({{"level", l.level}, {"waves", l.waveCount}, {"runs", l.runs}, {"wins", l.wins},
                            {"winRate", Round2(l.winRate())}, {"meanSeconds", Round2(l.meanSeconds)},
                            {"maxSeconds", Round2(l.maxSeconds)}, {"meanCoinsEarned", Round2(l.meanCoinsEarned)},
                            {"meanReward", Round2(l.meanReward)}, {"meanSurvivors", Round2(l.meanSurvivors)},
                            {"meanWaveOnLoss", Round2(l.meanWaveOnLoss)}, {"timeouts", l.timeouts}});
    }
    if (campaign) {
        auto& c = doc["campaign"];
        // An ordered object holds its members in a vector, so adding a key to `c` may move them
        // and invalidate this reference. All battles are pushed before the next key is added.
        auto& battles = c["battles"] = nlohmann::ordered_json::array();
        for (const CampaignBattle& b : campaign->battles)
            battles.push_back({{"level", b.level}, {"result", b.outcome.timeout ? "stall" : b.outcome.win ? "win" : "lose"},
                               {"levelAfter", b.levelAfter}, {"seconds", Round2(b.outcome.seconds)},
                               {"coinsEarned", Round2(b.outcome.coinsEarned)}, {"reward", Round2(b.outcome.reward)},
                               {"coins", Round2(b.coins)}});
        c["lostLevels"] = LostLevels(*campaign);
        c["longestLoseStreak"] = campaign->LongestLoseStreak();
        // A goal that was not reached is written as the number 0, not as text.
        for (int goal : {10, 20, 40}) c["battlesToLevel" + std::to_string(goal)] = campaign->BattlesToReach(goal);
    }
    out << doc.dump(2) << "\n";
}

}  // namespace Tools

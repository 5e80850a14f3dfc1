/*
 * Parses a level or wave table, prints its problems and then sums up each level that was read.
 * Level and Wave each build their own table type and pass it to the shared Check, which decides
 * the result. The summaries are printed whether or not there were problems, so they do not show
 * that a table passed.
 */
#include "tools/tablecheck/TableReport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/level/matrix/LevelTable.h"
#include "game/level/wave/WaveTable.h"

namespace Tools {
namespace {

// Parses, checks numbering and units, prints the problems in line order; true when there are none.
template <class Table>
bool Check(std::string_view file, Table& table, const Game::UnitLookup& units, std::ostream& errors) {
    // Starts from what the parser noted, then adds the numbering and unit problems. Both table
    // types must offer these three calls for the template to fit.
    std::vector<Game::TableIssue> issues = table.issues();
    for (auto&& more : {table.CheckNumbering(), table.CheckUnits(units)})
        issues.insert(issues.end(), more.begin(), more.end());
    // The three sources come one after another, so they are merged by line. The stable sort keeps
    // problems of the same line in the order they were found.
    std::stable_sort(issues.begin(), issues.end(),
                     [](const Game::TableIssue& a, const Game::TableIssue& b) { return a.line < b.line; });
    for (const Game::TableIssue& issue : issues) errors << file << ":" << issue.line << ": " << issue.reason << "\n";
    return issues.empty();
}

void Summary(std::ostream& out, std::string_view file, int level, int waves, int enemies, int bossWave) {
    out << file << ": level " << level << ": " << waves << (waves == 1 ? " wave, " : " waves, ") << enemies
        << (enemies == 1 ? " enemy, " : " enemies, ")
        << (bossWave > 0 ? "boss in wave " + std::to_string(bossWave) : std::string("no boss")) << "\n";
}

}  // namespace

bool TableReport::Level(std::string_view file, std::string_view text, const Game::UnitLookup& units,
                        std::ostream& out, std::ostream& errors) {
    Game::LevelTable table = Game::LevelTable::Parse(text, true);
    const bool clean = Check(file, table, units, errors);
    // Enemies are the matrix cells with a non-empty id, added up over all waves of the level.
    for (const auto& [number, level] : table.levels()) {
        int enemies = 0;
        for (const Game::WaveMatrix& wave : level->waves())
            enemies += static_cast<int>(std::count_if(wave.matrix().begin(), wave.matrix().end(),
                                                      [](const std::string& id) { return !id.empty(); }));
        Summary(out, file, number, level->waveCount(), enemies, level->waveHaveBoss);
    }
    return clean;
}

bool TableReport::Wave(std::string_view file, std::string_view text, const Game::UnitLookup& units,
                       std::ostream& out, std::ostream& errors) {
    Game::WaveTable table = Game::WaveTable::Parse(text, true);
    const bool clean = Check(file, table, units, errors);
    for (const auto& config : table.levels()) {
        // Waves count from 1 in the summary, and -1 stands for no boss found yet. With bosses at
        // indexes 2 and 4 the result is 3, as the first one sticks.
        int enemies = 0, bossWave = -1;
        for (std::size_t w = 0; w < config->waves.size(); ++w)
            for (const auto& enemy : config->waves[w].enemies) {
                // An empty slot adds nothing. An enemy with an unknown id still adds its count but
                // cannot mark a boss wave.
                if (!enemy) continue;
                enemies += enemy->count;
                const Game::CharacterConfig* unit = units(enemy->id);
                if (bossWave < 0 && unit && unit->isBoss()) bossWave = static_cast<int>(w) + 1;
            }
        Summary(out, file, config->level, static_cast<int>(config->waves.size()), enemies, bossWave);
    }
    return clean;
}

}  // namespace Tools

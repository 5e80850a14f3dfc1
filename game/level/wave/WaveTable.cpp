/*
 * Turns wave-table text into levels and later checks them against the known units. Parse takes the
 * column positions from the header, then hands each kept line to ReadLine, which either adds one
 * complete wave through Get or records an issue and sets _stopped. CheckNumbering only reads the
 * levels, while CheckUnits changes them: it drops entries, recounts and builds the steps.
 */
#include "game/level/wave/WaveTable.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "game/level/table/CsvText.h"
#include "game/level/table/LevelNumbering.h"

namespace Game {
namespace {

bool Skipped(const std::vector<std::string_view>& cells) {
    // SplitCells returns at least one cell, so cells[0] needs no size check.
    return cells[0].empty() && (cells.size() < 2 || cells[1].empty());
}

}  // namespace

WaveTable::Columns WaveTable::ReadHeader(std::string_view header) {
    Columns columns;
    const std::vector<std::string_view> cells = CsvText::SplitCells(header);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string cell = CsvText::Lower(cells[i]);
        // The three tests are independent, so one header cell can set several columns, and a later
        // match replaces an earlier one.
        if (cell.find("level") != std::string::npos) columns.level = i;
        if (cell.find("interval") != std::string::npos) columns.interval = i;
        if (cell.find("line_1") != std::string::npos) columns.firstPair = i;
    }
    return columns;
}

WaveTable WaveTable::Parse(std::string_view text, bool readOn) {
    WaveTable table;
    const std::vector<std::string_view> lines = CsvText::SplitLines(text);
    const Columns columns = ReadHeader(lines.front());
    // Waves before the first filled level cell belong to level 1. ReadLine updates this with each
    // good line, which is how an empty cell gets the level above.
    int level = 1;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = CsvText::SplitCells(lines[i]);
        if (Skipped(cells)) continue;
        if (!table.ReadLine(cells, static_cast<int>(i) + 1, columns, level) && !readOn) break;
    }
    return table;
}

bool WaveTable::ReadLine(const std::vector<std::string_view>& cells, int line, const Columns& columns, int& level) {
    const auto stop = [&](std::string reason) {
        _issues.push_back({line, std::move(reason) + "; the table stops here"});
        _stopped = true;
        return false;
    };
    // With the default columns and five pairs the last count is cell 2 + 10 - 1 = 11 and the
    // interval cell 12, so 13 cells are needed. This keeps the interval, id and count reads below
    // in range; the level column is not included and has its own check.
    const std::size_t needed = std::max(columns.interval, columns.firstPair + 2 * Wave::s_columns - 1) + 1;
    if (cells.size() < needed)
        return stop("the line has " + std::to_string(cells.size()) + " cells, the header's columns need " +
                    std::to_string(needed));
    // A copy, so a line that fails further down does not change the level carried to the next one.
    int lineLevel = level;
    const std::string_view levelCell = columns.level < cells.size() ? cells[columns.level] : std::string_view();
    if (!levelCell.empty() && !CsvText::ParseInt(levelCell, lineLevel))
        return stop("level cell " + CsvText::Quote(levelCell) + " is not a whole number");

    Wave wave;
    wave.line = line;
    // An empty interval cell is accepted and leaves the interval at 0.
    const std::string_view intervalCell = cells[columns.interval];
    if (!intervalCell.empty() && !CsvText::ParseFloat(intervalCell, wave.interval))
        return stop("interval " + CsvText::Quote(intervalCell) + " is not a number");
    for (std::size_t k = 0; k < std::size_t(Wave::s_columns); ++k) {
        const std::string_view id = cells[columns.firstPair + 2 * k];
        if (id.empty()) {
            // The empty entry holds the column's place, so entry k stays column k. The count cell
            // beside it is not read.
            wave.AddEnemy(std::nullopt);
            continue;
        }
        const std::string_view countCell = cells[columns.firstPair + 2 * k + 1];
        int count = 0;
        if (!CsvText::ParseInt(countCell, count))
            return stop("count " + CsvText::Quote(countCell) + " of " + CsvText::Quote(id) + " is not a whole number");
        // A count of 0 passes and stays an entry: it adds no step, but its id still counts for
        // hasBoss and the unit check.
        if (count < 0 || count > s_countMax)
            return stop("count " + std::to_string(count) + " of " + CsvText::Quote(id) + " is outside 0 to " +
                        std::to_string(s_countMax));
        wave.AddEnemy(WaveEnemy{std::string(id), count});
    }
    // Only a line read whole makes its level, so a bad line leaves no empty level behind.
    level = lineLevel;
    WaveConfig& config = Get(level, line);
    // Must come before the move below, which takes the entries out of wave.
    for (const auto& enemy : wave.enemies)
        if (enemy) config.Note(enemy->id);
    config.waves.push_back(std::move(wave));
    return true;
}

WaveConfig& WaveTable::Get(int level, int line) {
    // For a new number this stores the index its level is about to take; for a known one it
    // changes nothing and yields the old index. Lines of levels 1, 2, 1 thus put the third wave
    // into the first level.
    const auto [position, added] = _positions.try_emplace(level, _levels.size());
    if (!added) return *_levels[position->second];
    auto config = std::make_shared<WaveConfig>();
    config->level = level;
    config->firstLine = line;
    // The reference is to the shared WaveConfig, not to the vector's slot, so it stays valid when
    // _levels grows.
    return *_levels.emplace_back(std::move(config));
}

std::vector<TableIssue> WaveTable::CheckUnits(const UnitLookup& units) {
    std::vector<TableIssue> issues;
    // Keyed by line and id: an unknown id in two columns of one line is reported once, though both
    // entries are dropped.
    std::set<std::pair<int, std::string>> reported;
    for (const std::shared_ptr<WaveConfig>& config : _levels) {
        for (Wave& wave : config->waves) {
            for (std::string& id : wave.DropUnknown(units))
                if (reported.emplace(wave.line, id).second)
                    issues.push_back({wave.line, "unknown unit id " + CsvText::Quote(id) + "; the entry is dropped"});
            // Worked out now, so a battle reading the steps allocates nothing.
            wave.CaculatePrequisite();
        }
        // Runs after all waves have dropped their entries, so a boss id that was dropped no longer
        // counts.
        config->RecountBoss();
    }
    return issues;
}

std::vector<TableIssue> WaveTable::CheckNumbering() const {
    // LevelNumbering::Check returns nothing for an empty list, so without this issue PlayedTable
    // would not turn to the shipped table.
    if (_levels.empty()) return {{1, "the table has no levels"}};
    std::vector<LevelNumbering::Level> numbers;
    for (const std::shared_ptr<WaveConfig>& config : _levels) numbers.push_back({config->level, config->firstLine});
    return LevelNumbering::Check(std::move(numbers));
}

}  // namespace Game

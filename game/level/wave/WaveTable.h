#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/level/table/TableIssue.h"
#include "game/level/table/UnitLookup.h"
#include "game/level/wave/WaveConfig.h"

namespace Game {

// A wave table read from its CSV text: the levels in order of first appearance and every problem
// met, each on its line. Line 1 is the header: the last cell containing "level", "interval" or
// "line_1" (any case) moves that column from its default 0, 12 or 2. Every later line is one wave:
// level (empty: the level above), five (id, count) pairs from the line_1 column on, and the seconds
// between entry steps. Lines whose first two cells are empty are skipped. The game and the table
// checker read a table the same way.
class WaveTable {
public:
    // Shared, so a battle holding a level keeps it when a download replaces the table.
    using Levels = std::vector<std::shared_ptr<WaveConfig>>;
    // No wave brings more than a few dozen of one unit; the bound keeps a corrupt count from
    // making millions of entry steps.
    static constexpr int s_countMax = 999;

    // Never fails: a level, count or interval cell that is not a number, or a line too short for the
    // header's columns, stops the reading there (stopped()); the waves before it stay. The table
    // checker asks to read on past such a line (`readOn`), so it can report every one.
    static WaveTable Parse(std::string_view text, bool readOn = false);

    const Levels& levels() const { return _levels; }
    const std::vector<TableIssue>& issues() const { return _issues; }
    bool stopped() const { return _stopped; }

    // Drops, and reports once per line, every entry whose id no unit carries, recounting the wave
    // and the level's boss flag, and works out each wave's entry steps. Run once the units are known.
    std::vector<TableIssue> CheckUnits(const UnitLookup& units);
    // Levels numbered other than exactly 1 … N, or a table without levels: one issue each.
    std::vector<TableIssue> CheckNumbering() const;

private:
    struct Columns {
        std::size_t level = 0;
        std::size_t interval = 12;
        std::size_t firstPair = 2;
    };

    static Columns ReadHeader(std::string_view header);
    // Reads one wave line; false when the table stops there.
    bool ReadLine(const std::vector<std::string_view>& cells, int line, const Columns& columns, int& level);
    WaveConfig& Get(int level, int line);

    Levels _levels;
    // Position in _levels of each level number.
    std::map<int, std::size_t> _positions;
    std::vector<TableIssue> _issues;
    bool _stopped = false;
};

}  // namespace Game

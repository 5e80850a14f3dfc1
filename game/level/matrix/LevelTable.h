#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/level/matrix/LevelConfig.h"
#include "game/level/table/TableIssue.h"
#include "game/level/table/UnitLookup.h"

namespace Game {

// A level table read from its CSV text: the levels by number and every problem met, each on its
// line. Line 1 is the header (its last cell reading "wave", in any case, is the first matrix column;
// column 2 without one); then come blocks of 6 lines per wave: level, wave and matrix row 0; matrix
// rows 1 to 4; a closing line with the pause in column 2. An unreadable level cell continues the
// previous block's level. The game and the table checker read a table the same way.
class LevelTable {
public:
    // Shared, so a battle holding a level keeps it when a download replaces the table.
    using Levels = std::map<int, std::shared_ptr<LevelConfig>>;

    // Never fails: a wave cell that is not a number, is below 1 or skips a number stops the reading
    // there (stopped()); the levels before it stay. The table checker asks to read on past such a
    // block (`readOn`), so it can report every one.
    static LevelTable Parse(std::string_view text, bool readOn = false);

    const Levels& levels() const { return _levels; }
    const std::vector<TableIssue>& issues() const { return _issues; }
    bool stopped() const { return _stopped; }

    // Empties, and reports once per line, every cell whose id no unit carries, then finds each
    // level's boss wave. Run once the units are known.
    std::vector<TableIssue> CheckUnits(const UnitLookup& units);
    // The battle reads level (index mod N) + 1, so the levels must be exactly 1 … N: one issue per
    // break of that, or one for a table without levels.
    std::vector<TableIssue> CheckNumbering() const;

private:
    LevelConfig& Get(int level, int line);
    // Reads the block starting at `first`; false when the table stops there.
    bool ReadBlock(const std::vector<std::string_view>& lines, std::size_t first, int level, int start);

    Levels _levels;
    std::vector<TableIssue> _issues;
    bool _stopped = false;
};

}  // namespace Game

#pragma once

#include <vector>

#include "game/level/table/TableIssue.h"

namespace Game {

// Both tables are read by battle index, which only lands on every level when the levels are numbered
// exactly 1 … N. This finds where a table breaks that.
class LevelNumbering {
public:
    LevelNumbering() = delete;

    struct Level {
        int number;
        int line;  // where the level first appears
    };

    // One issue per level number below 1 and one per gap, on the line of the level after the gap;
    // no issue for an empty list (the caller reports that on its own terms).
    static std::vector<TableIssue> Check(std::vector<Level> levels);
};

}  // namespace Game

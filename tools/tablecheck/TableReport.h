#pragma once

#include <ostream>
#include <string_view>

#include "game/level/table/UnitLookup.h"

namespace Tools {

// One table file checked as the game reads it: every problem as "FILE:LINE: reason" on `errors`, in
// line order, and one summary line per level on `out`. It reads on past a malformed line, where the
// game stops, so one run shows every problem.
class TableReport {
public:
    TableReport() = delete;

    // True when the table has no problem.
    static bool Level(std::string_view file, std::string_view text, const Game::UnitLookup& units, std::ostream& out,
                      std::ostream& errors);
    static bool Wave(std::string_view file, std::string_view text, const Game::UnitLookup& units, std::ostream& out,
                     std::ostream& errors);
};

}  // namespace Tools

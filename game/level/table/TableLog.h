#pragma once

#include <string_view>
#include <vector>

#include "game/level/table/TableIssue.h"

namespace Game {

// Writes table issues to the program log as "SOURCE:LINE: reason" errors, the checker's format, so a
// line from a player's log can be looked up in the table as it is.
class TableLog {
public:
    TableLog() = delete;

    static void Errors(std::string_view source, const std::vector<TableIssue>& issues);
};

}  // namespace Game

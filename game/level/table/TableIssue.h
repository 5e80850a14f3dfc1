#pragma once

#include <string>

namespace Game {

// One problem of a level or wave table: the 1-based line it is on and what is wrong there. The game
// logs it, the table checker prints it as FILE:LINE: reason.
struct TableIssue {
    int line = 0;
    std::string reason;

    bool operator==(const TableIssue&) const = default;
};

}  // namespace Game

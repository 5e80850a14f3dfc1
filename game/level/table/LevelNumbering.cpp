/*
 * Sorts a table's levels by number and walks them once, comparing each with the number expected
 * next, to report numbers below 1 and gaps.
 */
#include "game/level/table/LevelNumbering.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Game {
namespace {

std::string Missing(std::int64_t from, std::int64_t to) {
    if (from == to) return "level " + std::to_string(from) + " is missing";
    return "levels " + std::to_string(from) + " to " + std::to_string(to) + " are missing";
}

}  // namespace

std::vector<TableIssue> LevelNumbering::Check(std::vector<Level> levels) {
    std::vector<TableIssue> issues;
    std::sort(levels.begin(), levels.end(), [](const Level& a, const Level& b) { return a.number < b.number; });
    // 64-bit, so the level after INT_MAX is no overflow.
    std::int64_t expected = 1;
    for (const Level& level : levels) {
        if (level.number < 1) {
            issues.push_back({level.line, "level number " + std::to_string(level.number) + " is below 1"});
            // Leaves expected alone: after 0, a level 2 still shows that level 1 is missing.
            continue;
        }
        // For 1, 2, 5 expected is 3 on reaching 5, so levels 3 to 4 are reported.
        if (level.number > expected)
            issues.push_back({level.line, "level " + std::to_string(level.number) + " comes after a gap: " +
                                              Missing(expected, std::int64_t(level.number) - 1)});
        // Goes on from the level found, so a gap is reported once. A repeated number sets the same
        // value again and raises no issue.
        expected = std::int64_t(level.number) + 1;
    }
    return issues;
}

}  // namespace Game

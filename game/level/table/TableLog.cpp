/*
 * Writes one error line to the log per issue, in the order given; an empty list writes nothing.
 */
#include "game/level/table/TableLog.h"

#include <string>

#include "engine/core/Log.h"

namespace Game {

void TableLog::Errors(std::string_view source, const std::vector<TableIssue>& issues) {
    for (const TableIssue& issue : issues)
        Engine::Log::Error(std::string(source) + ":" + std::to_string(issue.line) + ": " + issue.reason);
}

}  // namespace Game

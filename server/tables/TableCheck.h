#pragma once

#include <string>
#include <string_view>

#include "tools/tablecheck/LadderUnits.h"

namespace Server {

// An uploaded table checked by the table checker's rules (what mv-table-check reports) against the
// unit ids of the game's assets, before the server hands it to any player.
class TableCheck {
public:
    // The unit ladders are read once, from the assets root in effect now.
    TableCheck() = default;

    // "level" or "wave".
    static bool IsKind(std::string_view kind) { return kind == "level" || kind == "wave"; }
    // Units known to the check; 0 when the assets were not found (every upload is then refused).
    std::size_t unitCount() const { return _units.count(); }
    // The problems as "LINE: reason" lines; empty when the table may be served.
    std::string Problems(std::string_view kind, std::string_view csv) const;

private:
    Tools::LadderUnits _units;
};

}  // namespace Server

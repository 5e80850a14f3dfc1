#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/data/DataField.h"

namespace Tools {

// A player board written as JSON for the simulator:
//   {"units": [{"slot": 7, "type": "ranged", "level": 3}, {"slot": 0, "type": "melee", "level": 2}]}
// slots 0-14 row-major from the top-left, levels zero-based as saved.
class BoardFile {
public:
    BoardFile() = delete;

    // The board, or nothing with the first problem in `error` ("FILE: units[2]: slot 15 is off the board").
    static std::optional<Game::DataField::Slots> Parse(std::string_view name, std::string_view text, std::string& error);
};

}  // namespace Tools

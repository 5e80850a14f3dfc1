#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "game/level/table/UnitLookup.h"

namespace Tools {

// The units of every unit file the game loads (the ladder reader's own list under the assets root),
// read with the game's own reader, so the checker knows the ids and bosses the game registers
// without building a template or a scene.
class LadderUnits {
public:
    LadderUnits();

    // Valid while this object lives.
    Game::UnitLookup lookup() const;
    std::size_t count() const { return _units.size(); }

private:
    std::map<std::string, Game::CharacterConfig, std::less<>> _units;
};

}  // namespace Tools

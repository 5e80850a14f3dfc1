/*
 * Loads the units of each ladder file into one map by id and answers lookups from it.
 */
#include "tools/tablecheck/LadderUnits.h"

#include "game/field/character/UnitLadder.h"

namespace Tools {

LadderUnits::LadderUnits() {
    for (const char* ladder : Game::UnitLadder::kUnitFiles)
        for (Game::UnitDefinition& unit : Game::UnitLadder::Load(ladder))
            _units.try_emplace(unit.config.id(), std::move(unit.config));
}

// The lookup holds this object's address and gives null for an unknown id.
Game::UnitLookup LadderUnits::lookup() const {
    return [this](std::string_view id) -> const Game::CharacterConfig* {
        const auto found = _units.find(id);
        return found == _units.end() ? nullptr : &found->second;
    };
}

}  // namespace Tools

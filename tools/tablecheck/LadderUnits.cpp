#include "tools/tablecheck/LadderUnits.h"

#include "content/units/UnitCatalogue.h"
#include "content/units/UnitLadder.h"

namespace Tools {

LadderUnits::LadderUnits() {
    for (const char* ladder : Content::UnitCatalogue::kUnitFiles)
        for (Content::UnitDefinition& unit : Content::UnitLadder::Load(ladder))
            _units.try_emplace(unit.config.id(), std::move(unit.config));
}

Game::UnitLookup LadderUnits::lookup() const {
    return [this](std::string_view id) -> const Game::CharacterConfig* {
        const auto found = _units.find(id);
        return found == _units.end() ? nullptr : &found->second;
    };
}

}  // namespace Tools

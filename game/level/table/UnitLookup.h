#pragma once

#include <functional>
#include <string_view>

#include "game/field/character/CharacterConfig.h"

namespace Game {

// What a table needs of the units its cells name: the config of the unit carrying an id, or nullptr
// when none does. The game asks the unit registry (RegistryUnits); the table checker reads the
// ladder files.
using UnitLookup = std::function<const CharacterConfig*(std::string_view id)>;

}  // namespace Game

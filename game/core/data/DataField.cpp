/*
 * Cleans the loaded board: zeroes the occupied count and empties each slot whose entry is not a
 * Melee or Ranged unit of level 0 or higher.
 */
#include "game/core/data/DataField.h"

#include <string>

namespace Game {

void DataField::Init() {
    QDataBlock::Init();
    _count.SetValue(0);
    std::size_t dropped = 0;
    for (std::optional<CharacterData>& entry : _data) {
        if (!entry) continue;
        const CharacterType type = entry->type();
        if ((type == CharacterType::Melee || type == CharacterType::Ranged) && entry->level() >= 0) continue;
        // Emptied in place, not erased from the list: an entry's position is its slot, so erasing
        // would shift the later units.
        entry.reset();
        ++dropped;
    }
    if (dropped > 0)
        Repaired(std::to_string(dropped) + " board entries were no player unit (a boss, an unknown kind or a " +
                 "negative level); those slots start empty");
}

}  // namespace Game

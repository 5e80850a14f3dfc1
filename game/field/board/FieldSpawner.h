#pragma once

#include <span>
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"
#include "game/core/types/CharacterData.h"

namespace Game {

class FieldManager;
class FieldSlot;
class WaveMatrix;

// Puts units into the slots: the player's from the save, for the guided start of the second level
// and on request; either side's from an enemy formation. Lives on the board's object.
class FieldSpawner final : public Quorix::Framework::CachedComponent {
public:
    // Restores the saved board; entries the registry does not know, or that find their slot taken,
    // are skipped (and logged).
    void SpawnPlayerFromData();
    // The second level's guided board: one ranged level-1 unit at slot 2 when that level is
    // unlocked, else ranged level-0 units at slots 2 and 12.
    void SpawnPlayerTutorial();
    // Nothing for an index outside the player grid or a taken slot.
    void SpawnPlayerCharacter(const CharacterData& data, int slotIndex);
    // Into the first free slot from the top-left for melee, from the bottom-right otherwise; nothing
    // on a full board.
    void SpawnPlayerCharacter(const CharacterData& data);

    // A level-table wave onto one side's grid: cell (row, column) into slot row x 5 + column, rows
    // from the back (4) to the front (0), each row from column 4 to 0, every unit sent chasing.
    // Ids no unit carries and cells beyond the grid are logged and left empty. Answers how many
    // units were placed.
    int SpawnFromConfig(const WaveMatrix& matrix, bool isPlayer);
    // One entry step of a wave-table wave: entry k into the k-th slot of the grid's last row, sent
    // chasing. A unit still standing there loses the slot to the newcomer. Answers how many units
    // were placed.
    int SpawnByLine(std::span<const std::string> units, bool isPlayer);

    // Room in every cell of a side for `units` more units (FieldSlot::ReserveUnits).
    void ReserveUnits(int units, bool isPlayer);

private:
    FieldManager* fieldManager();
    // The unit with that id into slot `index` of a side, chasing; false when nothing was placed.
    bool SpawnChasing(std::string_view id, std::span<const Engine::Ref<FieldSlot>> slots, int index);

    Engine::Ref<FieldManager> _fieldManager;
};

}  // namespace Game

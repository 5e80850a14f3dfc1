#pragma once

#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"
#include "game/core/types/CharacterData.h"

namespace Game {

class FieldManager;

// Puts units into the player's slots: from the save, for the guided start of the second level, and
// on request. Lives on the board's object.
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

private:
    FieldManager* fieldManager();

    Engine::Ref<FieldManager> _fieldManager;
};

}  // namespace Game

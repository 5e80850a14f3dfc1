#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"
#include "game/core/data/DataField.h"
#include "game/core/types/CharacterType.h"
#include "game/field/board/FieldSlot.h"

namespace Game {

class FieldSpawnerPlayer;

// The board: the player's 3 x 5 grid and the enemy's 5 x 5 grid, slots in row-major order from the
// top-left. It answers slot queries, performs the drop of a dragged unit (move, swap, merge or
// return) and saves the player's grid after every change.
class FieldManager : public Quorix::Framework::CachedComponent {
public:
    using Slots = std::vector<Engine::Ref<FieldSlot>>;

    // `vfxMerge` is the merge effect's pool item; it shows at `vfxMergeOffset` (the effect
    // template's own placement) from the target slot.
    FieldManager(Slots slotPlayer, Slots slotEnemy, std::string vfxMerge, Engine::Vector3 vfxMergeOffset);

    std::span<const Engine::Ref<FieldSlot>> slotPlayer() const { return _slotPlayer; }
    std::span<const Engine::Ref<FieldSlot>> slotEnemy() const { return _slotEnemy; }

    // The highest level among the units in the slots (of the given kind only, when one is given);
    // 0 when there is none.
    static int GetLevelMax(std::span<const Engine::Ref<FieldSlot>> slots,
                           std::optional<CharacterType> type = {});
    int GetLevelMaxPlayer(std::optional<CharacterType> type = {}) const {
        return GetLevelMax(_slotPlayer, type);
    }
    int GetLevelMaxEnemy(std::optional<CharacterType> type = {}) const {
        return GetLevelMax(_slotEnemy, type);
    }

    // The first empty player slot from the top-left along the rows, or from the bottom-right going
    // back; nullptr when the board is full.
    FieldSlot* GetPlayerEmptySlot(bool startFromTop) const;
    // The first empty slot of a shuffled order; nullptr when the board is full.
    FieldSlot* GetPlayerRandomSlot() const;
    // The player slot nearest to the point; the earlier slot wins a tie. Never nullptr on a board
    // with player slots.
    FieldSlot* GetPlayerNearestSlot(Engine::Vector3 point) const;
    bool IsPlayerFull() const;
    // Player slots without a unit.
    int GetPlayerEmptyCount() const;

    // Drops the unit dragged from `slotA` on `slotB`: back into place, moved, swapped or merged into
    // the next level; then saves and announces the change.
    void Merge(FieldSlot* slotA, FieldSlot* slotB);
    // Writes the player grid to DataField and saves that block.
    void Save();

    void SpawnerPlayer_EventChanged();
    // Follows the player spawner's changes; called by whichever of the two wakes second, so the
    // wiring holds in any component order. A second call with the same spawner does nothing.
    void ConnectSpawner(FieldSpawnerPlayer& spawner);

protected:
    void Awake() override;
    void OnDestroy() override;

    // Merge without the save and the change event.
    void Drop(FieldSlot& slotA, FieldSlot& slotB);
    // The player grid into DataField, in memory only.
    void WriteData();

private:
    void MergeUnits(FieldSlot& slotA, FieldSlot& slotB);

    Engine::Ref<FieldSpawnerPlayer> _spawnerPlayer;
    Slots _slotPlayer;
    Slots _slotEnemy;
    std::string _vfxMerge;
    Engine::Vector3 _vfxMergeOffset;
    // Reused by every save, so writing the board allocates nothing once warmed up.
    DataField::Slots _data;
};

}  // namespace Game

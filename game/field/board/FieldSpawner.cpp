/*
 * Turns unit descriptions into units standing on the board's slots. Saved, guided and requested
 * units are looked up as templates in the character registry and never displace a unit already in
 * a slot. Waves take ids instead: both wave methods work out a slot index and hand it to
 * SpawnChasing, which places the unit without looking at who stands there and starts its chase.
 * Every path gets the grids from the FieldManager on the same object, and does nothing without
 * one.
 */
#include "game/field/board/FieldSpawner.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/EnumName.h"
#include "game/battle/character/Character.h"
#include "game/core/boot/GameConstant.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataField.h"
#include "game/field/board/FieldManager.h"
#include "game/field/character/CharacterManager.h"
#include "game/level/matrix/WaveMatrix.h"

namespace Game {
namespace {

// Names a saved unit for the log; a type value without an enum name is written as its number, so a
// damaged entry can still be described.
std::string Describe(const CharacterData& data) {
    const std::string_view name = Quorix::Framework::EnumName(data.type());
    const std::string type =
        name.empty() ? "type " + std::to_string(static_cast<int>(data.type())) : std::string(name);
    return type + " level " + std::to_string(data.level());
}

}  // namespace

FieldManager* FieldSpawner::fieldManager() {
    // Looked up at the first need and again whenever the reference is empty, so callers must still
    // expect nullptr.
    if (!_fieldManager) _fieldManager = GetComponent<FieldManager>();
    return _fieldManager.get();
}

void FieldSpawner::SpawnPlayerFromData() {
    FieldManager* board = fieldManager();
    // An empty grid has to stop here, since the last index below would become -1.
    if (!board || board->slotPlayer().empty()) return;
    const auto slots = board->slotPlayer();
    const DataField::Slots& saved = DataField::data();
    const int last = static_cast<int>(slots.size()) - 1;
    // Entries past the board that find the last slot taken: one line for all of them, however long
    // the list (a hostile file may hold a million).
    std::size_t beyond = 0;
    // Only the first surplus unit is described; the rest are just counted for the closing log
    // line.
    std::string firstBeyond;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // An empty entry is skipped but still uses up its index, because the position in the save
        // is the slot number.
        if (!saved[i]) continue;
        const CharacterData& data = *saved[i];
        const CharacterTemplate* unit = CharacterManager::Get(data);
        if (!unit) {
            Engine::Log::Error("FieldSpawner: saved slot " + std::to_string(i) + " holds an unknown unit (" +
                               Describe(data) + "); it is not restored");
            continue;
        }
        // An index past the board is clamped to the last slot: on 25 slots, entry 30 goes to slot
        // 24. The first such unit is therefore still restored when slot 24 is free, and only the
        // later ones count as beyond.
        FieldSlot* slot = slots[static_cast<std::size_t>(std::min(static_cast<int>(i), last))].get();
        if (!slot) continue;
        if (slot->character()) {
            // Only a list longer than the board gets here: its tail is clamped onto the last slot.
            if (beyond++ == 0) firstBeyond = "saved slot " + std::to_string(i) + " (" + Describe(data) + ")";
            continue;
        }
        slot->SpawnCharacter(*unit);
    }
    if (beyond > 0)
        Engine::Log::Error("FieldSpawner: " + std::to_string(beyond) + " saved units beyond the board, from " +
                           firstBeyond + " on, are not restored: slot " + std::to_string(last) + " is taken");
}

void FieldSpawner::SpawnPlayerTutorial() {
    if (DataCharacter::GetUnlockState(CharacterType::Ranged, 1)) {
        SpawnPlayerCharacter(CharacterData(CharacterType::Ranged, 1), 2);
        return;
    }
    SpawnPlayerCharacter(CharacterData(CharacterType::Ranged, 0), 2);
    SpawnPlayerCharacter(CharacterData(CharacterType::Ranged, 0), 12);
}

void FieldSpawner::SpawnPlayerCharacter(const CharacterData& data, int slotIndex) {
    FieldManager* board = fieldManager();
    if (!board || slotIndex < 0 || slotIndex >= static_cast<int>(board->slotPlayer().size())) return;
    FieldSlot* slot = board->slotPlayer()[static_cast<std::size_t>(slotIndex)].get();
    const CharacterTemplate* unit = CharacterManager::Get(data);
    // The slot, its vacancy and the template are checked together before spawning, so a refused
    // request leaves the board untouched and logs nothing.
    if (!slot || slot->character() || !unit) return;
    slot->SpawnCharacter(*unit);
}

void FieldSpawner::SpawnPlayerCharacter(const CharacterData& data) {
    FieldManager* board = fieldManager();
    if (!board) return;
    FieldSlot* slot = board->GetPlayerEmptySlot(data.type() == CharacterType::Melee);
    const CharacterTemplate* unit = CharacterManager::Get(data);
    if (slot && unit) slot->SpawnCharacter(*unit);
}

// Both failures share one log line, and an unknown id is the one reported when the index is wrong
// too. A slot whose object is gone, or an item that yields no unit, gives false without a message
// from here.
bool FieldSpawner::SpawnChasing(std::string_view id, std::span<const Engine::Ref<FieldSlot>> slots, int index) {
    const std::string* item = CharacterManager::GetPoolById(id);
    if (!item || index < 0 || index >= static_cast<int>(slots.size())) {
        Engine::Log::Error("FieldSpawner: unit '" + std::string(id) + "' for slot " + std::to_string(index) +
                           (item ? " is beyond the grid" : " is not a known unit") + "; it is not placed");
        return false;
    }
    FieldSlot* slot = slots[static_cast<std::size_t>(index)].get();
    Character* unit = slot ? slot->SpawnCharacter(*item) : nullptr;
    if (!unit) return false;
    // The chase starts only after SpawnCharacter has put the unit on its cell and set its side.
    unit->StartChase();
    return true;
}

int FieldSpawner::SpawnFromConfig(const WaveMatrix& matrix, bool isPlayer) {
    FieldManager* board = fieldManager();
    if (!board) return 0;
    const auto slots = isPlayer ? board->slotPlayer() : board->slotEnemy();
    int placed = 0;
    for (int row = WaveMatrix::s_rows - 1; row >= 0; --row)
        for (int column = WaveMatrix::s_columns - 1; column >= 0; --column) {
            const std::string_view id = matrix.Get(row, column);
            // The bool counts as 0 or 1, so the sum holds only units really placed. With five
            // columns, row 4 and column 2 give slot 22.
            if (!id.empty()) placed += SpawnChasing(id, slots, row * WaveMatrix::s_columns + column);
        }
    return placed;
}

void FieldSpawner::ReserveUnits(int units, bool isPlayer) {
    FieldManager* board = fieldManager();
    if (!board) return;
    for (const Engine::Ref<FieldSlot>& slot : isPlayer ? board->slotPlayer() : board->slotEnemy())
        if (FieldSlot* cell = slot.get()) cell->ReserveUnits(units);
}

int FieldSpawner::SpawnByLine(std::span<const std::string> units, bool isPlayer) {
    FieldManager* board = fieldManager();
    if (!board) return 0;
    const auto slots = isPlayer ? board->slotPlayer() : board->slotEnemy();
    // First slot of the last row: 25 slots less five columns give 20, so entry 2 goes to slot 22.
    // On a grid shorter than one row this is negative, and SpawnChasing refuses the negative
    // indexes.
    const int backRow = static_cast<int>(slots.size()) - GameConstant::enemyColumnCount;
    // Entries past the row's width are dropped without a log line.
    const int count = std::min(static_cast<int>(units.size()), GameConstant::enemyColumnCount);
    int placed = 0;
    for (int k = 0; k < count; ++k)
        if (!units[static_cast<std::size_t>(k)].empty())
            placed += SpawnChasing(units[static_cast<std::size_t>(k)], slots, backRow + k);
    return placed;
}

}  // namespace Game

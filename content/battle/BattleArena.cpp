/*
 * Puts the configured units on the board, announces the battle and sets the enemies moving. Start
 * runs Place once for each side, and Place logs and skips entries it cannot honour, so one bad
 * entry does not stop the rest. The order matters: units stand on their slots before the init and
 * start events go out, and the chase follows both.
 */
#include "content/battle/BattleArena.h"

#include <vector>

#include "engine/core/Log.h"
#include "framework/events/StaticBus.h"
#include "game/battle/character/Character.h"
#include "game/battle/flow/BattleStatic.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/field/character/CharacterManager.h"

namespace Content {

using Quorix::Framework::StaticBus;

void BattleArena::Place(const std::vector<ArenaSetup::Entry>& entries,
                        std::span<const Engine::Ref<Game::FieldSlot>> slots, const char* side,
                        std::vector<Game::Character*>& placed) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ArenaSetup::Entry& entry = entries[i];
        const std::string where = "Arena " + _setup.source + ": " + side + " entry " + std::to_string(i) +
                                  " (id '" + entry.id + "', slot " + std::to_string(entry.slot) + ")";
        const std::string* item = Game::CharacterManager::GetPoolById(entry.id);
        if (!item) {
            Engine::Log::Error(where + " names no known unit; it is not placed");
            continue;
        }
        // The signed comparison rejects negative slots before the cast to an unsigned index. On a
        // grid of 15 slots, 0 to 14 pass.
        if (entry.slot < 0 || entry.slot >= int(slots.size())) {
            Engine::Log::Error(where + " is off the grid of " + std::to_string(slots.size()) +
                               " slots; it is not placed");
            continue;
        }
        Game::FieldSlot* slot = slots[std::size_t(entry.slot)].get();
        // A unit already on the slot stays, and the later entry is dropped rather than replacing
        // it.
        if (slot->character()) {
            Engine::Log::Error(where + " takes a slot already taken; it is not placed");
            continue;
        }
        // A spawn that returns null is left out, which lets Start call the collected enemies
        // without a null test.
        if (Game::Character* unit = slot->SpawnCharacter(*item)) placed.push_back(unit);
    }
}

void BattleArena::Start() {
    Game::FieldManager* board = _board.get();
    if (!board) return;
    Game::BattleStatic::Reset();
    std::vector<Game::Character*> players, enemies;
    Place(_setup.players, board->slotPlayer(), "players", players);
    Place(_setup.enemies, board->slotEnemy(), "enemies", enemies);
    StaticBus<Game::EventBattleInit>::Post(Game::EventBattleInit{});
    StaticBus<Game::EventBattleStart>::Post(Game::EventBattleStart{});
    for (Game::Character* enemy : enemies) enemy->StartChase();
}

}  // namespace Content

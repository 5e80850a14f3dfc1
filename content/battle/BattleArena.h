#pragma once

#include <span>

#include "content/battle/ArenaSetup.h"
#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"
#include "game/field/board/FieldManager.h"

namespace Content {

// Stages a fight on the arena's board on its first frame, as the battle flow will: the units on
// their slots, the battle initialised (players join the roster) and started (the game state turns
// Started), then every enemy sent chasing. Entries naming an unknown unit or a slot off the grid are
// one error each, naming the file and the entry; the others are placed.
class BattleArena final : public Quorix::Framework::CachedComponent {
public:
    BattleArena(Game::FieldManager* board, ArenaSetup setup) : _board(board), _setup(std::move(setup)) {}

protected:
    void Start() override;

private:
    // The units placed on the grid's slots.
    void Place(const std::vector<ArenaSetup::Entry>& entries, std::span<const Engine::Ref<Game::FieldSlot>> slots,
               const char* side, std::vector<Game::Character*>& placed) const;

    Engine::Ref<Game::FieldManager> _board;
    ArenaSetup _setup;
};

}  // namespace Content

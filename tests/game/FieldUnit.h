#pragma once

#include "game/core/types/CharacterType.h"

// A unit a test lays on the player's board: its slot, kind and zero-based level.
struct FieldUnit {
    int slot;
    Game::CharacterType type;
    int level;
};

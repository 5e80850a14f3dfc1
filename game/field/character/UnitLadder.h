#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/field/character/UnitDefinition.h"

namespace Game {

// Reads a unit ladder file: {"units": [{"rig": ..., "config": {...}}, ...]}, entry i being level
// index i. A field an entry leaves out keeps its default. A malformed entry keeps its place, with
// what could be read and defaults for the rest, so the levels after it stay where saves expect them;
// each malformed entry is one error naming the file and the field. A negative health, attack range or
// attack rate is rejected with one error naming the unit; the defaults stand in for those stats. A missing or unreadable file is
// one error and an empty ladder.
class UnitLadder {
public:
    UnitLadder() = delete;

    // The unit files the game loads, under the assets root: the player's two ladders, the bosses and
    // the enemy-only units (looked up by id like the bosses).
    static constexpr const char* kMeleeFile = "Units/Melee";
    static constexpr const char* kRangedFile = "Units/Ranged";
    static constexpr const char* kBossFile = "Units/Boss";
    static constexpr const char* kEnemyFile = "Units/Enemy";
    static constexpr std::array<const char*, 4> kUnitFiles{kMeleeFile, kRangedFile, kBossFile, kEnemyFile};

    // `path` is relative to the assets root ("Units/Melee" or "Units/Melee.json").
    static std::vector<UnitDefinition> Load(std::string_view path);
};

}  // namespace Game

#pragma once

#include "engine/core/Math.h"
#include "game/battle/roster/CharacterBattleManager.h"

namespace Game {

// Where an area blow lands among a side's units: on a lone unit, on the first of a close pair
// (chosen at random among the pairs no farther apart than `pairDistance`, roster order), else on a
// random unit; `none` when the side is empty. Counts the pairs twice instead of listing them, so
// aiming allocates nothing.
class ClusterAim {
public:
    ClusterAim() = delete;

    static Engine::Vector3 Pick(const CharacterBattleManager::Units& units, float pairDistance, Engine::Vector3 none);
};

}  // namespace Game

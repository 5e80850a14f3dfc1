#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/battle/state/states/CharacterStateBase.h"

namespace Game {

// Dying: the die clip and, for an enemy, its death sound; after the unit's die duration it goes back
// to the pool. An enemy with a unit to leave behind gives birth to it half a second (of real time)
// after its death.
class CharacterStateDie final : public CharacterStateBase {
public:
    CharacterStateDie(Character& character, std::string enemySpawnItem)
        : CharacterStateBase(character), _enemySpawnItem(std::move(enemySpawnItem)) {}

    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override {}

private:
    void GiveBirth();

    std::string _enemySpawnItem;
    float _time = 0.f;
    Engine::Tween _birth;
    Engine::Vector3 _deathPosition{};
};

}  // namespace Game

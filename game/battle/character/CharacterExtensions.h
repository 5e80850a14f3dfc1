#pragma once

#include "game/battle/character/Character.h"

namespace Game {

class CharacterExtensions {
public:
    CharacterExtensions() = delete;

    // A unit worth aiming at: it exists, is not dying and stands active in the scene.
    static bool IsValidTarget(const Character* unit);

    // The unit vector from `from` toward `to`; zero when they are 1e-5 or less apart.
    static Engine::Vector3 DirectionTo(Engine::Vector3 from, Engine::Vector3 to) {
        const Engine::Vector3 d = to - from;
        const float length = d.magnitude();
        return length > 1e-5f ? d / length : Engine::Vector3{};
    }

    // Same kind and same level: two such units merge into the next rung.
    static bool IsMergeable(const Character& unit, const Character& other) {
        return unit.config().type() == other.config().type() &&
               unit.config().level() == other.config().level();
    }
};

}  // namespace Game

/*
 * Names the states a unit can be in, each with a fixed number.
 */
#pragma once

namespace Game {

enum class CharacterState {
    Idle = 0,
    Chase = 1,
    Attack = 2,
    Die = 3,
    Win = 4,
    Ice = 5,
};

}  // namespace Game

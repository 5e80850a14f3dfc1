#pragma once

namespace Game {

// The screen edge a wanderer walks to.
enum class Direction { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

}  // namespace Game

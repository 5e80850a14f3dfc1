#pragma once

#include <cstdint>

namespace Game {

enum class GameState : std::int32_t {
    None = 0,     // the scene is loaded, no battle has started yet
    Started = 1,  // a battle has started in this scene
};

}  // namespace Game

#pragma once

#include "framework/singleton/ComponentSingleton.h"

namespace Game {

// The persistent object that holds the game's own singletons; it survives scene loads.
class GameSingleton final : public Quorix::Framework::ComponentSingleton<GameSingleton> {};

}  // namespace Game

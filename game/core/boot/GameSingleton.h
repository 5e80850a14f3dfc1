#pragma once

#include "framework/singleton/ComponentSingleton.h"

namespace Game {

// The persistent object that holds the game's own singletons; it survives scene loads. When it
// starts (once per process) the day's missions are set up, before any battle can count for them.
class GameSingleton final : public Quorix::Framework::ComponentSingleton<GameSingleton> {
protected:
    void Start() override;
};

}  // namespace Game

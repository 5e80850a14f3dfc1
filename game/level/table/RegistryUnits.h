#pragma once

#include <functional>
#include <string_view>

#include "engine/routine/Routine.h"

#include "game/field/character/CharacterConfig.h"

namespace Game {

// The unit registry as the tables see it. The tables are read before any scene has woken the
// registry, so their unit checks wait for ready().
class RegistryUnits {
public:
    RegistryUnits() = delete;

    // True once the registry has registered every unit; never creates one.
    static bool ready();
    // nullptr when no unit carries the id, or while the registry is not ready.
    static const CharacterConfig* Find(std::string_view id);
    // Runs `action` now when the registry is ready, else on the first frame it is; the handle of
    // the wait (empty when it ran at once). The wait survives scene loads.
    static Engine::RoutineHandle WhenReady(std::function<void()> action);
};

}  // namespace Game

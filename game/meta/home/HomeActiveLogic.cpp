/*
 * Applies the level gates once at start, from the battle index at that moment.
 */
#include "game/meta/home/HomeActiveLogic.h"

#include "game/core/data/DataBattle.h"

namespace Game {

void HomeActiveLogic::Start() {
    const int levelNumber = DataBattle::index().value() + 1;
    // Index 2 is level number 3, so a target of level 2 shows and one of level 3 hides.
    for (const Config& entry : _config)
        if (Engine::GameObject* target = entry.target.get()) target->SetActive(entry.level < levelNumber);
}

}  // namespace Game

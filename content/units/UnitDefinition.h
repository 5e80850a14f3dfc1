#pragma once

#include <string>

#include "game/field/character/CharacterConfig.h"

namespace Content {

// One unit of a ladder file: the rig that draws it (assets/Rigs/<rig>.json) and its stats.
struct UnitDefinition {
    std::string rig;
    Game::CharacterConfig config;

    template <class V>
    void Fields(V& v) {
        v("rig", rig);
        v("config", config);
    }
};

}  // namespace Content

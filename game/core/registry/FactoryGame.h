#pragma once

#include "game/core/registry/GameAsset.h"

namespace Game {

// A settings asset without fields yet; it keeps its place among the game's assets.
class FactoryGame final : public GameAsset<FactoryGame> {
public:
    template <class V>
    void Fields(V&) {}
};

}  // namespace Game

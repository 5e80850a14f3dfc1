#pragma once

#include <vector>

#include "game/core/registry/GameAsset.h"
#include "game/economy/starter/StarterPackConfigItem.h"

namespace Game {

// The bundle the starter pack grants once, in order.
class StarterPackConfig final : public GameAsset<StarterPackConfig> {
public:
    static const std::vector<StarterPackConfigItem>& items() { return asset()._items; }

    template <class V>
    void Fields(V& v) {
        v("_items", _items);
    }

private:
    std::vector<StarterPackConfigItem> _items;
};

}  // namespace Game

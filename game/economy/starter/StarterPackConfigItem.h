#pragma once

#include <string>

#include "game/economy/starter/StarterPackItemType.h"

namespace Game {

// One entry of the starter pack: coins, or units of one template (by unit id), `quantity` of them.
struct StarterPackConfigItem {
    StarterPackItemType type = StarterPackItemType::Currency;
    std::string character;
    int quantity = 0;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("character", character);
        v("quantity", quantity);
    }

    template <class L>
    static void Limits(L& l) {
        l("type", &StarterPackConfigItem::type, StarterPackItemType::Currency,
          StarterPackItemType::Character);
        l("quantity", &StarterPackConfigItem::quantity, 0, 1000000);
    }
};

}  // namespace Game

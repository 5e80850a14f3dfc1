#pragma once

#include <string>

#include "game/meta/gift/SpecialGiftID.h"

namespace Game {

// One reward of the special gift: what, how many, and its picture (a UI template name).
struct SpecialGiftConfig {
    SpecialGiftID id = SpecialGiftID::None;
    int quantity = 0;
    std::string icon;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("quantity", quantity);
        v("icon", icon);
    }

    template <class L>
    static void Limits(L& l) {
        l("id", &SpecialGiftConfig::id, SpecialGiftID::None, SpecialGiftID::Coin);
        l("quantity", &SpecialGiftConfig::quantity, 0, 1'000'000);
    }
};

}  // namespace Game

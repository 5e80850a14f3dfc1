#pragma once

#include <vector>

#include "game/meta/box/GiftItem.h"

namespace Game {

// One bundle of the gift box, granted by one opening.
struct BoxConfig {
    std::vector<GiftItem> giftItems{GiftItem(GiftType::BOOSTER), GiftItem(GiftType::BOOSTER), GiftItem(GiftType::COIN),
                                    GiftItem(GiftType::GEM)};

    template <class V>
    void Fields(V& v) {
        v("giftItems", giftItems);
    }
};

}  // namespace Game

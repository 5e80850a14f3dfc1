#pragma once

#include "game/core/types/BoosterType.h"
#include "game/meta/box/GiftType.h"

namespace Game {

// One item of a gift-box bundle: coins, gems, or a number of one booster kind.
struct GiftItem {
    GiftType giftType = GiftType::BOOSTER;
    BoosterType boosterType = BoosterType::Healing;
    int amount = 1;

    GiftItem() = default;
    explicit GiftItem(GiftType type, int count = 1, BoosterType booster = BoosterType::Healing)
        : giftType(type), boosterType(booster), amount(count) {}

    template <class V>
    void Fields(V& v) {
        v("giftType", giftType);
        v("boosterType", boosterType);
        v("amount", amount);
    }

    // The box has no attack-speed item and no icon for one.
    template <class L>
    static void Limits(L& l) {
        l("giftType", &GiftItem::giftType, GiftType::BOOSTER, GiftType::GEM);
        l("boosterType", &GiftItem::boosterType, BoosterType::Healing, BoosterType::KnockBack);
        l("amount", &GiftItem::amount, 1, 1'000'000);
    }
};

}  // namespace Game

#pragma once

#include <cstdint>

#include "framework/data/QDataBlock.h"
#include "framework/data/QValue.h"
#include "game/core/boot/GameConstant.h"
#include "game/core/types/UtcTime.h"

namespace Game {

// Shop state: the starter pack and the free currency rewards of the day.
class DataShop final : public Quorix::Framework::QDataBlock<DataShop> {
public:
    // The starter pack has been taken.
    static Quorix::Framework::QValue<bool>& packStarter() { return instance()._packStarter; }
    static Quorix::Framework::QValue<int>& currencyFreeRewardRemain() {
        return instance()._currencyFreeRewardRemain;
    }
    // Ticks of the last daily reset.
    static Quorix::Framework::QValue<std::int64_t>& lastTimeReset() { return instance()._lastTimeReset; }

    // On the first call of a later UTC day than the last reset, the free rewards are full again.
    static void CheckResetDaily(DateTime now = UtcTime::Now());

    template <class V>
    void Fields(V& v) {
        v("_packStarter", _packStarter);
        v("_currencyFreeRewardRemain", _currencyFreeRewardRemain);
        v("_lastTimeReset", _lastTimeReset);
    }

private:
    Quorix::Framework::QValue<bool> _packStarter{false};
    Quorix::Framework::QValue<int> _currencyFreeRewardRemain{GameConstant::dailyShopRewardCurrencyCount};
    Quorix::Framework::QValue<std::int64_t> _lastTimeReset{UtcTime::ToTicks(UtcTime::Now())};
};

}  // namespace Game

/*
 * Refills the day's free currency rewards once the UTC date has moved on.
 */
#include "game/core/data/DataShop.h"

namespace Game {

void DataShop::CheckResetDaily(DateTime now) {
    // Compares today's midnight with the full moment of the last reset: after a reset on the 5th
    // at 10:00, the 5th at 20:00 still returns, and the 6th at 00:00 refills.
    if (UtcTime::Date(now) <= UtcTime::FromTicks(lastTimeReset().value())) return;
    currencyFreeRewardRemain().SetValue(GameConstant::dailyShopRewardCurrencyCount);
    lastTimeReset().SetValue(UtcTime::ToTicks(now));
}

}  // namespace Game

#pragma once

namespace Content {

// The daily reward popup: seven day tiles, the claim button while a reward waits and the countdown
// to the next one otherwise; and the coin and gem pictures of its tiles ("DailyRewardCoin",
// "DailyRewardGem"). The steps come from the meta settings asset.
class DailyRewardPopupTemplate {
public:
    static constexpr const char* s_name = "DailyReward";
    static constexpr const char* s_coin = "DailyRewardCoin";
    static constexpr const char* s_gem = "DailyRewardGem";

    DailyRewardPopupTemplate() = delete;

    static void Register();
};

}  // namespace Content

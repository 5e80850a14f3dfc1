#pragma once

namespace Content {

// The popups around the two currencies: the refill offer, the coin and gem reward popups and the
// received-items popup with its three row templates.
class RewardPopupTemplates {
public:
    static constexpr const char* s_refill = "CurrencyRefillPopup";
    static constexpr const char* s_rewardCoin = "CurrencyRewardPopup";
    static constexpr const char* s_rewardGem = "CurrencyRewardGemPopup";
    static constexpr const char* s_receive = "Receive";
    static constexpr const char* s_receiveCurrency = "ReceiveItemCurrency";
    static constexpr const char* s_receiveCharacter = "ReceiveItemCharacter";
    static constexpr const char* s_receiveIcon = "ReceiveItemIcon";

    RewardPopupTemplates() = delete;

    static void Register();
};

}  // namespace Content

#pragma once

namespace Content {

// The pictures of the gift box's and the special gift's rewards, one UI template each, about 110
// canvas units across: the four boosters the gifts hold, coins and gems.
class GiftIconTemplates {
public:
    static constexpr const char* s_healing = "GiftIconHealing";
    static constexpr const char* s_rocket = "GiftIconRocket";
    static constexpr const char* s_ice = "GiftIconIce";
    static constexpr const char* s_knockBack = "GiftIconKnockBack";
    static constexpr const char* s_coin = "GiftIconCoin";
    static constexpr const char* s_gem = "GiftIconGem";

    GiftIconTemplates() = delete;

    static void Register();
};

}  // namespace Content

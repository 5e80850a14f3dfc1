#pragma once

namespace Content {

// The special gift: its rewards in rows of four, "take all" for a rewarded ad, and the close button
// that comes in a moment later; and its reward tile ("SpecialGiftItem").
class SpecialGiftPopupTemplate {
public:
    static constexpr const char* s_name = "SpecialGift";
    static constexpr const char* s_item = "SpecialGiftItem";

    SpecialGiftPopupTemplate() = delete;

    static void Register();
};

}  // namespace Content

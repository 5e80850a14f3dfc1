#pragma once

namespace Content {

// The rating question: the title with the game's name, five stars over the rate button, "no" and
// "later".
class RatingPopupTemplate {
public:
    static constexpr const char* s_name = "RatingPopup";

    RatingPopupTemplate() = delete;

    static void Register();
};

}  // namespace Content

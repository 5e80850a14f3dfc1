#pragma once

namespace Content {

// The hint templates of the tutorial: the dimming cover, the tapping and the swiping hand, and the
// home hints' focus frame.
class TutorialTemplates {
public:
    TutorialTemplates() = delete;

    static constexpr const char* s_cover = "TutorialCover";
    static constexpr const char* s_tap = "TutorialTap";
    static constexpr const char* s_swipe = "TutorialSwipe";
    static constexpr const char* s_focus = "TutorialFocus";

    static void Register();
};

}  // namespace Content

#pragma once

namespace Content {

// The coin and gem reward popups without a gift to open them: the home screen's background and
// counters, with "BtnCoinReward" and "BtnGemReward" opening each popup with a reward of 50. The
// daily reward and the gifts open them in the game. Registered as the scene "RewardPopupDemo";
// QA scripts use it.
class RewardPopupDemo {
public:
    static constexpr float s_amount = 50.f;

    RewardPopupDemo() = delete;

    static void Register();
};

}  // namespace Content

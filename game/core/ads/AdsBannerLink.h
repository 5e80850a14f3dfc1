#pragma once

namespace Game {

// The banner ad, as the game reaches it. The ads facade lives in the service layer, which the game
// cannot include; the layer that sees both binds it at start-up. Unbound, nothing is shown.
class AdsBannerLink {
public:
    AdsBannerLink() = delete;

    static void Bind(void (*show)()) { s_show = show; }
    static void ShowBanner() {
        if (s_show) s_show();
    }

private:
    static inline void (*s_show)() = nullptr;
};

}  // namespace Game

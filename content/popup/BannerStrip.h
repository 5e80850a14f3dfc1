#pragma once

#include "platform/ads/AdNetwork.h"
#include "platform/ads/view/BannerView.h"

namespace Content {

// The bottom strip of the canvas a banner ad may cover. Nothing the player taps or reads lies in
// it, whether a banner shows or not, so the layout is the same with ads removed or unfilled. A
// phone's banner is the tallest (a tablet's is scaled down to the canvas's width).
class BannerStrip {
public:
    BannerStrip() = delete;

    static constexpr float s_height = Platform::AdNetwork::kPhoneBannerSize.y * Platform::BannerView::kUnitsPerPoint;
    // Between the strip and the controls above it.
    static constexpr float s_gap = 20.f;
    // The lowest a bottom-anchored control's lower edge may sit.
    static constexpr float s_clearance = s_height + s_gap;
};

}  // namespace Content

#pragma once

namespace Platform {

// Where the network places a banner on the screen.
enum class BannerPosition { TopCenter, BottomCenter };

}  // namespace Platform

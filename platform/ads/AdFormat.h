#pragma once

#include <string_view>

namespace Platform {

// The kinds of ad the network serves.
enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

// The format as the network's ad-info records spell it.
constexpr std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::AppOpen:
            return "APPOPEN";
    }
    return "UNKNOWN";
}

}  // namespace Platform

/*
 * Pairs the reasons a load or show can fail with a compile-time lookup of their names.
 */
#pragma once

#include <string_view>

namespace Platform {

// Why a load or a show failed.
enum class AdErrorCode {
    NoFill,
    InvalidAdUnitId,
    SdkNotInitialized,
    AdDisplayFailed,
    FullscreenAdAlreadyShowing,
    FullscreenAdNotReady,
};

// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// missing name.
constexpr std::string_view AdErrorCodeName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::NoFill:
            return "NoFill";
        case AdErrorCode::InvalidAdUnitId:
            return "InvalidAdUnitId";
        case AdErrorCode::SdkNotInitialized:
            return "SdkNotInitialized";
        case AdErrorCode::AdDisplayFailed:
            return "AdDisplayFailed";
        case AdErrorCode::FullscreenAdAlreadyShowing:
            return "FullscreenAdAlreadyShowing";
        case AdErrorCode::FullscreenAdNotReady:
            return "FullscreenAdNotReady";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unspecified";
}

}  // namespace Platform

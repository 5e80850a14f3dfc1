#pragma once

#include <string>

#include "platform/ads/AdErrorCode.h"

namespace Platform {

// What a failure notification carries.
struct AdErrorInfo {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

}  // namespace Platform

#pragma once

namespace Quorix::Sdk {

// Which studio label a build carries; picks the splash's logo and background.
enum class BuildType { CASUAL = 1, HYPER = 2, PUBLISH = 3 };

}  // namespace Quorix::Sdk

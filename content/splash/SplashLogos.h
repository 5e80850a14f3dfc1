#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Content {

// The splash's pictures, painted procedurally: one studio logo per build type (casual, hyper,
// publish, in that order) and the background colour behind each.
class SplashLogos {
public:
    static constexpr int kPixels = 384;

    SplashLogos() = delete;

    static std::vector<std::shared_ptr<const Engine::Texture>> Logos();
    static std::vector<Engine::Color> Backgrounds();
};

}  // namespace Content

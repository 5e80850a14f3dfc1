/*
 * Turns a colour function into a texture, one call per pixel, and offers a helper for soft edges
 * inside such functions.
 */
#include "content/popup/PixelArt.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Content::PixelArt {

namespace {
// Packs red into the top byte and alpha into the lowest. Channels are clamped first so none spills
// into its neighbour, and adding 0.5 rounds: 0.5 becomes 128 and 1 becomes 255.
std::uint32_t Pack(Engine::Color c) {
    auto byte = [](float v) { return std::uint32_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}
}  // namespace

std::shared_ptr<const Engine::Texture> Paint(int width, int height,
                                             const std::function<Engine::Color(float x, float y)>& shade) {
    // Row by row from y = 0, with pixel (x, y) at y * width + x. Neither size may be negative, as
    // the cast would make it huge.
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = Pack(shade(float(x) + 0.5f, float(y) + 0.5f));
    return Engine::Texture::FromPixels(width, height, pixels);
}

// For an edge at 10, a distance of 9.5 or less gives 1, exactly 10 gives 0.5, and 10.5 or more
// gives 0.
float Coverage(float d, float edge) { return std::clamp(edge - d + 0.5f, 0.f, 1.f); }

}  // namespace Content::PixelArt

/*
 * Paints the logos pixel by pixel from signed distances, which are negative inside a shape and
 * positive outside. Paint turns distances into coverage, blends rim, face and two crossed swords
 * in that order, and packs the result into a texture. Logos and Backgrounds return lists matched
 * by index, so a new palette needs a background at the same place.
 */
#include "content/splash/SplashLogos.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Content {
namespace {

using Engine::Color;
using Engine::Vector2;

struct Palette {
    Color shield, rim, blade, hilt;
};

// Casual: warm gold on blue; hyper: hot pink on violet; publish: calm silver on green.
constexpr Palette kPalettes[] = {
    {{0.20f, 0.42f, 0.86f, 1.f}, {1.f, 0.80f, 0.24f, 1.f}, {0.93f, 0.95f, 1.f, 1.f}, {0.55f, 0.32f, 0.12f, 1.f}},
    {{0.55f, 0.22f, 0.78f, 1.f}, {1.f, 0.36f, 0.62f, 1.f}, {1.f, 0.94f, 0.98f, 1.f}, {0.30f, 0.10f, 0.36f, 1.f}},
    {{0.16f, 0.52f, 0.40f, 1.f}, {0.82f, 0.86f, 0.90f, 1.f}, {0.96f, 0.98f, 0.96f, 1.f}, {0.22f, 0.28f, 0.26f, 1.f}},
};

constexpr float kSwordScale = 0.62f;
constexpr float kSwordLift = 0.12f;

// Red goes into the top byte and alpha into the lowest. Clamping keeps a channel from spilling
// into its neighbour, and adding 0.5 rounds: 0.5 becomes 127.5 + 0.5 = 128.
std::uint32_t Pack(Color c) {
    auto channel = [](float v) { return std::uint32_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

// Softens an edge over one pixel: 0.5 on the edge, 1 from half a pixel inside, 0 from half a pixel
// outside. Both arguments must be in the same units.
float Coverage(float distance, float pixel) { return std::clamp(0.5f - distance / pixel, 0.f, 1.f); }

// Signed distance to a shield: a rounded top half and a point at the bottom, in a unit square.
float Shield(Vector2 p) {
    const float top = std::max(std::fabs(p.x) - 0.62f, p.y - 0.70f);
    // On the middle axis this edge reaches zero at y = -1; the last term below cuts the point off
    // at -0.95.
    const float taper = std::fabs(p.x) * 1.05f + (-p.y) * 0.62f - 0.62f;
    return std::max(std::max(top, taper), -0.95f - p.y) ;
}

// A sword along direction `dir` through the centre: blade, guard and hilt.
float Sword(Vector2 p, Vector2 dir, float& hiltDistance) {
    // Turns the point into the sword's own axes, which needs `dir` to have length 1.
    const float along = p.x * dir.x + p.y * dir.y, across = -p.x * dir.y + p.y * dir.x;
    // The blade runs from -0.5 to 0.74 along the sword, its half width narrowing from 0.07 to
    // about 0.045.
    const float blade = std::max(std::fabs(across) - 0.06f + along * 0.02f, std::fabs(along - 0.12f) - 0.62f);
    const float guard = std::max(std::fabs(across) - 0.20f, std::fabs(along + 0.52f) - 0.04f);
    const float grip = std::max(std::fabs(across) - 0.035f, std::fabs(along + 0.68f) - 0.14f);
    hiltDistance = std::min(guard, grip);
    return blade;
}

std::shared_ptr<const Engine::Texture> Paint(const Palette& palette) {
    const int n = SplashLogos::kPixels;
    std::vector<std::uint32_t> pixels(std::size_t(n) * std::size_t(n));
    const float pixel = 2.f / float(n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Samples pixel centres in a square from -1 to 1, with y flipped so that row 0 is the
            // top.
            const Vector2 p{(float(x) + 0.5f) * pixel - 1.f, 1.f - (float(y) + 0.5f) * pixel};
            const float shield = Shield(p);
            Color c = Color::clear();
            const float rim = Coverage(shield, pixel);
            c = palette.rim.WithAlpha(rim);
            // Adding 0.08 shrinks the shield, so the face leaves a border of the rim colour
            // uncovered.
            const float inner = Coverage(shield + 0.08f, pixel);
            const Color face = Color::Lerp(palette.shield, palette.shield.WithAlpha(1.f) * 0.7f, (1.f - p.y) * 0.4f);
            c = Color::Lerp(c, face.WithAlpha(1.f), inner);
            // The swords, smaller than the shield and a little above its middle, so the hilts show.
            const Vector2 q = (p - Vector2{0.f, kSwordLift}) * (1.f / kSwordScale);
            for (const Vector2 dir : {Vector2{0.7071f, 0.7071f}, Vector2{-0.7071f, 0.7071f}}) {
                float hilt = 0.f;
                // The sword is measured in enlarged coordinates; scaling its distance back keeps
                // the edge one pixel soft.
                const float blade = Sword(q, dir, hilt) * kSwordScale;
                hilt *= kSwordScale;
                // The factor `inner` keeps the swords off the rim.
                c = Color::Lerp(c, palette.blade, Coverage(blade, pixel) * inner);
                c = Color::Lerp(c, palette.hilt, Coverage(hilt, pixel) * inner);
            }
            pixels[std::size_t(y) * std::size_t(n) + std::size_t(x)] = Pack(c);
        }
    return Engine::Texture::FromPixels(n, n, pixels);
}

}  // namespace

std::vector<std::shared_ptr<const Engine::Texture>> SplashLogos::Logos() {
    std::vector<std::shared_ptr<const Engine::Texture>> logos;
    for (const Palette& palette : kPalettes) logos.push_back(Paint(palette));
    return logos;
}

std::vector<Engine::Color> SplashLogos::Backgrounds() {
    return {{0.10f, 0.15f, 0.30f, 1.f}, {0.16f, 0.07f, 0.24f, 1.f}, {0.07f, 0.18f, 0.15f, 1.f}};
}

}  // namespace Content

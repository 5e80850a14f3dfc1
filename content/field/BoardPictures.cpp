#include "content/field/BoardPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <thread>

#include "content/field/BoardLayout.h"
#include "engine/app/Application.h"

namespace Content {
namespace {

using Engine::Color;
using Engine::Vector2;

// About 23 pixels a unit.
constexpr int kBackgroundWidth = 284;
constexpr int kBackgroundHeight = 580;
constexpr float kGridPixelsPerUnit = 60.f;

struct Theme {
    Color top, bottom;  // ground gradient, far to near
    Color patch;        // large soft patches
    Color speck;        // pebbles, flowers, embers
    Color road;         // the strip between the armies
    float speckDensity;
};

constexpr Theme kThemes[] = {
    {{0.27f, 0.45f, 0.24f},
     {0.42f, 0.62f, 0.30f},
     {0.33f, 0.55f, 0.27f},
     {0.95f, 0.88f, 0.45f},
     {0.62f, 0.52f, 0.34f},
     0.004f},
    {{0.74f, 0.56f, 0.33f},
     {0.90f, 0.75f, 0.48f},
     {0.82f, 0.64f, 0.38f},
     {0.55f, 0.40f, 0.26f},
     {0.68f, 0.52f, 0.34f},
     0.003f},
    {{0.66f, 0.74f, 0.84f},
     {0.90f, 0.94f, 0.98f},
     {0.78f, 0.85f, 0.93f},
     {0.55f, 0.65f, 0.78f},
     {0.72f, 0.78f, 0.86f},
     0.003f},
    {{0.20f, 0.10f, 0.10f},
     {0.36f, 0.18f, 0.14f},
     {0.28f, 0.13f, 0.11f},
     {1.00f, 0.48f, 0.15f},
     {0.16f, 0.12f, 0.12f},
     0.005f},
};

// Nearest integer of a value from 0 up, halves up: std::lround's result there, without its library
// call (it was a third of the grid's painting time).
std::uint32_t RoundUp(float v) { return std::uint32_t(v + 0.5f); }

std::uint32_t Pack(Color c) {
    auto channel = [](float v) { return RoundUp(Engine::Mathf::Clamp01(v) * 255.f); };
    return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

// A repeatable hash of a pixel: the pictures look the same every run and draw no game randomness.
float Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float(h ^ (h >> 16)) / 4294967295.f;
}

// Smooth rolling patches from a few crossed waves. They repeat every picture height along y, so the
// battlefield's looping pictures join each other and the board's picture without a seam.
float Patches(Vector2 p, float phase) {
    constexpr float kAlongY = 2.f * 6.2831853f / BoardPictures::s_backgroundSize.y;
    return 0.5f + 0.25f * std::sin(p.x * 0.9f + phase) * std::cos(p.y * kAlongY - phase) +
           0.25f * std::sin(p.x * 0.35f - p.y * kAlongY + 2.f * phase);
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = Engine::Mathf::Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.f - 2.f * t);
}

// The board's picture, with the road between the grids, or (`isLoop`) the ground beyond it, which
// repeats along y and continues the board picture's far edge.
BoardPictures::Picture Paint(const Theme& theme, std::uint32_t seed, bool isLoop) {
    // Nobody will see it.
    if (!Engine::Application::isPresenting()) return nullptr;
    std::vector<std::uint32_t> pixels(std::size_t(kBackgroundWidth) * kBackgroundHeight);
    const Vector2 size = BoardPictures::s_backgroundSize;
    const Vector2 origin{BoardLayout::s_cameraPosition.x - size.x / 2.f,
                         BoardLayout::s_cameraPosition.y + size.y / 2.f};
    const float roadY = BoardLayout::RoadY();
    for (int py = 0; py < kBackgroundHeight; ++py)
        for (int px = 0; px < kBackgroundWidth; ++px) {
            const Vector2 p{origin.x + (float(px) + 0.5f) / kBackgroundWidth * size.x,
                            origin.y - (float(py) + 0.5f) / kBackgroundHeight * size.y};
            Color c = isLoop ? theme.top
                             : Color::Lerp(theme.top, theme.bottom, float(py) / float(kBackgroundHeight - 1));
            c = Color::Lerp(c, theme.patch, SmoothStep(0.35f, 0.9f, Patches(p, float(seed))));
            const float road =
                1.f - SmoothStep(0.55f, 0.75f, std::fabs(p.y - roadY + 0.12f * std::sin(p.x * 1.3f)));
            if (!isLoop) c = Color::Lerp(c, theme.road, road * 0.85f);
            if (Hash(px, py, seed) < theme.speckDensity) c = Color::Lerp(c, theme.speck, 0.55f);
            pixels[std::size_t(py) * kBackgroundWidth + std::size_t(px)] = Pack(c.WithAlpha(1.f));
        }
    return Engine::Texture::FromPixels(kBackgroundWidth, kBackgroundHeight, pixels);
}

// Signed distance from p to a rounded square of half side `half` and corner radius `radius`.
float RoundedSquare(Vector2 p, float half, float radius) {
    const float qx = std::max(std::fabs(p.x) - (half - radius), 0.f);
    const float qy = std::max(std::fabs(p.y) - (half - radius), 0.f);
    const float outside = std::sqrt(qx * qx + qy * qy);
    const float inside = std::min(std::max(std::fabs(p.x), std::fabs(p.y)) - (half - radius), 0.f);
    return outside + inside - radius;
}

// The distance from p to the nearest cell centre of a grid, per axis.
Vector2 ToNearestCell(Vector2 p, Vector2 center, int rows) {
    const float s = BoardLayout::s_spacing;
    const float halfColumns = float(BoardLayout::s_columns - 1) / 2.f, halfRows = float(rows - 1) / 2.f;
    // Clamped first, so only values from 0 up are rounded; a point halfway between two cells is as
    // far from either.
    const float column = float(RoundUp(std::clamp((p.x - center.x) / s + halfColumns, 0.f, 2.f * halfColumns)));
    const float row = float(RoundUp(std::clamp((center.y - p.y) / s + halfRows, 0.f, 2.f * halfRows)));
    return {p.x - (center.x + (column - halfColumns) * s), p.y - (center.y - (row - halfRows) * s)};
}

constexpr int kDecorationPixels = 64;

// What a decoration is drawn as: a clump of round leaves, a stone, a tree with a round crown, a
// cactus, a pine, a stone with glowing cracks.
enum class Decoration { Bush, Rock, Tree, Cactus, Pine, Ember };

struct DecorationLook {
    Decoration shape;
    Color body, shade;
};

// The decorations of each background, in the order of the themes.
constexpr DecorationLook kDecorations[][3] = {
    {{Decoration::Bush, {0.22f, 0.46f, 0.20f}, {0.14f, 0.32f, 0.13f}},
     {Decoration::Tree, {0.25f, 0.52f, 0.22f}, {0.40f, 0.27f, 0.15f}},
     {Decoration::Rock, {0.55f, 0.55f, 0.52f}, {0.38f, 0.38f, 0.36f}}},
    {{Decoration::Cactus, {0.36f, 0.55f, 0.28f}, {0.24f, 0.40f, 0.20f}},
     {Decoration::Rock, {0.66f, 0.50f, 0.32f}, {0.48f, 0.35f, 0.22f}},
     {Decoration::Bush, {0.58f, 0.55f, 0.30f}, {0.44f, 0.40f, 0.22f}}},
    {{Decoration::Pine, {0.20f, 0.38f, 0.30f}, {0.92f, 0.95f, 1.f}},
     {Decoration::Rock, {0.70f, 0.76f, 0.84f}, {0.50f, 0.56f, 0.66f}},
     {Decoration::Bush, {0.80f, 0.86f, 0.94f}, {0.60f, 0.68f, 0.80f}}},
    {{Decoration::Ember, {0.16f, 0.12f, 0.12f}, {1.f, 0.48f, 0.15f}},
     {Decoration::Rock, {0.26f, 0.18f, 0.16f}, {0.14f, 0.10f, 0.10f}},
     {Decoration::Pine, {0.12f, 0.09f, 0.09f}, {0.30f, 0.16f, 0.12f}}},
};

float Disc(Vector2 p, Vector2 centre, float radius) { return (p - centre).magnitude() - radius; }

// Signed distance to the decoration's outline (p in -1 … 1, y up) and whether p is in its shaded part.
float Outline(Decoration shape, Vector2 p, bool& shaded) {
    switch (shape) {
        case Decoration::Bush: {
            const float d = std::min({Disc(p, {-0.4f, -0.35f}, 0.45f), Disc(p, {0.4f, -0.35f}, 0.45f),
                                      Disc(p, {0.f, 0.05f}, 0.55f)});
            shaded = p.y < -0.45f;
            return d;
        }
        case Decoration::Rock: {
            const Vector2 q{p.x / 0.9f, (p.y + 0.3f) / 0.55f};
            shaded = p.y < -0.35f || p.x > 0.45f;
            return q.magnitude() - 1.f;
        }
        case Decoration::Tree: {
            const float trunk = std::max(std::fabs(p.x) - 0.14f, std::fabs(p.y + 0.6f) - 0.35f);
            shaded = trunk < 0.f;
            return std::min(trunk, Disc(p, {0.f, 0.2f}, 0.62f));
        }
        case Decoration::Cactus: {
            const float stem = std::max(std::fabs(p.x) - 0.2f, std::fabs(p.y) - 0.85f);
            const float left = std::max(std::fabs(p.x + 0.45f) - 0.14f, std::fabs(p.y - 0.1f) - 0.35f);
            const float right = std::max(std::fabs(p.x - 0.45f) - 0.14f, std::fabs(p.y + 0.15f) - 0.3f);
            const float arms = std::max(std::fabs(p.x) - 0.5f, std::fabs(p.y + 0.25f) - 0.1f);
            shaded = p.x > 0.08f;
            return std::min({stem, left, right, arms});
        }
        case Decoration::Pine: {
            // Three stacked triangles; the top of each is capped (snow, or a lighter crown).
            float d = 1.f;
            for (int i = 0; i < 3; ++i) {
                const float top = 0.9f - 0.45f * float(i), height = 0.7f;
                const float t = (top - p.y) / height;
                if (t < 0.f || t > 1.f) continue;
                d = std::min(d, std::fabs(p.x) - 0.25f - 0.45f * t);
                if (t < 0.25f && std::fabs(p.x) < 0.25f + 0.45f * t) shaded = true;
            }
            const float trunk = std::max(std::fabs(p.x) - 0.1f, std::fabs(p.y + 0.85f) - 0.15f);
            return std::min(d, trunk);
        }
        case Decoration::Ember: {
            const Vector2 q{p.x / 0.85f, (p.y + 0.25f) / 0.6f};
            shaded = std::fabs(std::sin(p.x * 9.f + p.y * 5.f)) < 0.18f;
            return q.magnitude() - 1.f;
        }
    }
    return 1.f;
}

BoardPictures::Picture PaintDecoration(const DecorationLook& look) {
    // Nobody will see it: an empty picture, still one per look, so the random pick among them draws alike.
    if (!Engine::Application::isPresenting()) return nullptr;
    std::vector<std::uint32_t> pixels(std::size_t(kDecorationPixels) * kDecorationPixels);
    const float pixel = 2.f / kDecorationPixels;
    for (int py = 0; py < kDecorationPixels; ++py)
        for (int px = 0; px < kDecorationPixels; ++px) {
            const Vector2 p{(float(px) + 0.5f) * pixel - 1.f, 1.f - (float(py) + 0.5f) * pixel};
            bool shaded = false;
            const float d = Outline(look.shape, p, shaded);
            const float alpha = 1.f - SmoothStep(-pixel, pixel, d);
            const Color c = shaded ? look.shade : look.body;
            pixels[std::size_t(py) * kDecorationPixels + std::size_t(px)] = Pack(c.WithAlpha(alpha));
        }
    return Engine::Texture::FromPixels(kDecorationPixels, kDecorationPixels, pixels);
}

}  // namespace

std::vector<BoardPictures::Picture> BoardPictures::Decorations(int theme) {
    std::vector<Picture> pictures;
    const int count = int(std::size(kDecorations));
    for (const DecorationLook& look : kDecorations[((theme % count) + count) % count])
        pictures.push_back(PaintDecoration(look));
    return pictures;
}

std::vector<Engine::LazyTexture> BoardPictures::Backgrounds(bool isLoop) {
    std::vector<Engine::LazyTexture> pictures;
    std::uint32_t seed = 1;
    for (const Theme& theme : kThemes) {
        pictures.emplace_back([&theme, seed, isLoop] { return Paint(theme, seed, isLoop); });
        ++seed;
    }
    return pictures;
}

BoardPictures::Picture BoardPictures::Grid() {
    if (!Engine::Application::isPresenting()) return nullptr;
    const int width = int(s_gridSize.x * kGridPixelsPerUnit), height = int(s_gridSize.y * kGridPixelsPerUnit);
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    const float half = BoardLayout::s_cellSize / 2.f, radius = 0.2f, line = 0.045f,
                pixel = 1.f / kGridPixelsPerUnit;
    struct Grid {
        Vector2 center;
        int rows;
        Color fill, edge;
    } grids[] = {
        {BoardLayout::s_enemyCenter,
         BoardLayout::s_enemyRows,
         {1.f, 0.55f, 0.5f, 0.14f},
         {1.f, 0.75f, 0.7f, 0.55f}},
        {BoardLayout::s_playerCenter,
         BoardLayout::s_playerRows,
         {0.75f, 0.9f, 1.f, 0.2f},
         {0.9f, 0.97f, 1.f, 0.75f}},
    };
    auto paintRows = [&](int firstRow, int endRow) {
        for (int py = firstRow; py < endRow; ++py)
            for (int px = 0; px < width; ++px) {
                const Vector2 p{(float(px) + 0.5f) * pixel - s_gridSize.x / 2.f,
                                s_gridSize.y / 2.f - (float(py) + 0.5f) * pixel};
                Color c = Color::clear();
                for (const Grid& grid : grids) {
                    const float d = RoundedSquare(ToNearestCell(p, grid.center, grid.rows), half, radius);
                    if (d > pixel) continue;
                    const float fill = 1.f - SmoothStep(-pixel, pixel, d);
                    const float edge = 1.f - SmoothStep(line - pixel, line + pixel, std::fabs(d + line));
                    c = grid.fill.WithAlpha(grid.fill.a * fill);
                    c = Color::Lerp(c, grid.edge, edge);
                }
                pixels[std::size_t(py) * std::size_t(width) + std::size_t(px)] = Pack(c);
            }
    };
    // The grid is on screen from the first frame, so start-up waits for it: paint bands of rows
    // side by side (each pixel depends on its position only).
    const int bands = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::thread> painters;
    for (int b = 1; b < bands; ++b) painters.emplace_back(paintRows, height * b / bands, height * (b + 1) / bands);
    paintRows(0, height / bands);
    for (std::thread& t : painters) t.join();
    return Engine::Texture::FromPixels(width, height, pixels);
}

}  // namespace Content

// DirectTriangles writes untextured triangles straight into the screen's pixels: every word it
// leaves must be the word SDL's software renderer leaves drawing the same mesh (unblended when
// opaque, as Graphics drew opaque meshes through SDL, blended otherwise), on both screen formats,
// in and out of a clip.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/DirectTriangles.h"
#include "engine/render/RectanglePairs.h"

using namespace Engine;

namespace {

// Each builder takes the vertex count before it appends as its base, so shapes can be mixed in any
// order and their indices still point at their own corners: a triangle added after one quad gets
// indices 4, 5 and 6.
struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color ca, SDL_Color cb, SDL_Color cc) {
        const int base = int(vertices.size());
        vertices.push_back({a, ca, {}});
        vertices.push_back({b, cb, {}});
        vertices.push_back({c, cc, {}});
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
    // Two triangles sharing the diagonal from the top-left corner, as shapes build rectangles.
    void Quad(float x, float y, float w, float h, SDL_Color c) {
        const int base = int(vertices.size());
        for (SDL_FPoint p : {SDL_FPoint{x, y}, SDL_FPoint{x + w, y}, SDL_FPoint{x + w, y + h}, SDL_FPoint{x, y + h}})
            vertices.push_back({p, c, {}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // A fan round a centre, as circles are built.
    void Fan(SDL_FPoint c, float r, int segments, SDL_Color inner, SDL_Color outer) {
        const int base = int(vertices.size());
        vertices.push_back({c, inner, {}});
        for (int i = 0; i < segments; ++i) {
            const float a = 6.2831853f * float(i) / float(segments);
            vertices.push_back({{c.x + r * std::cos(a), c.y + r * std::sin(a)}, outer, {}});
        }
        // The remainder closes the ring. With 12 segments the last step has i = 11 and gives base,
        // base + 12, base + 1, back to the first rim vertex instead of one past the end.
        for (int i = 0; i < segments; ++i) indices.insert(indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % segments});
    }
};

class RenderTrianglesTest : public RenderTest {
protected:
    // Stripes of colours and alphas under the mesh, so that any blending difference shows in
    // every channel, the canvas's alpha included.
    static void Ground(SDL_Surface* canvas) {
        for (int y = 0; y < canvas->h; ++y) {
            // Rows are stepped by the pitch, in bytes, because a surface row may be longer than
            // its width times four.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(canvas->pixels) + y * canvas->pitch);
            // Each channel wraps at 256 by its own rule, so neighbouring pixels differ. At x = 30,
            // y = 2 the bytes are 24, 150, 6 and 32, which makes the word 0x18960620.
            for (int x = 0; x < canvas->w; ++x)
                row[x] = std::uint32_t(y * 7 + x / 3) % 256u << 24 | std::uint32_t(x * 5) % 256u << 16 |
                         std::uint32_t(y * 3) % 256u << 8 | std::uint32_t(x + y) % 256u;
        }
    }

    // Copies the rows without their padding, so equal indices mean equal pixels in both results.
    // It has to be a copy, since the same canvas is painted over for the second drawing.
    static std::vector<std::uint32_t> Pixels(SDL_Surface* canvas) {
        std::vector<std::uint32_t> pixels(std::size_t(canvas->w) * std::size_t(canvas->h));
        for (int y = 0; y < canvas->h; ++y)
            std::memcpy(pixels.data() + std::size_t(y) * std::size_t(canvas->w),
                        static_cast<std::uint8_t*>(canvas->pixels) + y * canvas->pitch, std::size_t(canvas->w) * 4u);
        return pixels;
    }

    // A single corner below full alpha makes the whole mesh count as translucent, its solid
    // triangles included.
    static bool Opaque(const Mesh& mesh) {
        for (const SDL_Vertex& v : mesh.vertices)
            if (v.color.a != 0xff) return false;
        return true;
    }

    // Words differing between DirectTriangles and SDL drawing `mesh` on a canvas of `format`;
    // -1 when DirectTriangles declined it.
    static int Differences(const Mesh& mesh, Uint32 format, const SDL_Rect* clip) {
        // Both drawings use this one canvas and renderer, one after the other, so the format, the
        // pitch and the clip cannot differ between them.
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, format);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
        const bool opaque = Opaque(mesh);
        const SDL_Rect drawable = clip ? *clip : SDL_Rect{0, 0, canvas->w, canvas->h};

        Ground(canvas);
        // The clip stays set on the renderer for SDL's drawing further down. A null clip turns
        // clipping off, which matches the full canvas in drawable.
        SDL_RenderSetClipRect(renderer, clip);
        const bool drawn = DirectTriangles::Draw(renderer, canvas, mesh.vertices, mesh.indices, drawable, opaque);
        const auto direct = Pixels(canvas);

        // The stripes are painted again so that SDL blends over the same words DirectTriangles
        // started from, not over its result.
        Ground(canvas);
        // Geometry without a texture takes its blending from the renderer's draw blend mode, so
        // this has to be set before the calls below.
        SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // An opaque mesh in calls that each end with a rectangle, as SDL blends the rest of a
        // call after one.
        for (std::size_t first = 0, count = mesh.indices.size() / 3; first < count;) {
            // A translucent mesh goes out in one call. For an opaque one, end must lie beyond
            // first or the loop would not advance. Offsets count three indices a triangle: first =
            // 2 and end = 5 start at index 6 and pass 9 indices.
            const std::size_t end = opaque ? RectanglePairs::EndOfNext(mesh.vertices, mesh.indices, first) : count;
            SDL_RenderGeometry(renderer, nullptr, mesh.vertices.data(), int(mesh.vertices.size()),
                               mesh.indices.data() + 3 * first, int(3 * (end - first)));
            first = end;
        }
        // SDL may hold draw commands back in a queue, so without the flush the canvas could be
        // read before they have run.
        SDL_RenderFlush(renderer);
        const auto reference = Pixels(canvas);

        // The renderer draws into the surface and goes first. The check for a declined mesh comes
        // only after both are released, so that path frees them too.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(canvas);
        if (!drawn) return -1;
        int count = 0;
        for (std::size_t i = 0; i < direct.size(); ++i) count += direct[i] != reference[i];
        return count;
    }
};

SDL_Color Rgba(int r, int g, int b, int a) { return {Uint8(r), Uint8(g), Uint8(b), Uint8(a)}; }

// Many triangles of every size and turn, corners anywhere on and around the screen (fractions
// included), of one colour or three: what shapes of any kind come down to.
Mesh Scattered(std::uint32_t seed, bool opaque) {
    // The generator's sequence is fixed by the seed, so a failing mesh comes back on the next run.
    // The distributions may differ between standard libraries, so the corners need not be the same
    // everywhere.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(-60.f, 600.f), y(-60.f, 1020.f), near(-12.f, 12.f);
    // Alpha stops at 254, so a mesh asked for as translucent never has a solid corner and Opaque
    // always sends it down the blended path.
    std::uniform_int_distribution<int> channel(0, 255), alpha(1, 254);
    auto color = [&] { return Rgba(channel(random), channel(random), channel(random), opaque ? 255 : alpha(random)); };
    Mesh mesh;
    for (int i = 0; i < 400; ++i) {
        const SDL_FPoint a{x(random), y(random)};
        // Large ones, and small ones of a few pixels like a figure's parts.
        const float reach = i % 4 == 0 ? 8.f : 1.f;
        // The offset is at most 12 pixels each way, or 96 for every fourth triangle. Corners b and
        // c are both measured from a, which may itself lie up to 60 pixels outside the canvas.
        const SDL_FPoint b{a.x + near(random) * reach, a.y + near(random) * reach};
        const SDL_FPoint c{a.x + near(random) * reach, a.y + near(random) * reach};
        const SDL_Color ca = color();
        // Every third triangle is flat. As 3 and 4 share no factor, large and small triangles both
        // come flat and with three colours.
        if (i % 3 == 0) mesh.Triangle(a, b, c, ca, ca, ca);
        else mesh.Triangle(a, b, c, ca, color(), color());
    }
    return mesh;
}

TEST_F(RenderTrianglesTest, EveryMeshLeavesTheWordsSdlLeaves) {
    const SDL_Color red = Rgba(230, 40, 20, 255), half = Rgba(255, 200, 50, 128);
    // Each case builds into an empty mesh and runs once for each pixel format. Leaving clipped out
    // means the whole canvas.
    struct Case {
        const char* name;
        std::function<void(Mesh&)> build;
        bool clipped = false;
    } cases[] = {
        {"opaque scattered triangles", [](Mesh& m) { m = Scattered(7, true); }},
        {"translucent scattered triangles", [](Mesh& m) { m = Scattered(11, false); }},
        {"clipped scattered triangles", [](Mesh& m) { m = Scattered(13, false); }, true},
        {"opaque gradient fans", [](Mesh& m) {
             m.Fan({150.3f, 200.7f}, 90.f, 40, Rgba(255, 255, 255, 255), Rgba(10, 60, 200, 255));
             m.Fan({400.f, 600.f}, 6.5f, 12, Rgba(200, 120, 40, 255), Rgba(90, 30, 10, 255));
         }},
        {"translucent gradient fans", [](Mesh& m) {
             m.Fan({150.3f, 200.7f}, 90.f, 40, Rgba(255, 255, 255, 250), Rgba(10, 60, 200, 3));
             m.Fan({400.f, 600.f}, 6.5f, 12, Rgba(200, 120, 40, 77), Rgba(90, 30, 10, 160));
         }},
        {"both windings", [&](Mesh& m) {
             // The two triangles turn opposite ways: their cross products are 44600 and -47000.
             // The one half-transparent corner makes the whole mesh blended, the all-red triangle
             // included.
             m.Triangle({10.f, 10.f}, {200.f, 30.f}, {60.f, 250.f}, red, red, red);
             m.Triangle({300.f, 10.f}, {350.f, 250.f}, {500.f, 30.f}, red, half, red);
         }},
        {"edges along the pixel grid", [&](Mesh& m) {
             // The first two triangles share the edge from (200, 100) to (100, 200). A pixel on it
             // that was drawn twice, or not at all, where SDL does otherwise would change its
             // word.
             m.Triangle({100.f, 100.f}, {200.f, 100.f}, {100.f, 200.f}, red, red, red);
             m.Triangle({200.f, 100.f}, {200.f, 200.f}, {100.f, 200.f}, half, half, half);
             m.Triangle({300.f, 300.f}, {300.f, 400.f}, {250.f, 350.f}, red, red, red);
         }},
        {"slivers and collapsed triangles", [&](Mesh& m) {
             m.Triangle({10.f, 500.f}, {530.f, 501.f}, {10.f, 502.f}, red, half, red);
             m.Triangle({20.f, 20.f}, {20.9f, 900.f}, {21.5f, 30.f}, red, red, red);
             // Two equal corners leave no area at all, while the triangle after it has all three
             // corners inside the pixel at (60, 60).
             m.Triangle({50.f, 50.f}, {50.f, 50.f}, {90.f, 90.f}, red, red, red);
             m.Triangle({60.2f, 60.1f}, {60.8f, 60.9f}, {60.5f, 60.4f}, half, half, half);
         }},
        {"over the edges", [&](Mesh& m) {
             m.Triangle({-100.5f, -80.f}, {300.f, 40.f}, {20.f, 300.f}, red, half, red);
             m.Triangle({500.f, 900.f}, {700.f, 1100.f}, {300.f, 1200.f}, half, half, half);
             // Corners between -1 and 0 tell rounding down from cutting off the fraction: -0.5
             // becomes -1 one way and 0 the other.
             m.Triangle({-0.5f, 400.f}, {-0.2f, 500.f}, {5.f, 450.f}, red, red, red);
         }},
        {"opaque rectangles between triangles", [&](Mesh& m) {
             m.Quad(40.5f, 40.2f, 200.7f, 120.4f, red);
             m.Triangle({10.f, 10.f}, {200.f, 30.f}, {60.f, 250.f}, red, Rgba(0, 0, 0, 255), red);
             // The quad is 0.4 pixels wide, from 100 to 100.4, and the next one runs past the
             // left, right and bottom edges. All colours are solid here, so the reference is drawn
             // in several calls wherever EndOfNext splits the mesh.
             m.Quad(100.f, 600.f, 0.4f, 80.f, Rgba(20, 200, 90, 255));
             m.Quad(-20.5f, 900.f, 600.f, 100.f, Rgba(20, 20, 90, 255));
         }},
        {"translucent rectangles between triangles", [&](Mesh& m) {
             m.Quad(40.5f, 40.2f, 200.7f, 120.4f, half);
             m.Triangle({10.f, 10.f}, {200.f, 30.f}, {60.f, 250.f}, half, red, half);
             m.Quad(100.f, 600.f, 0.4f, 80.f, Rgba(20, 200, 90, 100));
             m.Quad(300.f, 300.f, 20.f, 0.6f, Rgba(20, 200, 90, 100));
         }},
        {"clipped rectangles and fans", [&](Mesh& m) {
             m.Quad(150.5f, 300.5f, 120.f, 90.f, red);
             m.Fan({300.f, 400.f}, 100.f, 30, half, Rgba(0, 0, 255, 200));
             m.Quad(250.f, 420.f, 200.f, 200.f, half);
         }, true},
    };
    // The clip covers x from 180 to 380 and y from 330 to 470. The shapes of the last case each
    // cross its border: the first quad on the left and top, the fan on the top, right and bottom,
    // the last quad on the right and bottom.
    const SDL_Rect clip{180, 330, 200, 140};
    for (const Case& c : cases) {
        Mesh mesh;
        c.build(mesh);
        // Both formats keep the colours in the same bytes and differ in the top one, which is
        // alpha in the first and unused in the second. It is compared in both.
        for (Uint32 format : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_RGB888)})
            EXPECT_EQ(Differences(mesh, format, c.clipped ? &clip : nullptr), 0)
                << c.name << " on " << SDL_GetPixelFormatName(format);
    }
}

// Corners beyond the reach of SDL's fixed point, and formats it was not made for, stay SDL's.
TEST_F(RenderTrianglesTest, FarCornersAndOtherFormatsAreLeftToSdl) {
    Mesh far;
    // One corner at 90000 is enough for the whole mesh to be declined.
    far.Triangle({10.f, 10.f}, {90000.f, 30.f}, {60.f, 250.f}, Rgba(255, 0, 0, 255), Rgba(255, 0, 0, 255),
                 Rgba(255, 0, 0, 255));
    EXPECT_EQ(Differences(far, SDL_PIXELFORMAT_ARGB8888, nullptr), -1);
    Mesh near;
    // This mesh is opaque and well inside the canvas, so only the format can be the cause of the
    // -1.
    near.Triangle({10.f, 10.f}, {90.f, 30.f}, {60.f, 250.f}, Rgba(255, 0, 0, 255), Rgba(255, 0, 0, 255),
                  Rgba(255, 0, 0, 255));
    EXPECT_EQ(Differences(near, SDL_PIXELFORMAT_ABGR8888, nullptr), -1);
}

}  // namespace

// Graphics draws opaque meshes unblended and translucent ones through its own off-screen picture,
// and the pipeline keeps the backdrop in a cached picture; every one of these must leave exactly
// the pixels SDL's plain blended drawing leaves.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/RenderPipeline.h"
#include "engine/render/world/ShapeRenderer.h"
#include "engine/render/world/SpriteRenderer.h"

using namespace Engine;

namespace {

// Counts SDL's own heap allocations while it lives (SDL's software renderer allocates scratch
// surfaces for some draws; the game's frames must not take those paths).
class SdlAllocations {
public:
    // Keeps SDL's current functions and puts counting wrappers in front of them. The wrappers pass
    // on to the same allocator and free is left as it was, so a block allocated before, during or
    // after this object's life can be released at any time. Only one object may live at once: a
    // second would store the wrappers as the originals, and they would call themselves without
    // end.
    SdlAllocations() {
        SDL_GetMemoryFunctions(&s_malloc, &s_calloc, &s_realloc, &s_free);
        s_count = 0;
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, s_free);
    }
    // Restoring is possible while SDL still holds blocks, because they came from the original
    // allocator all along.
    ~SdlAllocations() { SDL_SetMemoryFunctions(s_malloc, s_calloc, s_realloc, s_free); }
    // A copy's destructor would remove the wrappers while the first object was still counting.
    SdlAllocations(const SdlAllocations&) = delete;
    SdlAllocations& operator=(const SdlAllocations&) = delete;
    int count() const { return s_count; }

private:
    static void* Malloc(size_t n) {
        ++s_count;
        return s_malloc(n);
    }
    static void* Calloc(size_t n, size_t size) {
        ++s_count;
        return s_calloc(n, size);
    }
    // Counts as an allocation even when the block could grow in place.
    static void* Realloc(void* p, size_t n) {
        ++s_count;
        return s_realloc(p, n);
    }

    // Static because SDL's memory callbacks carry no user pointer through which an object could be
    // reached.
    static inline SDL_malloc_func s_malloc;
    static inline SDL_calloc_func s_calloc;
    static inline SDL_realloc_func s_realloc;
    static inline SDL_free_func s_free;
    static inline int s_count = 0;
};

// Writes pixels with every value of each channel into the top 256 rows of `canvas`, past what
// SDL has queued, so a blend that rounds one value its own way shows.
void EveryValue(SDL_Renderer* renderer, SDL_Surface* canvas) {
    // SDL queues its drawing. Without the flush, the ground queued earlier would be painted later,
    // over the pixels written here.
    SDL_RenderFlush(renderer);
    // A format without an alpha mask leaves the top byte unused, and it is written as zero.
    const bool alpha = canvas->format->Amask != 0;
    for (int y = 0; y < 256 && y < canvas->h; ++y) {
        // The pitch is in bytes and may exceed the width times four, so the row is found by bytes
        // before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(canvas->pixels) + std::ptrdiff_t(y) * canvas->pitch);
        for (int x = 0; x < canvas->w; ++x) {
            // At x = 300, y = 10 this gives r = 44, g = 10, b = 54 and a = 62. Red runs through
            // its values along a row, green down the rows, and alpha moves at another pace so that
            // the pairings vary.
            const Uint32 r = Uint32(x % 256), g = Uint32(y), b = Uint32((x + y) % 256), a = Uint32((x * 7 + y) % 256);
            // This layout fits the two formats the tests use, ARGB8888 and RGB888, which both keep
            // red in bits 16 to 23.
            row[x] = (alpha ? a << 24 : 0u) | r << 16 | g << 8 | b;
        }
    }
}

// Draws the same thing by two routes over the same ground and counts the pixels that differ. The
// routes must start from identical pixels, so the ground is painted again before each drawing.
class RenderBlendTest : public RenderTest {
protected:
    // The frame of the current target.
    static std::vector<Uint32> Frame() {
        std::vector<Uint32> pixels(std::size_t(Graphics::width()) * std::size_t(Graphics::height()));
        // Reading back also runs whatever SDL still has queued. Pixels are converted to one format
        // whatever the canvas has, at four bytes each.
        SDL_RenderReadPixels(Graphics::renderer(), nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(),
                             Graphics::width() * 4);
        return pixels;
    }

    // Stripes of several colours and alphas under the shapes, so that any blending difference shows.
    static void Ground() {
        // Clearing first wipes the previous drawing, as the half-transparent stripes would
        // otherwise blend with it.
        Graphics::Clear({0.1f, 0.2f, 0.3f, 1.f});
        // Stripes start 80 pixels apart, at 0 to 880, and are 40 tall, so shapes also cross the
        // plain clear colour. Odd stripes are opaque, even ones half transparent.
        for (int i = 0; i < 12; ++i)
            Graphics::FillRect({0.f, float(i) * 80.f, 540.f, 40.f},
                               {float(i % 3) / 2.f, float(i % 4) / 3.f, 0.6f, i % 2 ? 1.f : 0.5f});
    }

    // Both frames must have the same size. A pixel counts once, however many of its channels
    // differ.
    static int Differences(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
        return count;
    }
    // Rounds to the nearest step, so 0.5 becomes 128. The reference needs the same 8-bit colours
    // as Graphics, or a pixel could differ for a reason other than blending.
    static Uint8 Channel(float x) { return Uint8(std::lround(Mathf::Clamp01(x) * 255.f)); }

    // Pixels differing between Graphics drawing the mesh and SDL's blended drawing of it, on a
    // canvas of each format: the headless canvas has alpha; a window's surface often has none,
    // and SDL then blends through scratch surfaces with alpha added. Unless `sdlAllocates`, the
    // drawing (once its off-screen pictures and kept stretches exist) must allocate nothing inside
    // SDL either.
    void ExpectSdlPixels(const char* name, std::span<const Vertex> mesh, std::span<const int> indices,
                         const Texture* texture, bool clipped, bool sdlAllocates = false) {
        for (Uint32 format : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_RGB888)}) {
            SCOPED_TRACE(SDL_GetPixelFormatName(format));
            SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, format);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
            Graphics::SetTarget(renderer, 540, 960);
            Graphics::SetTargetFormat(format);
            // Giving Graphics the canvas itself lets it write pixels directly, past SDL, which is
            // one of the routes under comparison.
            Graphics::SetScreenSurface(canvas, nullptr);
            const Rect clip{180.f, 330.f, 200.f, 140.f};

            // A stretch is kept from its second drawing on: the third must allocate nothing.
            for (bool warm : {false, false, true}) {
                // The ground is renewed in each round because blending over the last round's
                // result would build up. The frame compared later is that of the third round.
                Ground();
                EveryValue(renderer, canvas);
                if (clipped) Graphics::PushClipRect(clip);
                // Created after the ground and the clip are set, so that their allocations are not
                // charged to the mesh.
                SdlAllocations allocations;
                Graphics::DrawTriangles(mesh, indices, texture);
                if (warm && !sdlAllocates) {
                    EXPECT_EQ(allocations.count(), 0) << name << ": SDL allocated";
                }
                if (clipped) Graphics::PopClipRect();
            }
            const auto drawn = Frame();

            Ground();
            // Gives the reference the same starting pixels as the drawing above had.
            EveryValue(renderer, canvas);
            if (clipped) Graphics::PushClipRect(clip);
            std::vector<SDL_Vertex> vertices;
            for (const Vertex& v : mesh)
                vertices.push_back({{v.position.x, v.position.y},
                                    {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                                    {v.uv.x, v.uv.y}});
            // An SDL texture belongs to one renderer, so the handle is asked for this canvas's
            // renderer.
            SDL_Texture* handle = texture ? texture->handle(renderer) : nullptr;
            // The blend mode stays on the texture between draws, so the reference sets it and does
            // not rely on what was left there.
            if (handle) SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
            // Geometry without a texture takes its blend mode from the renderer instead.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            // With a null index pointer SDL takes the vertices in order, three to a triangle.
            SDL_RenderGeometry(renderer, handle, vertices.data(), int(vertices.size()),
                               indices.empty() ? nullptr : indices.data(), int(indices.size()));
            if (clipped) Graphics::PopClipRect();
            const auto reference = Frame();

            EXPECT_EQ(Differences(drawn, reference), 0) << name;
            // Graphics must let go of the canvas renderer before it is destroyed. The surface goes
            // last, since the software renderer draws into it.
            Graphics::SetTarget(window->sdlRenderer(), window->pixelWidth(), window->pixelHeight());
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(canvas);
        }
    }
};


TEST_F(RenderBlendTest, EveryMeshLeavesThePixelsOfSdlBlendingItTriangleByTriangle) {
    const Color half{1.f, 0.8f, 0.2f, 0.5f};
    struct Case {
        const char* name;
        std::function<void(ShapeBuilder&)> build;
        bool clipped = false;
    } cases[] = {
        {"overlapping translucent circles",
         [&](ShapeBuilder& b) {
             // Neighbouring centres are about 32 pixels apart against a radius of 60, so many
             // pixels are blended several times within one mesh and the result depends on triangle
             // order.
             for (int i = 0; i < 6; ++i) b.Circle({200.f + 30.f * float(i), 300.f + 10.f * float(i)}, 60.f, half);
         }},
        {"translucent gradient rounded rect",
         [](ShapeBuilder& b) {
             b.RoundedRect({60.f, 100.f, 400.f, 180.f}, 40.f, Paint::Vertical({0.f, 1.f, 0.5f, 0.3f}, {1.f, 0.f, 1.f, 0.8f}));
         }},
        {"opaque circle under a translucent ring", [&](ShapeBuilder& b) {
             // The opaque circle reaches 100 from the centre and the ring starts at 80, so
             // translucent triangles cover opaque ones of the same mesh and must come after them.
             b.Circle({270.f, 480.f}, 100.f, Color{0.2f, 0.4f, 0.9f, 1.f});
             b.Ring({270.f, 480.f}, 80.f, 120.f, half);
         }},
        {"translucent rectangles", [&](ShapeBuilder& b) {
             // Opposite of the small shapes: the first rectangle covers the whole canvas, and the
             // second is blended over its result.
             b.RoundedRect({0.f, 0.f, 540.f, 960.f}, 0.f, Color{0.f, 0.f, 0.f, 0.6f});
             b.RoundedRect({100.f, 100.f, 200.f, 150.f}, 0.f, half);
         }},
        {"sparks of a few pixels", [&](ShapeBuilder& b) {
             // A grid of 20 by 10 dots spaced 3.3 and 2.7 pixels apart, with radii from 1 to 3.8,
             // so the larger ones run into their neighbours and edge coverage decides much of the
             // picture.
             for (int i = 0; i < 200; ++i)
                 b.Circle({100.f + float(i % 20) * 3.3f, 600.f + float(i / 20) * 2.7f}, 1.f + float(i % 5) * 0.7f,
                          Color{1.f, 0.6f, 0.2f, 0.2f + float(i % 7) * 0.1f}, 8);
         }},
        {"capsules and a polyline", [&](ShapeBuilder& b) {
             b.Capsule({50.f, 800.f}, {480.f, 760.f}, 25.f, half);
             const Vector2 points[] = {{40.f, 700.f}, {200.f, 640.f}, {300.f, 720.f}, {500.f, 650.f}};
             b.Polyline(points, 12.f, Color{0.3f, 1.f, 0.3f, 0.7f});
         }},
        {"clipped translucent circles", [&](ShapeBuilder& b) {
             // The clip spans x 180 to 380 and y 330 to 470. The circles reach from 160 to 460
             // across and 310 to 490 down, so they are cut on all four sides.
             for (int i = 0; i < 4; ++i) b.Circle({250.f + 40.f * float(i), 400.f}, 90.f, half);
         }, true},
        {"opaque shapes", [](ShapeBuilder& b) {
             // Opaque colours need no blending, so the result must match whether the pixels are
             // blended or simply overwritten.
             b.Circle({150.f, 150.f}, 70.f, Color{0.9f, 0.1f, 0.1f, 1.f});
             b.RoundedRect({200.f, 300.f, 250.f, 120.f}, 30.f, Paint::Vertical(Color::white(), Color::black()));
         }},
        {"opaque rectangles between opaque shapes", [](ShapeBuilder& b) {
             // SDL fills each one-colour rectangle and would blend what follows it in the call.
             b.RoundedRect({40.f, 40.f, 200.f, 120.f}, 0.f, Color{0.9f, 0.5f, 0.1f, 1.f});
             b.Circle({300.f, 200.f}, 80.f, Color{0.1f, 0.7f, 0.3f, 1.f});
             b.RoundedRect({60.f, 400.f, 300.f, 100.f}, 0.f, Paint::Vertical(Color::white(), Color::black()));
             b.RoundedRect({100.f, 600.f, 120.f, 120.f}, 0.f, Color{0.2f, 0.2f, 0.8f, 1.f});
             b.RoundedRect({250.f, 600.f, 120.f, 120.f}, 0.f, Color{0.8f, 0.2f, 0.8f, 1.f});
             const Vector2 points[] = {{40.f, 800.f}, {200.f, 740.f}, {300.f, 820.f}};
             b.Polyline(points, 10.f, Color{0.9f, 0.9f, 0.2f, 1.f});
         }},
        {"translucent rectangles at fractional pixels", [](ShapeBuilder& b) {
             // Filled by DirectBlend on the screen: its rounding must be SDL's.
             for (int i = 0; i < 40; ++i)
                 b.RoundedRect({10.3f + float(i % 8) * 61.7f, 20.6f + float(i / 8) * 150.45f, 0.4f + float(i) * 1.37f,
                                0.7f + float(i) * 2.93f},
                               0.f, Color{float(i % 3) / 2.f, float(i % 5) / 4.f, 0.9f, 0.02f + float(i) * 0.024f});
         }},
        {"translucent rectangles over the edges", [](ShapeBuilder& b) {
             // This one starts left of and above the canvas, and the next ends right of and below
             // it, so cutting is tested at all four edges together with fractional corners.
             b.RoundedRect({-30.5f, -20.2f, 200.f, 150.f}, 0.f, Color{0.f, 0.f, 0.f, 0.55f});
             b.RoundedRect({400.7f, 880.1f, 300.f, 200.f}, 0.f, Color{1.f, 1.f, 1.f, 0.3f});
         }},
        {"clipped translucent rectangles", [](ShapeBuilder& b) {
             // The first rectangle crosses the clip's top left corner, the second its bottom right
             // one, and the third lies wholly outside and must leave no trace.
             b.RoundedRect({150.5f, 300.5f, 120.f, 90.f}, 0.f, Color{0.2f, 0.9f, 0.4f, 0.45f});
             b.RoundedRect({250.f, 420.f, 200.f, 200.f}, 0.f, Color{0.9f, 0.2f, 0.4f, 0.75f});
             b.RoundedRect({500.f, 10.f, 20.f, 20.f}, 0.f, Color{0.9f, 0.2f, 0.4f, 0.75f});
         }, true},
        {"translucent square-cornered path", [&](ShapeBuilder& b) {
             const Vector2 points[] = {{100.f, 100.f}, {300.f, 100.f}, {300.f, 300.f}, {120.f, 300.f}};
             b.Polyline(points, 14.f, half);
         }},
        {"translucent rectangle split along its other diagonal", [&](ShapeBuilder& b) {
             // SDL does not take these two triangles for a rectangle: it blends them one by one.
             const Vector2 points[] = {{400.f, 120.f}, {400.f, 260.f}, {90.f, 260.f}, {90.f, 120.f}};
             b.Polygon(points, half);
         }},
        {"invisible shape", [](ShapeBuilder& b) { b.Circle({270.f, 480.f}, 200.f, Color::clear()); }},
    };
    // Each case builds into a fresh ShapeBuilder, so no shape is carried into the next.
    for (const Case& c : cases) {
        ShapeBuilder shapes;
        c.build(shapes);
        ExpectSdlPixels(c.name, shapes.vertices(), shapes.indices(), nullptr, c.clipped);
    }
}

// Images and text: a texture with see-through texels, stretched, sliced, tinted, turned.
TEST_F(RenderBlendTest, EveryTexturedMeshLeavesThePixelsOfSdlBlendingIt) {
    // Alpha is the low byte. Every fifth texel is wholly clear and the others take i * 7 mod 256,
    // so texel 38 has alpha 10.
    std::vector<std::uint32_t> pixels(24 * 16);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = i % 5 == 0 ? 0u : 0x30a0f000u + std::uint32_t(i % 24) * 0x05000300u + std::uint32_t(i * 7 % 256);
    std::vector<std::uint32_t> solid(16 * 16, 0x80c040ffu);
    // Every alpha (rows) under many colours (columns), for the blends of images at their own size.
    std::vector<std::uint32_t> every(256 * 256);
    for (std::uint32_t y = 0; y < 256; ++y)
        for (std::uint32_t x = 0; x < 256; ++x) every[y * 256 + x] = x << 24 | (255 - x) << 16 | (x * 3 & 255) << 8 | y;
    // The cases below keep raw pointers to these textures, so they must stay alive until the loop
    // at the end is done.
    const auto see = Texture::FromPixels(24, 16, pixels), opaque = Texture::FromPixels(16, 16, solid),
               all = Texture::FromPixels(256, 256, every);

    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        // An axis-aligned quad from `uv0` to `uv1`, corners tinted `top` and `bottom`.
        void Quad(Rect r, Color top, Color bottom, Vector2 uv0 = {0.f, 0.f}, Vector2 uv1 = {1.f, 1.f}) {
            // Indices count from the vertices already present, so a second quad uses 4, 5, 6 and
            // 4, 6, 7.
            const int base = int(vertices.size());
            // Corners run clockwise from the top left, which makes the first two the top edge and
            // the last two the bottom edge for the tint.
            vertices.push_back({{r.x, r.y}, top, uv0});
            vertices.push_back({{r.xMax(), r.y}, top, {uv1.x, uv0.y}});
            vertices.push_back({{r.xMax(), r.yMax()}, bottom, uv1});
            vertices.push_back({{r.x, r.yMax()}, bottom, {uv0.x, uv1.y}});
            for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
        }
    };
    const Color white = Color::white(), half{1.f, 0.9f, 0.6f, 0.5f};
    struct Case {
        const char* name;
        std::function<void(Mesh&)> build;
        bool clipped = false;
        const Texture* texture = nullptr;  // the see-through one when not set
    } cases[] = {
        {"stretched image", [&](Mesh& m) { m.Quad({40.5f, 60.25f, 300.f, 170.f}, white, white); }},
        {"image at its own size", [&](Mesh& m) { m.Quad({100.f, 500.f, 24.f, 16.f}, white, white); }},
        {"faded image", [&](Mesh& m) { m.Quad({60.f, 200.f, 420.f, 260.f}, half, half); }},
        {"image with a gradient tint", [&](Mesh& m) {
             // Both colour and alpha change from top to bottom, so no single tint can stand for
             // the whole quad.
             m.Quad({20.f, 300.f, 500.f, 300.f}, {1.f, 1.f, 1.f, 0.9f}, {0.4f, 0.6f, 1.f, 0.2f});
         }},
        {"sliced image", [&](Mesh& m) {
             // Corners are 12 pixels square and show a quarter of the texture each way, 6 by 4
             // texels, while the middle parts stretch. Neighbouring quads share their edges, where
             // a gap or a pixel blended twice would show.
             const float xs[] = {50.f, 62.f, 430.f, 442.f}, ys[] = {400.f, 412.f, 560.f, 572.f};
             const float us[] = {0.f, 0.25f, 0.75f, 1.f};
             for (int y = 0; y < 3; ++y)
                 for (int x = 0; x < 3; ++x)
                     m.Quad({xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]}, white, white, {us[x], us[y]},
                            {us[x + 1], us[y + 1]});
         }},
        {"overlapping images", [&](Mesh& m) {
             // Each image is 140 by 90 and lies 37 right of and 21 below the one before, so
             // several overlap and the later ones must blend over the earlier.
             for (int i = 0; i < 5; ++i) m.Quad({80.f + 37.f * float(i), 620.f + 21.f * float(i), 140.f, 90.f}, half, white);
         }},
        {"turned image", [&](Mesh& m) {
             // Turned by about 25 degrees, with 0.9 and 0.43 standing in for cosine and sine. The
             // first corner, (-150, -60), lands at (160.8, 361.5). The edges no longer follow the
             // pixel rows, so this cannot be drawn as a stretched rectangle.
             const Vector2 c{270.f, 480.f};
             const Vector2 corners[] = {{-150.f, -60.f}, {150.f, -60.f}, {150.f, 60.f}, {-150.f, 60.f}};
             const Vector2 uvs[] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
             for (int i = 0; i < 4; ++i) {
                 const Vector2 p = corners[i];
                 m.vertices.push_back({{c.x + p.x * 0.9f - p.y * 0.43f, c.y + p.x * 0.43f + p.y * 0.9f}, half, uvs[i]});
             }
             m.indices = {0, 1, 2, 0, 2, 3};
         }},
        {"clipped images", [&](Mesh& m) {
             // Across, the clip cuts the left side of the first image and the last 10 pixels of
             // the third; all three lose their top 30 rows.
             for (int i = 0; i < 3; ++i) m.Quad({150.f + 60.f * float(i), 300.f, 120.f, 150.f}, white, half);
         }, true},
        {"tiny images", [&](Mesh& m) {
             // Sizes run from 1 by 1.5 to 2.8 by 2.3 pixels, so a 24 by 16 texture is squeezed
             // until most texels are skipped, and the choice of texel must still be SDL's.
             for (int i = 0; i < 60; ++i)
                 m.Quad({100.f + float(i % 10) * 3.7f, 800.f + float(i / 10) * 2.9f, 1.f + float(i % 4) * 0.6f,
                         1.5f + float(i % 3) * 0.4f}, half, white);
         }},
        {"see-through tint over an opaque image", [&](Mesh& m) { m.Quad({30.f, 90.f, 250.f, 330.f}, half, white); },
         false, opaque.get()},
        {"mirrored image", [&](Mesh& m) { m.Quad({40.5f, 60.25f, 300.f, 170.f}, white, white, {1.f, 0.f}, {0.f, 1.f}); }},
        {"upside-down faded image", [&](Mesh& m) { m.Quad({60.f, 200.f, 420.f, 260.f}, half, half, {0.f, 1.f}, {1.f, 0.f}); }},
        {"mirrored opaque image", [&](Mesh& m) { m.Quad({30.f, 90.f, 250.f, 330.f}, white, white, {1.f, 0.f}, {0.f, 1.f}); },
         false, opaque.get()},
        {"tinted opaque image", [&](Mesh& m) { m.Quad({30.f, 90.f, 250.f, 330.f}, {0.5f, 0.8f, 1.f, 1.f}, {0.5f, 0.8f, 1.f, 1.f}); },
         false, opaque.get()},
        {"images over the edges", [&](Mesh& m) {
             // One image hangs over each edge of the canvas in turn, then a faint one larger than
             // the canvas is cut on all sides at once. The visible part must keep the texels it
             // would have had uncut.
             m.Quad({-40.5f, 100.f, 120.f, 90.f}, white, white);
             m.Quad({480.f, 300.f, 120.f, 90.f}, half, half);
             m.Quad({200.f, -30.25f, 120.f, 90.f}, white, white);
             m.Quad({200.f, 900.f, 120.f, 90.f}, {0.5f, 1.f, 1.f, 1.f}, {0.5f, 1.f, 1.f, 1.f});
             m.Quad({-10.f, -10.f, 600.f, 1000.f}, {1.f, 1.f, 1.f, 0.3f}, {1.f, 1.f, 1.f, 0.3f});
         }},
        {"opaque images over the edges", [&](Mesh& m) {
             // The same edges with nothing see-through in texture or tint, so these draws could be
             // plain copies.
             m.Quad({-40.5f, 100.f, 120.f, 90.f}, white, white);
             m.Quad({480.f, 300.f, 120.f, 90.f}, {0.5f, 1.f, 1.f, 1.f}, {0.5f, 1.f, 1.f, 1.f});
             m.Quad({-10.f, -10.f, 600.f, 1000.f}, white, white);
         }, false, opaque.get()},
        // At their own size (labels, icons): blended straight into the screen's pixels.
        {"every texel at its own size", [&](Mesh& m) { m.Quad({100.f, 0.f, 256.f, 256.f}, white, white); },
         false, all.get()},
        {"every texel at its own size, faded", [&](Mesh& m) { m.Quad({100.f, 0.f, 256.f, 256.f}, half, half); },
         false, all.get()},
        {"every texel at its own size, tinted", [&](Mesh& m) {
             // The tint is fully opaque and changes only the colours, while transparency still
             // comes from the texels.
             m.Quad({100.f, 0.f, 256.f, 256.f}, {0.3f, 0.6f, 0.9f, 1.f}, {0.3f, 0.6f, 0.9f, 1.f});
         }, false, all.get()},
        {"every texel at its own size, tinted opaque image", [&](Mesh& m) {
             m.Quad({10.f, 20.f, 16.f, 16.f}, {0.3f, 0.6f, 0.9f, 1.f}, {0.3f, 0.6f, 0.9f, 1.f});
         }, false, opaque.get()},
        {"images at their own size at fractional pixels", [&](Mesh& m) {
             // The size matches the texture but the corners fall between pixels, so snapping to
             // whole pixels has to agree with SDL's.
             for (int i = 0; i < 6; ++i) m.Quad({20.3f + 41.7f * float(i), 700.6f + 3.1f * float(i), 24.f, 16.f}, i % 2 ? half : white, i % 2 ? half : white);
         }},
        {"images at their own size over the edges", [&](Mesh& m) {
             // These lose 5 columns on the left, 14 on the right and 6 rows at the bottom: a copy
             // that started from texel 0 would show the wrong part.
             m.Quad({-5.f, 300.f, 24.f, 16.f}, white, white);
             m.Quad({530.f, 320.f, 24.f, 16.f}, half, half);
             m.Quad({200.f, 950.f, 24.f, 16.f}, half, half);
         }},
        {"images at their own size, clipped", [&](Mesh& m) {
             m.Quad({200.f, 350.f, 24.f, 16.f}, white, white);  // inside the clip
             m.Quad({170.f, 360.f, 24.f, 16.f}, half, half);    // across its edge
             // The clip ends at y = 470, so the last 6 of its 16 rows are cut.
             m.Quad({300.f, 460.f, 24.f, 16.f}, white, white);
         }, true},
    };
    for (const Case& c : cases) {
        Mesh mesh;
        c.build(mesh);
        ExpectSdlPixels(c.name, mesh.vertices, mesh.indices, c.texture ? c.texture : see.get(), c.clipped);
    }
}

// A stretch is kept by texture, part and size: a later draw with another texture (one made where a
// freed one was), another size, part or tint must still leave SDL's pixels.
TEST_F(RenderBlendTest, KeptStretchesFollowTheirTextureSizePartAndTint) {
    // Textures from two seeds have the same size and differ only in their texels, so a stretch
    // reused by mistake shows up in the pixels.
    auto pattern = [](std::uint32_t seed) {
        std::vector<std::uint32_t> pixels(20 * 12);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = (std::uint32_t(i) * 2654435761u + seed) | 0x20u;  // never quite clear
        return Texture::FromPixels(20, 12, pixels);
    };
    // Returns only the four corners, in the order the shared index list below expects.
    auto quad = [](Rect r, Color tint, Vector2 uv0 = {0.f, 0.f}, Vector2 uv1 = {1.f, 1.f}) {
        return std::vector<Vertex>{{{r.x, r.y}, tint, uv0},
                                   {{r.xMax(), r.y}, tint, {uv1.x, uv0.y}},
                                   {{r.xMax(), r.yMax()}, tint, uv1},
                                   {{r.x, r.yMax()}, tint, {uv0.x, uv1.y}}};
    };
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    const Color white = Color::white(), faded{1.f, 1.f, 1.f, 0.6f}, tinted{0.4f, 0.9f, 0.5f, 0.8f};
    auto texture = pattern(1);
    // A scaled image moving, a pixel wider than its texture or two, a pixel taller or not.
    for (int i = 0; i < 4; ++i)
        ExpectSdlPixels("floating", quad({60.3f + float(i) * 0.4f, 80.7f - float(i) * 1.3f, 21.2f + float(i) * 0.3f,
                                          12.2f + float(i % 2)}, white), indices, texture.get(), false);
    // One rectangle is used again below, so that from one draw to the next only the tint, the part
    // or the texture differs.
    const Rect wider{60.3f, 80.7f, 21.4f, 13.3f};
    ExpectSdlPixels("faded", quad(wider, faded), indices, texture.get(), false);
    ExpectSdlPixels("tinted", quad(wider, tinted), indices, texture.get(), false);
    // The same texture at about twice the width and height must not be served by the smaller
    // stretch.
    ExpectSdlPixels("larger", quad({60.3f, 80.7f, 41.f, 25.f}, white), indices, texture.get(), false);
    // The part is 10 by 6 of the 20 by 12 texels, drawn into the same rectangle as the whole
    // texture was.
    ExpectSdlPixels("a part", quad(wider, white, {0.25f, 0.f}, {0.75f, 0.5f}), indices, texture.get(), false);
    // Freed before the second one is made, so the allocator may hand out the same address again. A
    // stretch recognised by address alone would then show the old texture.
    texture.reset();
    const auto other = pattern(7);  // likely where the first one was
    ExpectSdlPixels("another texture", quad(wider, white), indices, other.get(), false);
}

// Translucent fills of the screen are blended straight into its pixels: exactly as SDL's own fill.
TEST_F(RenderBlendTest, TranslucentFillsLeaveThePixelsOfSdlFillingThem) {
    struct Case {
        const char* name;
        Rect rect;
        Color color;
        bool clipped = false;
        bool everyAlpha = false;  // drawn with each alpha from 1 to 254 in turn
    } cases[] = {
        {"dim over the whole screen", {0.f, 0.f, 540.f, 960.f}, {0.f, 0.f, 0.f, 0.6f}},
        {"fractional corner and size", {33.7f, 101.2f, 250.55f, 77.9f}, {0.9f, 0.4f, 0.1f, 0.35f}},
        {"less than a pixel", {300.4f, 500.6f, 0.3f, 0.2f}, {1.f, 1.f, 1.f, 0.5f}},
        {"over the edges", {-20.5f, 900.3f, 700.f, 100.f}, {0.2f, 0.3f, 1.f, 0.8f}},
        {"almost transparent", {10.f, 10.f, 500.f, 900.f}, {1.f, 1.f, 0.f, 1.f / 255.f}},
        {"almost opaque", {10.f, 10.f, 500.f, 900.f}, {0.f, 1.f, 1.f, 254.f / 255.f}},
        {"every alpha over every value", {0.f, 0.f, 540.f, 256.f}, {0.3f, 0.7f, 0.9f, 0.f}, false, true},
        {"an odd width past whole groups of pixels", {3.f, 5.f, 7.f, 300.f}, {0.6f, 0.2f, 1.f, 0.4f}},
        {"clipped", {100.2f, 250.7f, 300.f, 300.f}, {0.5f, 0.f, 0.5f, 0.5f}, true},
    };
    // The clip has fractional corners too, so its rounding is compared along with the fill's.
    const Rect clip{180.4f, 330.6f, 200.f, 140.f};
    for (Uint32 format : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_RGB888)}) {
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, format);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
        Graphics::SetTarget(renderer, 540, 960);
        Graphics::SetTargetFormat(format);
        for (const Case& c : cases) {
            // Draws one case from scratch by either route. `direct` selects writing into the
            // canvas pixels.
            auto draw = [&](bool direct, Color color) {
                // Without a surface Graphics has to fill through SDL, which makes the reference.
                // It is set before the ground, so the ground's own translucent stripes take the
                // same route and are compared as well.
                Graphics::SetScreenSurface(direct ? canvas : nullptr, nullptr);
                Ground();
                EveryValue(renderer, canvas);
                if (c.clipped) Graphics::PushClipRect(clip);
                Graphics::FillRect(c.rect, color);
                if (c.clipped) Graphics::PopClipRect();
                return Frame();
            };
            // An ordinary case runs once and ignores the counter. The everyAlpha case runs 254
            // times; 0 and 255 are left out because they are not translucent.
            for (int alpha = c.everyAlpha ? 1 : 0; alpha < (c.everyAlpha ? 255 : 1); ++alpha) {
                // The alpha of 0 in that case's colour is replaced here, with a fraction that
                // corresponds to the 8-bit step.
                const Color color = c.everyAlpha ? c.color.WithAlpha(float(alpha) / 255.f) : c.color;
                const auto reference = draw(false, color);
                EXPECT_EQ(Differences(draw(true, color), reference), 0)
                    << c.name << (c.everyAlpha ? " at alpha " + std::to_string(alpha) : std::string()) << " on "
                    << SDL_GetPixelFormatName(format);
            }
        }
        // As above, Graphics goes back to the window before the canvas renderer is destroyed, and
        // the surface it draws into is freed last.
        Graphics::SetTarget(window->sdlRenderer(), window->pixelWidth(), window->pixelHeight());
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(canvas);
    }
}

// A sprite drawn as the backdrop (first in the draw order) comes from the cached picture, which is
// painted again when the sprite changes, and the frame is the frame drawn without the cache.
TEST_F(RenderBlendTest, TheBackdropIsDrawnOnceAndAgainWhenItChanges) {
    auto* cameraGo = GameObject::Create("Camera");
    cameraGo->AddComponent<Camera>()->SetOrthographicSize(4.8f);
    std::vector<std::uint32_t> opaque(64 * 64), see(32 * 32);
    // The low byte, alpha, stays at ff, since the step added per column ends in 00.
    for (std::size_t i = 0; i < opaque.size(); ++i) opaque[i] = 0x204060ffu + std::uint32_t(i % 64) * 0x03020100u;
    // Every third texel is clear and the rest have alpha 0x60, so the second sprite must be
    // blended over the first inside the cached picture.
    for (std::size_t i = 0; i < see.size(); ++i) see[i] = i % 3 ? 0xffffff60u : 0x00000000u;
    SpriteRenderer* sprites[2];
    std::shared_ptr<const Texture> textures[2] = {Texture::FromPixels(64, 64, opaque), Texture::FromPixels(32, 32, see)};
    for (int i = 0; i < 2; ++i) {
        sprites[i] = GameObject::Create("Backdrop")->AddComponent<SpriteRenderer>();
        sprites[i]->SetTexture(textures[i]);
        // The second sprite is wider but shorter than the first, so the two backdrops do not share
        // their edges.
        sprites[i]->SetSize({5.4f + float(i), 9.6f - float(i)});
        // Orders 0 and 1 put the backdrops ahead of the shape at 5, and only sprites first in the
        // draw order can come from the cached picture.
        sprites[i]->SetSortingOrder(i);
    }
    auto* shape = GameObject::Create("Shape")->AddComponent<ShapeRenderer>();
    shape->SetCircle(1.f);
    // The shape is translucent, so any error in the backdrop beneath it shows through.
    shape->SetColor({1.f, 0.2f, 0.2f, 0.7f});
    shape->SetSortingOrder(5);

    // Renders one frame with the cache on or off for both sprites. The counters are cleared first,
    // so the stats read afterwards belong to this frame alone.
    auto draw = [&](bool backdrop) {
        for (SpriteRenderer* s : sprites) s->SetBackdrop(backdrop);
        Graphics::ResetStats();
        RenderPipeline::DrawFrame();
        return Frame();
    };
    const auto plain = draw(false);
    // Two sprites and the shape.
    EXPECT_EQ(Graphics::stats().drawCalls, 3);
    // The first cached frame paints the picture and the next one reuses it. Both are compared,
    // since either step could go wrong alone.
    EXPECT_EQ(Differences(draw(true), plain), 0);
    EXPECT_EQ(Differences(draw(true), plain), 0);
    // Only the shape is left to draw; putting the cached picture on the screen is not counted as a
    // draw call.
    EXPECT_EQ(Graphics::stats().drawCalls, 1) << "the backdrop sprites were drawn again";

    // The picture painted above still has the old tint, so the next cached frame must notice the
    // change and paint it again.
    sprites[1]->SetColor({1.f, 1.f, 1.f, 0.4f});
    const auto changedPlain = draw(false);
    // Makes sure the new tint is visible at all; otherwise the next check would pass even with a
    // stale picture.
    EXPECT_GT(Differences(changedPlain, plain), 0);
    EXPECT_EQ(Differences(draw(true), changedPlain), 0);

    // No sprite changes here, but the camera moves what the backdrop looks like on screen, so the
    // cached picture has to follow the view as well.
    cameraGo->transform()->SetPosition({0.5f, 0.f, 0.f});
    const auto movedPlain = draw(false);
    EXPECT_EQ(Differences(draw(true), movedPlain), 0);
}

}  // namespace

#include "engine/render/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/DirectBlend.h"
#include "engine/render/DirectTriangles.h"
#include "engine/render/RectanglePairs.h"
#include "engine/render/Texture.h"
#include "engine/render/TranslucentImages.h"
#include "engine/render/TranslucentShapes.h"

namespace Engine {
namespace {

// Trivially destructible, so textures freed during static destruction can still ask for them.
constinit std::uint64_t s_generation = 1;

struct State {
    SDL_Renderer* renderer = nullptr;
    int width = 0;
    int height = 0;
    std::uint32_t format = SDL_PIXELFORMAT_ARGB8888;
    std::uint64_t resets = 0;
    Graphics::Stats stats;
    std::vector<Rect> clips;          // each entry is already intersected with the one below
    std::vector<SDL_Vertex> scratch;  // converted vertices, reused every draw
    // One set for the screen and one for off-screen pictures (the backdrop): SDL works out again
    // (and allocates) how to copy a picture each time the picture it copies onto changes.
    std::array<TranslucentShapes, 2> translucent;
    std::array<TranslucentImages, 2> images;
    bool softwareBlend = false;  // a software renderer that can draw off-screen
    SDL_Surface* canvas = nullptr;
    SDL_Window* window = nullptr;
};

State& S() {
    static State s;
    return s;
}

// 0 while drawing on the screen, 1 while drawing into an off-screen picture.
std::size_t OutputIndex() { return SDL_GetRenderTarget(S().renderer) ? 1 : 0; }

// std::lround(Clamp01(v) * 255) without the library call, which every vertex of every draw paid:
// the same byte for every float in [0, 1] (x - int(x) is exact there), 0 for NaN as lround gives.
Uint8 Channel(float v) {
    const float x = Mathf::Clamp01(v) * 255.f;
    if (!(x >= 0.f)) return 0;
    const int whole = int(x);
    return Uint8(whole + (x - float(whole) >= 0.5f));
}
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// An empty clip draws nothing; SDL would treat a zero-size clip rect as "no clip" on some backends.
bool ClippedAway() {
    const auto& clips = S().clips;
    return !clips.empty() && (clips.back().width <= 0.f || clips.back().height <= 0.f);
}

// The renderer's clip for the top of the stack.
SDL_Rect ClipPixels(const Rect& r) {
    int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    int x1 = int(std::lround(r.xMax())), y1 = int(std::lround(r.yMax()));
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

void ApplyClip() {
    auto& s = S();
    if (!s.renderer) return;
    if (s.clips.empty()) {
        SDL_RenderSetClipRect(s.renderer, nullptr);
        return;
    }
    const SDL_Rect rect = ClipPixels(s.clips.back());
    SDL_RenderSetClipRect(s.renderer, &rect);
}

// The pixels of the screen while it is the output, or nullptr (drawing off-screen, or no surface
// of the target's size known).
SDL_Surface* ScreenSurface() {
    auto& s = S();
    if (!s.softwareBlend || (!s.canvas && !s.window) || SDL_GetRenderTarget(s.renderer)) return nullptr;
    SDL_Surface* surface = s.canvas ? s.canvas : SDL_GetWindowSurface(s.window);
    return surface && surface->w == s.width && surface->h == s.height ? surface : nullptr;
}

// What SDL may draw on: the clip, within the screen.
SDL_Rect DrawablePixels() {
    auto& s = S();
    const SDL_Rect screen{0, 0, s.width, s.height};
    if (s.clips.empty()) return screen;
    const SDL_Rect clip = ClipPixels(s.clips.back());
    SDL_Rect drawable{0, 0, 0, 0};
    SDL_IntersectRect(&clip, &screen, &drawable);
    return drawable;
}

// Draws of opaque pixels go unblended for the one call; the renderer's and the texture's blend
// mode is back to blending when it ends (SDL takes the mode when the draw is queued).
class BlendScope {
public:
    BlendScope(SDL_Renderer* renderer, SDL_Texture* texture, bool opaque)
        : _renderer(renderer), _texture(texture), _opaque(opaque) {
        if (!_opaque) return;
        if (_texture) SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
        else SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    }
    ~BlendScope() {
        if (!_opaque) return;
        if (_texture) SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
        else SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    BlendScope(const BlendScope&) = delete;
    BlendScope& operator=(const BlendScope&) = delete;

private:
    SDL_Renderer* _renderer;
    SDL_Texture* _texture;
    bool _opaque;
};

}  // namespace

void Graphics::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture) {
    auto& s = S();
    if (!s.renderer || vertices.empty() || ClippedAway()) return;
    SDL_Texture* handle = texture ? texture->handle(s.renderer) : nullptr;
    if (texture && !handle) return;
    s.scratch.resize(vertices.size());
    bool visible = false, opaque = !texture || texture->opaque();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        s.scratch[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
        visible = visible || s.scratch[i].color.a != 0;
        opaque = opaque && s.scratch[i].color.a == 0xff;
    }
    // Fully transparent triangles (an invisible touch surface, a faded grid) change no pixel.
    if (!visible) return;
    // Untextured triangles on the screen are written straight into its pixels. Elsewhere opaque
    // triangles come out the same unblended, and SDL's software renderer then writes them in place
    // instead of through a scratch surface allocated per triangle.
    SDL_Surface* screen = !handle && s.softwareBlend ? ScreenSurface() : nullptr;
    if (screen && DirectTriangles::Draw(s.renderer, screen, s.scratch, indices, DrawablePixels(), opaque)) {
        // Written: SDL has nothing left to do.
    } else if (!opaque && !handle && s.softwareBlend) {
        s.translucent[OutputIndex()].Draw(s.renderer, s.scratch, indices, clipRect(), s.width, s.height,
                                          screen, DrawablePixels());
    } else if (!handle && s.softwareBlend && !indices.empty()) {
        // In calls that each end with a rectangle SDL fills: it blends the rest of a call after one.
        BlendScope blend(s.renderer, nullptr, true);
        for (std::size_t first = 0, count = indices.size() / 3; first < count;) {
            const std::size_t end = RectanglePairs::EndOfNext(s.scratch, indices, first);
            if (SDL_RenderGeometry(s.renderer, nullptr, s.scratch.data(), int(s.scratch.size()),
                                   indices.data() + 3 * first, int(3 * (end - first))) != 0)
                return;
            first = end;
        }
    } else if (handle && s.softwareBlend && !indices.empty()) {
        BlendScope blend(s.renderer, handle, opaque);
        s.images[OutputIndex()].Draw(s.renderer, *texture, s.scratch, indices, opaque && s.format == SDL_PIXELFORMAT_ARGB8888,
                      clipRect(), s.width, s.height, ScreenSurface(), DrawablePixels());
    } else {
        BlendScope blend(s.renderer, handle, opaque);
        if (SDL_RenderGeometry(s.renderer, handle, s.scratch.data(), int(s.scratch.size()),
                               indices.empty() ? nullptr : indices.data(), int(indices.size())) != 0)
            return;
    }
    s.stats.drawCalls += 1;
    s.stats.triangles += int((indices.empty() ? vertices.size() : indices.size()) / 3);
}

void Graphics::DrawTexture(const Texture& texture, Rect dst, Color tint, float rotationDeg, Vector2 pivot,
                           bool flipX, bool flipY, const Rect* src) {
    auto& s = S();
    if (!s.renderer || ClippedAway()) return;
    SDL_Texture* handle = texture.handle(s.renderer);
    if (!handle) return;
    SDL_Color c = ToSdl(tint);
    if (c.a == 0) return;
    SDL_SetTextureColorMod(handle, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(handle, c.a);
    SDL_FRect d{dst.x, dst.y, dst.width, dst.height};
    SDL_FPoint center{pivot.x * dst.width, pivot.y * dst.height};
    SDL_Rect srcRect;
    if (src) srcRect = {int(src->x), int(src->y), int(src->width), int(src->height)};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    BlendScope blend(s.renderer, handle, texture.opaque() && c.a == 0xff);
    // The plain copy is the common case (text, UI images) and, in software, far cheaper than the
    // rotating path, which builds scratch surfaces per call.
    int rc = rotationDeg == 0.f && flip == 0
                 ? SDL_RenderCopyF(s.renderer, handle, src ? &srcRect : nullptr, &d)
                 : SDL_RenderCopyExF(s.renderer, handle, src ? &srcRect : nullptr, &d, rotationDeg, &center,
                                     SDL_RendererFlip(flip));
    if (rc != 0) return;
    s.stats.drawCalls += 1;
    s.stats.triangles += 2;
}

void Graphics::FillRect(Rect rect, Color color) {
    auto& s = S();
    if (!s.renderer || ClippedAway() || rect.width <= 0.f || rect.height <= 0.f) return;
    SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_Surface* screen = c.a != 0xff ? ScreenSurface() : nullptr;
    const auto covered = screen ? DirectBlend::Covered(r, DrawablePixels()) : std::nullopt;
    if (covered && DirectBlend::Fill(s.renderer, screen, *covered, c)) {
        s.stats.drawCalls += 1;
        s.stats.triangles += 2;
        return;
    }
    SDL_SetRenderDrawColor(s.renderer, c.r, c.g, c.b, c.a);
    BlendScope blend(s.renderer, nullptr, c.a == 0xff);
    if (SDL_RenderFillRectF(s.renderer, &r) != 0) return;
    s.stats.drawCalls += 1;
    s.stats.triangles += 2;
}

void Graphics::Clear(Color color) {
    auto& s = S();
    if (!s.renderer) return;
    SDL_Color c = ToSdl(color);
    SDL_RenderSetClipRect(s.renderer, nullptr);
    SDL_SetRenderDrawColor(s.renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(s.renderer);
    ApplyClip();
}

void Graphics::PushClipRect(Rect rect) {
    auto& s = S();
    Rect top = s.clips.empty() ? Rect{0.f, 0.f, float(s.width), float(s.height)} : s.clips.back();
    s.clips.push_back(Intersect(top, rect));
    ApplyClip();
}

void Graphics::PopClipRect() {
    auto& s = S();
    if (s.clips.empty()) return;
    s.clips.pop_back();
    ApplyClip();
}

Rect Graphics::clipRect() {
    auto& s = S();
    return s.clips.empty() ? Rect{0.f, 0.f, float(s.width), float(s.height)} : s.clips.back();
}

int Graphics::width() { return S().width; }
int Graphics::height() { return S().height; }
const Graphics::Stats& Graphics::stats() { return S().stats; }
void Graphics::ResetStats() { S().stats = {}; }
SDL_Renderer* Graphics::renderer() { return S().renderer; }
std::uint64_t Graphics::targetGeneration() { return s_generation; }
std::uint32_t Graphics::targetFormat() { return S().format; }
void Graphics::SetTargetFormat(std::uint32_t format) {
    S().format = format != SDL_PIXELFORMAT_UNKNOWN ? format : std::uint32_t(SDL_PIXELFORMAT_ARGB8888);
}
std::uint64_t Graphics::targetResets() { return S().resets; }
void Graphics::NotifyTargetsReset() { S().resets += 1; }
void Graphics::RestoreClip() { ApplyClip(); }

void Graphics::SetTarget(SDL_Renderer* renderer, int width, int height) {
    auto& s = S();
    if (renderer != s.renderer) s_generation += 1;
    s.renderer = renderer;
    s.clips.clear();
    s.canvas = nullptr;
    s.window = nullptr;
    SetTargetSize(width, height);
    SDL_RendererInfo info;
    s.softwareBlend = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                      (info.flags & SDL_RENDERER_SOFTWARE) != 0 && SDL_RenderTargetSupported(renderer);
    if (renderer) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        ApplyClip();
    }
}

void Graphics::SetScreenSurface(SDL_Surface* canvas, SDL_Window* window) {
    S().canvas = canvas;
    S().window = canvas ? nullptr : window;
}

void Graphics::SetTargetSize(int width, int height) {
    S().width = std::max(0, width);
    S().height = std::max(0, height);
}

}  // namespace Engine

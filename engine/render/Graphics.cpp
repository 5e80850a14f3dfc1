#include "engine/render/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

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
    RenderTexture blendPicture{true};  // where translucent shapes are written before they are blended
    bool softwareBlend = false;       // a software renderer that can draw off-screen
};

State& S() {
    static State s;
    return s;
}

Uint8 Channel(float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255.f)); }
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

void ApplyClip() {
    auto& s = S();
    if (!s.renderer) return;
    if (s.clips.empty()) {
        SDL_RenderSetClipRect(s.renderer, nullptr);
        return;
    }
    const Rect& r = s.clips.back();
    int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    int x1 = int(std::lround(r.xMax())), y1 = int(std::lround(r.yMax()));
    SDL_Rect rect{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    SDL_RenderSetClipRect(s.renderer, &rect);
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

// The corners of triangle `t`.
std::array<int, 3> Corners(std::span<const int> indices, std::size_t t) {
    if (indices.empty()) return {int(3 * t), int(3 * t + 1), int(3 * t + 2)};
    return {indices[3 * t], indices[3 * t + 1], indices[3 * t + 2]};
}

bool SharesCorner(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    for (int i : a)
        for (int j : b)
            if (i == j) return true;
    return false;
}

// The winding of a triangle on the pixel grid SDL rasterises on (it drops the fractions): -1, 0
// for one that collapsed, or 1. A tiny shape whose corners snap together can fold a triangle over
// its neighbour, and the two then cover the same pixels.
int Winding(const State& s, const std::array<int, 3>& t) {
    auto at = [&](int i) {
        const SDL_FPoint p = s.scratch[std::size_t(i)].position;
        return std::array<long long, 2>{(long long)p.x, (long long)p.y};
    };
    const auto a = at(t[0]), b = at(t[1]), c = at(t[2]);
    const long long cross = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    return (cross > 0) - (cross < 0);
}

// Whether triangle `t` may be blended in one pass with the run before it: joined to the previous
// one and turning the same way, so the two never cover one pixel twice.
bool ContinuesShape(const State& s, std::span<const int> indices, std::size_t t, int winding) {
    return SharesCorner(Corners(indices, t - 1), Corners(indices, t)) && Winding(s, Corners(indices, t)) == winding;
}

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Two triangles of one colour making an axis-aligned rectangle: SDL's software renderer fills
// those as a rectangle itself, without a scratch surface and with its own rounding, which stays.
bool IsFilledRect(const State& s, std::span<const int> indices, std::size_t first, std::size_t end) {
    if (end - first != 2) return false;
    const SDL_Vertex& v0 = s.scratch[std::size_t(Corners(indices, first)[0])];
    float x0 = v0.position.x, x1 = x0, y0 = v0.position.y, y1 = y0;
    for (std::size_t t = first; t < end; ++t)
        for (int i : Corners(indices, t)) {
            const SDL_Vertex& v = s.scratch[std::size_t(i)];
            if (!SameColor(v.color, v0.color)) return false;
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
    for (std::size_t t = first; t < end; ++t)
        for (int i : Corners(indices, t)) {
            const SDL_FPoint p = s.scratch[std::size_t(i)].position;
            if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
        }
    return true;
}

void DrawDirect(State& s, std::span<const int> indices, std::size_t first, std::size_t end) {
    if (indices.empty())
        SDL_RenderGeometry(s.renderer, nullptr, s.scratch.data() + 3 * first, int(3 * (end - first)), nullptr, 0);
    else
        SDL_RenderGeometry(s.renderer, nullptr, s.scratch.data(), int(s.scratch.size()), indices.data() + 3 * first,
                           int(3 * (end - first)));
}

// Shapes written unblended into the off-screen picture, each in its own box, waiting to be blended
// onto the output. Boxes of one batch never overlap, so the order they are blended in is free.
class TranslucentBatch {
public:
    explicit TranslucentBatch(State& s) : _s(s) {}
    ~TranslucentBatch() { Flush(); }
    TranslucentBatch(const TranslucentBatch&) = delete;
    TranslucentBatch& operator=(const TranslucentBatch&) = delete;

    // False when the renderer cannot draw off-screen.
    bool Add(const SDL_Rect& box, std::span<const int> indices, std::size_t first, std::size_t end) {
        if (_count == _boxes.size() || Overlaps(box)) Flush();
        if (!_open) {
            if (!_s.blendPicture.Begin()) return false;
            _open = true;
            SDL_SetRenderDrawBlendMode(_s.renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(_s.renderer, 0, 0, 0, 0);
        }
        SDL_RenderFillRect(_s.renderer, &box);
        DrawDirect(_s, indices, first, end);
        _boxes[_count++] = box;
        return true;
    }

    void Flush() {
        if (!_open) return;
        SDL_SetRenderDrawBlendMode(_s.renderer, SDL_BLENDMODE_BLEND);
        _s.blendPicture.End();
        for (std::size_t i = 0; i < _count; ++i) _s.blendPicture.Blend(_boxes[i]);
        _open = false;
        _count = 0;
    }

private:
    bool Overlaps(const SDL_Rect& box) const {
        for (std::size_t i = 0; i < _count; ++i)
            if (SDL_HasIntersection(&box, &_boxes[i])) return true;
        return false;
    }

    State& _s;
    std::array<SDL_Rect, 64> _boxes{};
    std::size_t _count = 0;
    bool _open = false;
};

// SDL's software renderer blends each translucent untextured triangle through a scratch surface it
// allocates and frees. Here each shape of the mesh (a run of triangles joined by shared corners: a
// fan, a strip, whose triangles never cover one pixel twice) is written unblended into our own
// picture and blended from there in one copy: the same pixels, and nothing allocated.
void DrawTranslucentShapes(State& s, std::span<const int> indices) {
    const std::size_t triangles = (indices.empty() ? s.scratch.size() : indices.size()) / 3;
    const Rect clip = Graphics::clipRect();
    const int clipX0 = std::max(0, int(std::floor(clip.x))), clipY0 = std::max(0, int(std::floor(clip.y)));
    const int clipX1 = std::min(s.width, int(std::ceil(clip.xMax()))), clipY1 = std::min(s.height, int(std::ceil(clip.yMax())));
    TranslucentBatch batch(s);
    std::size_t first = 0;
    while (first < triangles) {
        const int winding = Winding(s, Corners(indices, first));
        std::size_t end = first + 1;
        while (winding != 0 && end < triangles && ContinuesShape(s, indices, end, winding)) ++end;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (std::size_t t = first; t < end; ++t)
            for (int i : Corners(indices, t)) {
                const SDL_FPoint p = s.scratch[std::size_t(i)].position;
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
        SDL_Rect box;
        box.x = std::max(clipX0, int(std::floor(x0)));
        box.y = std::max(clipY0, int(std::floor(y0)));
        box.w = std::min(clipX1, int(std::ceil(x1)) + 1) - box.x;
        box.h = std::min(clipY1, int(std::ceil(y1)) + 1) - box.y;
        if (IsFilledRect(s, indices, first, end)) {
            batch.Flush();  // drawn in order with the shapes around it
            DrawDirect(s, indices, first, end);
        } else if (box.w > 0 && box.h > 0 && !batch.Add(box, indices, first, end)) {
            return;
        }
        first = end;
    }
}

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
    // Opaque triangles come out the same unblended, and SDL's software renderer then writes them
    // in place instead of through a scratch surface allocated per triangle.
    if (!opaque && !handle && s.softwareBlend) {
        DrawTranslucentShapes(s, indices);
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
    SDL_SetRenderDrawColor(s.renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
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
    SetTargetSize(width, height);
    SDL_RendererInfo info;
    s.softwareBlend = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
                      (info.flags & SDL_RENDERER_SOFTWARE) != 0 && SDL_RenderTargetSupported(renderer);
    if (renderer) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        ApplyClip();
    }
}

void Graphics::SetTargetSize(int width, int height) {
    S().width = std::max(0, width);
    S().height = std::max(0, height);
}

}  // namespace Engine

/*
 * Walks a triangle list in order, picks out neighbouring pairs that form one-coloured upright
 * rectangles, and sends each by the first route that accepts it. Triangles between such quads
 * gather into runs that go to SDL as they are. Draw stores the renderer, handle, spans and target
 * size in members that the other methods read, so those work only during a Draw call. DrawStaged
 * and DrawOnScreen answer false when another route should take the quad.
 */
#include "engine/render/TranslucentImages.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/DirectImageBlend.h"
#include "engine/render/RectanglePairs.h"
#include "engine/render/Texture.h"

namespace Engine {

// Works in two passes: the first finds the bounding box and compares colours, the second requires
// each of the six corners to lie exactly on the box's edges. The float comparisons are exact, so a
// slightly rotated quad fails, and a box without width or height is refused.
bool TranslucentImages::IsQuad(std::size_t first) const {
    // With 9 indices and first = 2, the pair would need 12, so the last lone triangle is no quad.
    if (3 * (first + 2) > _indices.size()) return false;
    const SDL_Vertex& v0 = _vertices[std::size_t(_indices[3 * first])];
    float x0 = v0.position.x, x1 = x0, y0 = v0.position.y, y1 = y0;
    auto each = [&](auto f) {
        for (std::size_t i = 3 * first; i < 3 * (first + 2); ++i) f(_vertices[std::size_t(_indices[i])]);
    };
    bool uniform = true;
    each([&](const SDL_Vertex& v) {
        uniform = uniform && v.color.r == v0.color.r && v.color.g == v0.color.g && v.color.b == v0.color.b &&
                  v.color.a == v0.color.a;
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    });
    bool corners = uniform && x0 < x1 && y0 < y1;
    each([&](const SDL_Vertex& v) {
        corners = corners && (v.position.x == x0 || v.position.x == x1) && (v.position.y == y0 || v.position.y == y1);
    });
    return corners;
}

// The whole vertex span is passed because the indices count from its start; only the index range
// is narrowed. An empty run makes no call.
void TranslucentImages::DrawDirect(std::size_t first, std::size_t end) const {
    if (end > first)
        SDL_RenderGeometry(_renderer, _handle, _vertices.data(), int(_vertices.size()), _indices.data() + 3 * first,
                           int(3 * (end - first)));
}

void TranslucentImages::DrawQuad(SDL_Texture* stretch, RenderTexture& picture, std::size_t first, SDL_Rect clip) {
    std::array<SDL_Vertex, 6> corners;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = _vertices[std::size_t(_indices[3 * first + i])];
        // White corners keep the texels unchanged in the picture; the quad's own colour is applied
        // once, in the blend at the end.
        corners[i].color = {0xff, 0xff, 0xff, 0xff};
        x0 = std::min(x0, corners[i].position.x), x1 = std::max(x1, corners[i].position.x);
        y0 = std::min(y0, corners[i].position.y), y1 = std::max(y1, corners[i].position.y);
    }
    SDL_Rect box;
    box.x = std::max(clip.x, int(std::floor(x0)));
    box.y = std::max(clip.y, int(std::floor(y0)));
    // The box is rounded outwards with a spare pixel at the right and bottom: corners from 10.2 to
    // 20.5 give x = 10 and w = 22 - 10 = 12, before the clip cuts it.
    box.w = std::min(clip.x + clip.w, int(std::ceil(x1)) + 1) - box.x;
    box.h = std::min(clip.y + clip.h, int(std::ceil(y1)) + 1) - box.y;
    if (box.w <= 0 || box.h <= 0) return;
    // Without a stretching copy or a picture the quad still gets drawn, by SDL's own way.
    if (!stretch || !picture.Begin()) {
        DrawDirect(first, first + 2);
        return;
    }
    // With blending off the fill really writes transparent black; blended, alpha 0 would leave the
    // pixels of an earlier quad in the box.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(_renderer, &box);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(stretch, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(_renderer, stretch, corners.data(), int(corners.size()), nullptr, 0);
    // The texture may be the shared handle, which DrawDirect relies on to blend, so the mode is
    // put back.
    SDL_SetTextureBlendMode(stretch, SDL_BLENDMODE_BLEND);
    picture.End();
    // The tint is packed as 0xRRGGBBAA: red 255, green 128, blue 0 and alpha 64 become 0xff800040.
    const SDL_Color c = _vertices[std::size_t(_indices[3 * first])].color;
    picture.Blend(box, std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a);
}

void TranslucentImages::DrawOpaqueQuad(const Texture& texture, std::size_t first) {
    SDL_Texture* stretch = texture.stretchHandle(_renderer);
    if (!stretch) {
        DrawDirect(first, first + 2);
        return;
    }
    SDL_SetTextureBlendMode(stretch, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(_renderer, stretch, _vertices.data(), int(_vertices.size()), _indices.data() + 3 * first, 6);
}

std::optional<TranslucentImages::QuadCopy> TranslucentImages::CopyOf(const Texture& texture, std::size_t first) const {
    const auto rect = RectanglePairs::Pair(_vertices, _indices, first);
    if (!rect) return std::nullopt;
    // The copy as SDL works it out from the rectangle's corners.
    const SDL_Vertex& a = _vertices[std::size_t(rect->topLeft)];
    const SDL_Vertex& b = _vertices[std::size_t(rect->bottomRight)];
    const int tw = texture.width(), th = texture.height();
    StretchStage::Copy copy;
    SDL_Rect& src = copy.src;
    src.x = int(a.tex_coord.x * float(tw));
    src.y = int(a.tex_coord.y * float(th));
    // The width is measured from the already truncated x: coordinates 0.26 to 0.75 on 10 texels
    // give x = 2 and w = int(7.5 - 2) = 5, where the plain difference of 4.9 would give 4.
    src.w = int(b.tex_coord.x * float(tw) - float(src.x));
    src.h = int(b.tex_coord.y * float(th) - float(src.y));
    if (src.w == 0 || src.h == 0) return std::nullopt;  // SDL fills those
    // A negative size means mirroring. Coordinates from 1 to 0 on 32 texels give x = 32 and w =
    // -32, which become flipX, w = 32 and x = 0.
    if (src.w < 0) {
        copy.flipX = true;
        src.w = -src.w;
        src.x -= src.w;
    }
    if (src.h < 0) {
        copy.flipY = true;
        src.h = -src.h;
        src.y -= src.h;
    }
    const SDL_Rect bounds{0, 0, tw, th};
    // Cuts the source to the texture, as StretchStage::Copy requires; a source wholly outside it
    // gives no copy.
    if (!SDL_IntersectRect(&src, &bounds, &src)) return std::nullopt;
    const SDL_FRect d{a.position.x, a.position.y, b.position.x - a.position.x, b.position.y - a.position.y};
    // Position and size are truncated separately: corners at 10.6 and 20.4 give x = 10 and w =
    // int(9.8) = 9. The unrounded rectangle is returned too, for the overlap test in DrawStaged.
    copy.dst = {int(d.x), int(d.y), int(d.w), int(d.h)};
    copy.tint = a.color;
    return QuadCopy{copy, d};
}

bool TranslucentImages::DrawOnScreen(const Texture& texture, std::size_t first, SDL_Surface* screen,
                                     const SDL_Rect& drawable) {
    if (!screen) return false;
    const auto quad = CopyOf(texture, first);
    const StretchStage::Copy* copy = quad ? &quad->copy : nullptr;
    if (!copy || copy->flipX || copy->flipY) return false;
    // SDL clips the picture's copy to the clip and the screen, and a clipped stretch samples the
    // texture its own way: the whole quad inside both is copied or stretched as it is.
    SDL_Rect inside{0, 0, 0, 0};
    if (!SDL_IntersectRect(&copy->dst, &drawable, &inside) || !SDL_RectEquals(&inside, &copy->dst)) return false;
    const SDL_Surface* source = texture.surface();
    SDL_Point from{copy->src.x, copy->src.y};
    if (copy->src.w != copy->dst.w || copy->src.h != copy->dst.h) {
        // Stretched smoothly from the texture (untinted) or its ARGB copy, as DrawQuad does.
        const SDL_Color c = copy->tint;
        const bool plain = c.r == 0xff && c.g == 0xff && c.b == 0xff && c.a == 0xff;
        SDL_Texture* stretch = plain ? _handle : texture.stretchHandle(_renderer);
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        // The cache holds only smooth stretches, so a texture with another scale mode must take a
        // different route.
        if (!stretch || SDL_GetTextureScaleMode(stretch, &mode) != 0 || mode != SDL_ScaleModeLinear) return false;
        source = _stretches.Get(texture, copy->src, copy->dst.w, copy->dst.h);
        // A size asked for the first time has no kept stretch yet, and Draw then falls back to
        // DrawQuad.
        if (!source) return false;
        // A kept stretch starts at its surface's corner, no longer at the source's place in the
        // texture.
        from = {0, 0};
    }
    return DirectImageBlend::Blend(_renderer, screen, source, from, {copy->dst.x, copy->dst.y},
                                   {copy->dst.w, copy->dst.h}, copy->tint);
}

bool TranslucentImages::DrawStaged(const Texture& texture, std::size_t first) {
    auto quad = CopyOf(texture, first);
    if (!quad) return false;
    StretchStage::Copy& copy = quad->copy;
    const SDL_Rect& src = copy.src;
    const SDL_FRect& d = quad->corners;
    const bool mirrored = copy.flipX || copy.flipY;
    const bool stretched = src.w != copy.dst.w || src.h != copy.dst.h;
    const bool inside = copy.dst.x >= 0 && copy.dst.y >= 0 && copy.dst.x + copy.dst.w <= _width &&
                        copy.dst.y + copy.dst.h <= _height;
    // SDL copies the others in place, or stretches them in place as the other paths here expect.
    if (!mirrored && (!stretched || inside)) return false;
    const SDL_FRect output{0.f, 0.f, float(_width), float(_height)};
    // True with nothing drawn tells Draw the quad is finished, so no other route is tried.
    if (!mirrored && !SDL_HasIntersectionF(&d, &output)) return true;  // SDL skips it
    // The stage copies with the handle's current mode, so the quad blends as a direct draw of the
    // texture would.
    SDL_GetTextureBlendMode(_handle, &copy.blend);
    return _stage.Draw(_renderer, texture, _handle, copy);
}

void TranslucentImages::Draw(SDL_Renderer* renderer, const Texture& texture, std::span<const SDL_Vertex> vertices,
                             std::span<const int> indices, bool opaqueOnArgb, Rect clip, int width, int height,
                             SDL_Surface* screen, const SDL_Rect& drawable) {
    _renderer = renderer;
    _handle = texture.handle(renderer);
    _vertices = vertices;
    _indices = indices;
    // The clip is rounded outwards and held to the target: 10.4 to 20.2 covers pixels 10 to 20, a
    // width of 11. A clip outside the target leaves no positive size, and the box test in DrawQuad
    // then draws nothing.
    const int clipX0 = std::max(0, int(std::floor(clip.x))), clipY0 = std::max(0, int(std::floor(clip.y)));
    const int clipX1 = std::min(width, int(std::ceil(clip.xMax()))), clipY1 = std::min(height, int(std::ceil(clip.yMax())));
    const SDL_Rect pixels{clipX0, clipY0, clipX1 - clipX0, clipY1 - clipY0};
    _width = width;
    _height = height;
    const std::size_t triangles = indices.size() / 3;
    std::size_t run = 0, t = 0;
    while (t < triangles) {
        // Stepping by one triangle lets a quad begin at any triangle, even after an odd number of
        // loose ones.
        if (!IsQuad(t)) {
            ++t;
            continue;
        }
        DrawDirect(run, t);  // in order with the quads around them
        const SDL_Color c = vertices[std::size_t(indices[3 * t])].color;
        const bool untinted = c.r == 0xff && c.g == 0xff && c.b == 0xff;
        // The stage is asked first because mirrored quads and stretched ones crossing the edge
        // must not reach the routes below unless it declines them.
        if (!DrawStaged(texture, t)) {
            const bool plain = untinted && c.a == 0xff;
            if (opaqueOnArgb && untinted) DrawOpaqueQuad(texture, t);
            else if (!DrawOnScreen(texture, t, screen, drawable))
                DrawQuad(plain ? _handle : texture.stretchHandle(renderer), plain ? _texels : _picture, t, pixels);
        }
        t += 2;
        run = t;
    }
    // Draws what follows the last quad, or the whole mesh when it holds none.
    DrawDirect(run, triangles);
    // The spans point into the caller's memory, which need not outlive this call.
    _vertices = {};
    _indices = {};
}

}  // namespace Engine

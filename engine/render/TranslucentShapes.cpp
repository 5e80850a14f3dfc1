/*
 * Cuts a mesh into runs of triangles and sends each run down one of two routes. Draw walks the
 * triangles in order: a rectangle pair is filled straight onto the output after a Flush, while
 * another shape goes through Add, which writes it unblended into the off-screen picture and
 * records its box. Flush then blends the recorded boxes onto the output and closes the pass. The
 * vertex and index spans are borrowed for the length of one Draw, so the helpers that read them
 * work only inside it.
 */
#include "engine/render/TranslucentShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DirectBlend.h"

namespace Engine {
namespace {

// Corners match by index, not by position. In a mesh without indices triangle 0 is {0, 1, 2} and
// triangle 1 is {3, 4, 5}, so they never join even where their points coincide.
bool SharesCorner(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    for (int i : a)
        for (int j : b)
            if (i == j) return true;
    return false;
}

}  // namespace

std::array<int, 3> TranslucentShapes::Corners(std::size_t t) const {
    if (_indices.empty()) return {int(3 * t), int(3 * t + 1), int(3 * t + 2)};
    return {_indices[3 * t], _indices[3 * t + 1], _indices[3 * t + 2]};
}

// Takes the sign of the cross product of two edges after truncating the corners. (0,0), (4,0),
// (0,4) gives 4 * 4 - 0 * 0 = 16, hence 1; three corners inside one pixel all truncate to the same
// point and give 0.
int TranslucentShapes::Winding(std::size_t t) const {
    auto at = [&](int i) {
        const SDL_FPoint p = _vertices[std::size_t(i)].position;
        return std::array<long long, 2>{(long long)p.x, (long long)p.y};
    };
    const auto corners = Corners(t);
    const auto a = at(corners[0]), b = at(corners[1]), c = at(corners[2]);
    const long long cross = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    return (cross > 0) - (cross < 0);
}

// Joined to the previous triangle and turning the same way: the two never cover one pixel twice.
bool TranslucentShapes::ContinuesShape(std::size_t t, int winding) const {
    // t must be at least 1, or t - 1 wraps around; Draw starts at first + 1.
    return SharesCorner(Corners(t - 1), Corners(t)) && Winding(t) == winding;
}

// Two triangles SDL takes for a rectangle and fills as one. A pair that only looks like one (its
// diagonal the other way, say) SDL blends triangle by triangle through scratch surfaces.
std::optional<RectanglePairs::Rectangle> TranslucentShapes::FilledRect(std::size_t first, std::size_t end) const {
    if (end - first != 2) return std::nullopt;
    if (!_indices.empty()) return RectanglePairs::Pair(_vertices, _indices, first);
    // Draw asks about first + 2 even at the last triangle, so the six vertices may not exist: with
    // 3 vertices and end = 2, 6 > 3 means no pair.
    if (3 * end > _vertices.size()) return std::nullopt;
    const int k = int(3 * first);
    const std::array<int, 6> indices{k, k + 1, k + 2, k + 3, k + 4, k + 5};
    return RectanglePairs::Pair(_vertices, indices, 0);
}

void TranslucentShapes::FillRect(const RectanglePairs::Rectangle& rect, std::size_t first, std::size_t end,
                                 SDL_Surface* screen, const SDL_Rect& drawable) const {
    const SDL_FPoint a = _vertices[std::size_t(rect.topLeft)].position, b = _vertices[std::size_t(rect.bottomRight)].position;
    const SDL_FRect pixels{a.x, a.y, b.x - a.x, b.y - a.y};
    const auto covered = screen ? DirectBlend::Covered(pixels, drawable) : std::nullopt;
    // A null screen, no covered area or a refused fill all fall back to SDL drawing the same
    // triangles.
    if (!covered || !DirectBlend::Fill(_renderer, screen, *covered, _vertices[std::size_t(rect.topLeft)].color))
        DrawDirect(first, end);
}

// Untextured geometry uses the renderer's current blend mode, so the same call overwrites inside
// an Add pass and blends when FillRect makes it after a Flush.
void TranslucentShapes::DrawDirect(std::size_t first, std::size_t end) const {
    if (_indices.empty())
        SDL_RenderGeometry(_renderer, nullptr, _vertices.data() + 3 * first, int(3 * (end - first)), nullptr, 0);
    else
        SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), int(_vertices.size()), _indices.data() + 3 * first,
                           int(3 * (end - first)));
}

bool TranslucentShapes::Overlaps(const SDL_Rect& box) const {
    for (std::size_t i = 0; i < _count; ++i)
        if (SDL_HasIntersection(&box, &_boxes[i])) return true;
    return false;
}

bool TranslucentShapes::Add(const SDL_Rect& box, std::size_t first, std::size_t end) {
    // Boxes of one pass never overlap, so the order they are blended in is free.
    if (_count == _boxes.size() || Overlaps(box)) Flush();
    if (!_open) {
        if (!_picture.Begin()) return false;
        _open = true;
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    }
    // Clears this box to transparent first, since the picture may still hold an earlier pass; the
    // other pending boxes do not overlap it and keep their pixels.
    SDL_RenderFillRect(_renderer, &box);
    DrawDirect(first, end);
    _boxes[_count++] = box;
    return true;
}

// Does nothing when no pass is open, so Draw can call it before each rectangle and once more at
// the end.
void TranslucentShapes::Flush() {
    if (!_open) return;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _picture.End();
    for (std::size_t i = 0; i < _count; ++i) _picture.Blend(_boxes[i]);
    _open = false;
    _count = 0;
}

void TranslucentShapes::Draw(SDL_Renderer* renderer, std::span<const SDL_Vertex> vertices,
                             std::span<const int> indices, Rect clip, int width, int height, SDL_Surface* screen,
                             const SDL_Rect& drawable) {
    _renderer = renderer;
    _vertices = vertices;
    _indices = indices;
    // The division drops an incomplete last triangle: 7 indices make 2 triangles.
    const std::size_t triangles = (indices.empty() ? vertices.size() : indices.size()) / 3;
    const int clipX0 = std::max(0, int(std::floor(clip.x))), clipY0 = std::max(0, int(std::floor(clip.y)));
    const int clipX1 = std::min(width, int(std::ceil(clip.xMax()))), clipY1 = std::min(height, int(std::ceil(clip.yMax())));
    std::size_t first = 0;
    while (first < triangles) {
        const int winding = Winding(first);
        std::size_t end = first + 1;
        // SDL takes a rectangle pair before anything else, even one thinner than a pixel, whose
        // corners snap together.
        if (FilledRect(first, first + 2)) end = first + 2;
        else
            while (winding != 0 && end < triangles && ContinuesShape(end, winding)) ++end;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (std::size_t t = first; t < end; ++t)
            for (int i : Corners(t)) {
                const SDL_FPoint p = vertices[std::size_t(i)].position;
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
        SDL_Rect box;
        box.x = std::max(clipX0, int(std::floor(x0)));
        box.y = std::max(clipY0, int(std::floor(y0)));
        // The extra pixel keeps the column a corner lies on: x from 2.5 to 10 gives box.x = 2 and
        // w = 11 - 2 = 9, columns 2 to 10. A shape outside the clip ends up with a size of zero or
        // less and is skipped below.
        box.w = std::min(clipX1, int(std::ceil(x1)) + 1) - box.x;
        box.h = std::min(clipY1, int(std::ceil(y1)) + 1) - box.y;
        if (const auto rect = FilledRect(first, end)) {
            Flush();  // drawn in order with the shapes around it
            FillRect(*rect, first, end, screen, drawable);
        } else if (box.w > 0 && box.h > 0 && !Add(box, first, end)) {
            break;
        }
        first = end;
    }
    Flush();
    _vertices = {};
    _indices = {};
}

}  // namespace Engine

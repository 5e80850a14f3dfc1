#include "engine/render/RectanglePairs.h"

#include <array>

namespace Engine {
namespace {

using Corners = std::array<int, 3>;

Corners CornersOf(std::span<const int> indices, std::size_t t) {
    return {indices[3 * t], indices[3 * t + 1], indices[3 * t + 2]};
}

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// SDL's test for `previous` and `current`, step by step as SDL takes it: two shared corners, the
// top-left and bottom-right corners found its way, both other corners on the rectangle they span,
// one colour.
std::optional<RectanglePairs::Rectangle> MakeRectangle(std::span<const SDL_Vertex> vertices, const Corners& previous,
                                                       const Corners& current) {
    int shared = 0;
    for (int p : previous) shared += p == current[0] || p == current[1] || p == current[2];
    if (shared != 2) return std::nullopt;
    auto at = [&](int k) { return vertices[std::size_t(k)].position; };
    const SDL_FPoint p0 = at(current[0]), p1 = at(current[1]), p2 = at(current[2]);
    int a, b;
    if (p0.x <= p1.x && p0.y <= p1.y) a = p0.x <= p2.x && p0.y <= p2.y ? current[0] : current[2];
    else a = p1.x <= p2.x && p1.y <= p2.y ? current[1] : current[2];
    if (p0.x >= p1.x && p0.y >= p1.y) b = p0.x >= p2.x && p0.y >= p2.y ? current[0] : current[2];
    else b = p1.x >= p2.x && p1.y >= p2.y ? current[1] : current[2];
    auto other = [&](const Corners& k) { return k[0] != a && k[0] != b ? k[0] : k[1] != a && k[1] != b ? k[1] : k[2]; };
    const int c = other(current), c2 = other(previous);
    const SDL_FPoint pa = at(a), pb = at(b);
    auto onRectangle = [&](SDL_FPoint p) { return (pa.x == p.x && pb.y == p.y) || (pa.y == p.y && pb.x == p.x); };
    if (!onRectangle(at(c)) || !onRectangle(at(c2))) return std::nullopt;
    const SDL_Color color = vertices[std::size_t(a)].color;
    if (!SameColor(color, vertices[std::size_t(b)].color) || !SameColor(color, vertices[std::size_t(c)].color) ||
        !SameColor(color, vertices[std::size_t(c2)].color))
        return std::nullopt;
    return RectanglePairs::Rectangle{a, b};
}

// SDL's test asks the second triangle for two corners on one column and two on one row; most
// triangles (a circle's fan, a stroke) fail that at once.
bool MayHalveRectangle(std::span<const SDL_Vertex> vertices, const Corners& k) {
    const SDL_FPoint a = vertices[std::size_t(k[0])].position, b = vertices[std::size_t(k[1])].position,
                     c = vertices[std::size_t(k[2])].position;
    return (a.x == b.x || b.x == c.x || a.x == c.x) && (a.y == b.y || b.y == c.y || a.y == c.y);
}

}  // namespace

std::optional<RectanglePairs::Rectangle> RectanglePairs::Pair(std::span<const SDL_Vertex> vertices,
                                                              std::span<const int> indices, std::size_t first) {
    if (3 * (first + 2) > indices.size()) return std::nullopt;
    const Corners current = CornersOf(indices, first + 1);
    if (!MayHalveRectangle(vertices, current)) return std::nullopt;
    return MakeRectangle(vertices, CornersOf(indices, first), current);
}

std::size_t RectanglePairs::EndOfNext(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                      std::size_t first) {
    const std::size_t count = indices.size() / 3;
    // SDL holds one triangle back to try it with the next; after a rectangle it starts afresh.
    for (std::size_t t = first; t + 1 < count; ++t)
        if (Pair(vertices, indices, t)) return t + 2;
    return count;
}

}  // namespace Engine

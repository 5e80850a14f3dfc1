#include "engine/render/DirectTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/render/DirectBlend.h"
#include "engine/render/RectanglePairs.h"

namespace Engine {
namespace {

// Corners this far out still give SDL's edge values without overflowing its int arithmetic.
constexpr float kMaxCoordinate = 4096.f;

// How the blitter SDL picked blends an ARGB8888 picture onto the screen's format.
enum class BlitBlend { Unknown, None, Packed, Lanes };

// SDL's C blitter: red and blue side by side, then green, each d + (s - d) * a / 256 in wrapping
// unsigned arithmetic; the destination's alpha becomes a + da * (255 - a) / 256.
std::uint32_t BlendPacked(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t alpha = s >> 24;
    if (alpha == 0) return d;
    if (alpha == 0xff) return s;
    std::uint32_t dalpha = d >> 24;
    const std::uint32_t s1 = s & 0xff00ff;
    std::uint32_t d1 = d & 0xff00ff;
    d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
    s &= 0xff00;
    d &= 0xff00;
    d = (d + ((s - d) * alpha >> 8)) & 0xff00;
    dalpha = alpha + (dalpha * (alpha ^ 0xff) >> 8);
    return d1 | d | (dalpha << 24);
}

// Two 8-bit channels side by side (bits 0-7 and 16-23), each times `k` over 256, truncated.
std::uint32_t ScalePair(std::uint32_t pair, std::uint32_t k) { return (pair * k >> 8) & 0x00ff00ffu; }

// SDL's MMX blitter: every channel s * a / 256 + d * (255 - a) / 256, the alpha channel's source
// taken times 255 instead of a (the sums never pass 254, so its saturation never acts).
std::uint32_t BlendLanes(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t alpha = s >> 24;
    if (alpha == 0) return d;
    if (alpha == 0xff) return s;
    const std::uint32_t keep = 255u - alpha;
    const std::uint32_t rb = ScalePair(s & 0x00ff00ffu, alpha) + ScalePair(d & 0x00ff00ffu, keep);
    const std::uint32_t ga = ((((s >> 8) & 0xffu) * alpha >> 8) | ((alpha * 255u >> 8) << 16)) +
                             ScalePair((d >> 8) & 0x00ff00ffu, keep);
    return rb | ga << 8;
}

// Blits a few chosen pixel pairs through SDL and keeps the arithmetic that gives its results.
BlitBlend Probe(const SDL_PixelFormat* format) {
    constexpr std::array<std::uint32_t, 8> sources{0x80ff004du, 0x01102030u, 0xfe80ff01u, 0x4d123456u,
                                                   0x00ffffffu, 0xff010203u, 0xc0fefefeu, 0x7f000000u};
    constexpr std::array<std::uint32_t, 8> destinations{0xc8ffff0au, 0x00fa8003u, 0xff00ff7fu, 0x80a0b0c0u,
                                                        0x12345678u, 0x00808080u, 0xff000000u, 0x55ffffffu};
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, int(sources.size()), 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, int(sources.size()), 1, 32, format->format);
    BlitBlend found = BlitBlend::None;
    if (src && dst && SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND) == 0) {
        auto* in = static_cast<std::uint32_t*>(src->pixels);
        auto* out = static_cast<std::uint32_t*>(dst->pixels);
        std::copy(sources.begin(), sources.end(), in);
        std::copy(destinations.begin(), destinations.end(), out);
        if (SDL_BlitSurface(src, nullptr, dst, nullptr) == 0) {
            auto matches = [&](std::uint32_t (*blend)(std::uint32_t, std::uint32_t)) {
                for (std::size_t i = 0; i < sources.size(); ++i)
                    if (out[i] != blend(sources[i], destinations[i])) return false;
                return true;
            };
            found = matches(BlendLanes) ? BlitBlend::Lanes : matches(BlendPacked) ? BlitBlend::Packed : BlitBlend::None;
        }
    }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    return found;
}

// The blend for `format` (one the caller handles), probed on first use.
BlitBlend BlendFor(const SDL_PixelFormat* format) {
    static BlitBlend withAlpha = BlitBlend::Unknown, withoutAlpha = BlitBlend::Unknown;
    BlitBlend& known = format->Amask ? withAlpha : withoutAlpha;
    if (known == BlitBlend::Unknown) known = Probe(format);
    return known;
}

struct Point {
    int x, y;
};

// SDL's corner: the position truncated to whole pixels, in its fixed point of one fractional bit.
Point Fixed(SDL_FPoint p) { return {int(p.x) * 2, int(p.y) * 2}; }

int Cross(Point a, Point b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

bool IsTopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    const std::int64_t q = n / d;
    return q * d > n ? q - 1 : q;
}

// One channel interpolated along a row span exactly as SDL divides it at each pixel: the
// quotient and remainder of the weighted sum over the area, stepped instead of divided.
class Ramp {
public:
    Ramp(std::int64_t sum, std::int64_t step, std::int64_t area)
        : _q(sum / area), _r(sum % area), _dq(FloorDiv(step, area)), _dr(step - _dq * area), _area(area) {}
    std::uint32_t value() const { return std::uint32_t(_q); }
    void Next() {
        _q += _dq;
        _r += _dr;
        if (_r >= _area) {
            _r -= _area;
            ++_q;
        }
    }

private:
    std::int64_t _q, _r, _dq, _dr, _area;
};

struct Replace {
    void Span(std::uint32_t* p, int n, std::uint32_t color) const { std::fill_n(p, n, color); }
    void Pixel(std::uint32_t* p, std::uint32_t color) const { *p = color; }
};

template <std::uint32_t (*Blend)(std::uint32_t, std::uint32_t)>
struct Blended {
    void Span(std::uint32_t* p, int n, std::uint32_t color) const {
        for (int i = 0; i < n; ++i) p[i] = Blend(color, p[i]);
    }
    void Pixel(std::uint32_t* p, std::uint32_t color) const { *p = Blend(color, *p); }
};

class Rasterizer {
public:
    Rasterizer(SDL_Surface* surface, const SDL_Rect& drawable, std::uint32_t alphaMask)
        : _pixels(static_cast<std::uint8_t*>(surface->pixels)), _pitch(surface->pitch), _alphaMask(alphaMask) {
        _x0 = std::max(0, drawable.x);
        _y0 = std::max(0, drawable.y);
        _x1 = std::min(surface->w, drawable.x + drawable.w);
        _y1 = std::min(surface->h, drawable.y + drawable.h);
    }

    std::uint32_t Map(SDL_Color c) const {
        return (std::uint32_t(c.a) << 24 & _alphaMask) | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
    }

    // SDL_SW_FillTriangle: the pixel centres inside the triangle (edges by the top-left rule), in
    // its box within the clip, coloured by the corners' weights at each centre.
    template <class Write>
    void Triangle(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2, const Write& write) const {
        const Point d0 = Fixed(v0.position), d1 = Fixed(v1.position), d2 = Fixed(v2.position);
        int area = Cross(d0, d1, d2.x, d2.y);
        if (area == 0) return;
        const int minX = std::min({d0.x, d1.x, d2.x}), maxX = std::max({d0.x, d1.x, d2.x});
        const int minY = std::min({d0.y, d1.y, d2.y}), maxY = std::max({d0.y, d1.y, d2.y});
        const int boxX = minX / 2, boxY = minY / 2;
        const int x0 = std::max(_x0, boxX), x1 = std::min(_x1, boxX + (maxX - minX) / 2);
        const int y0 = std::max(_y0, boxY), y1 = std::min(_y1, boxY + (maxY - minY) / 2);
        if (x1 <= x0 || y1 <= y0) return;

        const bool clockwise = area > 0;
        const int sign = clockwise ? 1 : -1;
        area = std::abs(area);
        // Each weight's step along a row and down a column, and its value at the first centre.
        const std::array<int, 3> stepX{sign * (d1.y - d2.y) * 2, sign * (d2.y - d0.y) * 2, sign * (d0.y - d1.y) * 2};
        const std::array<int, 3> stepY{sign * (d2.x - d1.x) * 2, sign * (d0.x - d2.x) * 2, sign * (d1.x - d0.x) * 2};
        const int px = x0 * 2 + 1, py = y0 * 2 + 1;
        std::array<int, 3> row{sign * Cross(d1, d2, px, py), sign * Cross(d2, d0, px, py), sign * Cross(d0, d1, px, py)};
        const std::array<int, 3> bias{IsTopLeft(d1, d2, clockwise) ? 0 : -1, IsTopLeft(d2, d0, clockwise) ? 0 : -1,
                                      IsTopLeft(d0, d1, clockwise) ? 0 : -1};

        const SDL_Color c0 = v0.color, c1 = v1.color, c2 = v2.color;
        const bool uniform = c0.r == c1.r && c0.g == c1.g && c0.b == c1.b && c0.a == c1.a && c1.r == c2.r &&
                             c1.g == c2.g && c1.b == c2.b && c1.a == c2.a;
        const std::uint32_t color = Map(c0);
        const int width = x1 - x0;
        auto* line = _pixels + std::ptrdiff_t(y0) * _pitch + std::ptrdiff_t(x0) * 4;
        for (int y = y0; y < y1; ++y, line += _pitch) {
            // The centres of this row where every weight passes its test, solved edge by edge.
            int lo = 0, hi = width - 1;
            for (int k = 0; k < 3 && lo <= hi; ++k) {
                const std::int64_t at = std::int64_t(row[k]) + bias[k], step = stepX[k];
                if (step == 0) {
                    if (at < 0) hi = -1;
                } else if (step > 0) {
                    if (at < 0) lo = int(std::max<std::int64_t>(lo, (-at + step - 1) / step));
                } else {
                    hi = at < 0 ? -1 : int(std::min<std::int64_t>(hi, at / -step));
                }
            }
            if (lo <= hi) {
                auto* p = reinterpret_cast<std::uint32_t*>(line) + lo;
                if (uniform) {
                    write.Span(p, hi - lo + 1, color);
                } else {
                    const std::int64_t w0 = row[0] + std::int64_t(lo) * stepX[0];
                    const std::int64_t w1 = row[1] + std::int64_t(lo) * stepX[1];
                    const std::int64_t w2 = row[2] + std::int64_t(lo) * stepX[2];
                    auto ramp = [&](Uint8 a, Uint8 b, Uint8 c) {
                        return Ramp(w0 * a + w1 * b + w2 * c,
                                    std::int64_t(stepX[0]) * a + std::int64_t(stepX[1]) * b + std::int64_t(stepX[2]) * c,
                                    area);
                    };
                    Ramp r = ramp(c0.r, c1.r, c2.r), g = ramp(c0.g, c1.g, c2.g), b = ramp(c0.b, c1.b, c2.b);
                    Ramp a = ramp(c0.a, c1.a, c2.a);
                    for (int x = lo; x <= hi; ++x, ++p) {
                        write.Pixel(p, (a.value() << 24 & _alphaMask) | r.value() << 16 | g.value() << 8 | b.value());
                        r.Next(), g.Next(), b.Next(), a.Next();
                    }
                }
            }
            for (int k = 0; k < 3; ++k) row[std::size_t(k)] += stepY[std::size_t(k)];
        }
    }

    // An opaque rectangle as SDL fills it: corner and size truncated, at least a pixel each way.
    void Fill(const SDL_FPoint& a, const SDL_FPoint& b, SDL_Color c) const {
        const float w = b.x - a.x, h = b.y - a.y;
        if (w == 0.f || h == 0.f) return;
        const int x = int(a.x), y = int(a.y);
        const int x0 = std::max(_x0, x), x1 = std::min(_x1, x + std::max(int(w), 1));
        const int y0 = std::max(_y0, y), y1 = std::min(_y1, y + std::max(int(h), 1));
        const std::uint32_t color = Map(c);
        for (int row = y0; row < y1; ++row)
            std::fill_n(reinterpret_cast<std::uint32_t*>(_pixels + std::ptrdiff_t(row) * _pitch) + x0,
                        std::max(0, x1 - x0), color);
    }

private:
    std::uint8_t* _pixels;
    int _pitch;
    std::uint32_t _alphaMask;
    int _x0, _y0, _x1, _y1;
};

bool Reachable(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    for (int i : indices) {
        if (i < 0 || std::size_t(i) >= vertices.size()) return false;
        const SDL_FPoint p = vertices[std::size_t(i)].position;
        if (!(std::fabs(p.x) < kMaxCoordinate && std::fabs(p.y) < kMaxCoordinate)) return false;
    }
    return true;
}

}  // namespace

bool DirectTriangles::Draw(SDL_Renderer* renderer, SDL_Surface* surface, std::span<const SDL_Vertex> vertices,
                           std::span<const int> indices, const SDL_Rect& drawable, bool opaque) {
    if (!DirectBlend::Handles(*surface->format) || indices.empty() || !Reachable(vertices, indices)) return false;
    const BlitBlend blend = opaque ? BlitBlend::None : BlendFor(surface->format);
    if (!opaque && blend != BlitBlend::Lanes && blend != BlitBlend::Packed) return false;
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    // SDL's picture of a blended triangle always has alpha; an opaque one takes the screen's format.
    const Rasterizer raster(surface, drawable, opaque ? surface->format->Amask : 0xff000000u);
    auto triangle = [&](std::size_t t) {
        const SDL_Vertex& v0 = vertices[std::size_t(indices[3 * t])];
        const SDL_Vertex& v1 = vertices[std::size_t(indices[3 * t + 1])];
        const SDL_Vertex& v2 = vertices[std::size_t(indices[3 * t + 2])];
        if (opaque) raster.Triangle(v0, v1, v2, Replace{});
        else if (blend == BlitBlend::Lanes) raster.Triangle(v0, v1, v2, Blended<BlendLanes>{});
        else raster.Triangle(v0, v1, v2, Blended<BlendPacked>{});
    };
    auto rectangle = [&](const RectanglePairs::Rectangle& rect, std::size_t first) {
        const SDL_Vertex& a = vertices[std::size_t(rect.topLeft)];
        const SDL_FPoint b = vertices[std::size_t(rect.bottomRight)].position;
        if (opaque) return raster.Fill(a.position, b, a.color);
        const SDL_FRect pixels{a.position.x, a.position.y, b.x - a.position.x, b.y - a.position.y};
        const auto covered = DirectBlend::Covered(pixels, drawable);
        if (covered && DirectBlend::Fill(renderer, surface, *covered, a.color)) return;
        // Thinner than a pixel: SDL's own fill, done before the next triangle is written.
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), int(vertices.size()), indices.data() + 3 * first, 6);
        SDL_RenderFlush(renderer);
    };
    // SDL's walk: a triangle is held back to be tried with the next for a rectangle.
    const std::size_t count = indices.size() / 3;
    for (std::size_t t = 0; t < count;) {
        if (const auto rect = RectanglePairs::Pair(vertices, indices, t)) {
            rectangle(*rect, t);
            t += 2;
        } else {
            triangle(t);
            t += 1;
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace Engine

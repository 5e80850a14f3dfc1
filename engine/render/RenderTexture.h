#pragma once

#include <cstdint>

struct SDL_Rect;
struct SDL_Texture;

namespace Engine {

// An off-screen picture of the render target's size: what is drawn between Begin and End lands in
// it instead of on the target, and Draw copies it back one to one. The pipeline keeps the backdrop
// (background and grid) in one, so frames copy it instead of stretching and blending its sprites.
// Its pixels are gone when the renderer changes or the target is resized: `generation` tells.
class RenderTexture {
public:
    // `withAlpha` keeps an alpha channel even when the target has none (a picture whose pixels
    // are blended onto the target); otherwise the picture has the target's format.
    explicit RenderTexture(bool withAlpha = false) : _withAlpha(withAlpha) {}
    // A picture of exactly `format` (an SDL_PIXELFORMAT_*).
    explicit RenderTexture(std::uint32_t format) : _format(format), _withAlpha(true) {}
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // Redirects drawing into the texture, made or remade at the target's size; false (drawing
    // stays where it was) when the renderer has no off-screen targets. End goes back to the output
    // that was current at Begin (the screen, or another picture being drawn).
    bool Begin();
    void End();
    // Copies the texture over the whole target, unblended.
    void Draw() const;
    // Blends the part `rect` of the texture, tinted by `tint` (0xRRGGBBAA), onto the same place of
    // the output.
    void Blend(const SDL_Rect& rect, std::uint32_t tint = 0xffffffffu) const;

    // Changes whenever the pixels were lost (a new texture, or the renderer reset its targets);
    // a caller caching what it drew compares it with the one it drew into.
    std::uint64_t generation() const { return _generation; }

private:
    void Release();

    SDL_Texture* _texture = nullptr;
    SDL_Texture* _previous = nullptr;
    std::uint64_t _targetGeneration = 0;
    std::uint64_t _resets = 0;
    int _width = 0, _height = 0;
    std::uint64_t _generation = 0;
    std::uint32_t _format = 0;
    bool _withAlpha;
};

}  // namespace Engine

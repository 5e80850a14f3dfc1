#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Vertex.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace Engine {

class Texture;

// Immediate-mode 2D drawing into the current frame, in target pixels (origin top-left, y down).
// The window sets the target; with no target every draw is a quiet no-op, so logic tests run
// without a window.
class Graphics {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };

    // Triangles given by `indices` into `vertices` (three per triangle). Textured when `texture` is
    // set: the vertex colour multiplies the texel.
    static void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                              const Texture* texture = nullptr);
    // `texture` (or its `src` part, in texture pixels) into `dst`, multiplied by `tint`, rotated by
    // `rotationDeg` clockwise around `pivot` (0..1 inside dst, (0.5, 0.5) = centre).
    static void DrawTexture(const Texture& texture, Rect dst, Color tint = Color::white(),
                            float rotationDeg = 0.f, Vector2 pivot = {0.5f, 0.5f}, bool flipX = false,
                            bool flipY = false, const Rect* src = nullptr);
    static void FillRect(Rect rect, Color color);
    // Fills the whole target, ignoring clips.
    static void Clear(Color color);

    // Drawing is clipped to the intersection of every pushed rect (scroll views nest).
    static void PushClipRect(Rect rect);
    static void PopClipRect();
    // The current clip: the intersection of the stack, or the whole target when it is empty.
    static Rect clipRect();

    // Size of the render target in pixels (the drawable size on high-DPI screens); 0 with no target.
    static int width();
    static int height();
    static bool hasTarget() { return renderer() != nullptr; }

    // Counts since the last ResetStats (the render pipeline resets them each frame).
    static const Stats& stats();
    static void ResetStats();

    // For the window layer: the renderer frames go to, and the size of its output. Setting a
    // different renderer (or none) invalidates every texture's uploaded copy.
    static void SetTarget(SDL_Renderer* renderer, int width, int height);
    static void SetTargetSize(int width, int height);
    // For the window layer, with a software renderer: the surface it draws the screen into (the
    // headless canvas), or the window whose surface that is. Translucent one-colour rectangles on
    // the screen are then blended straight into its pixels. SetTarget forgets it.
    static void SetScreenSurface(SDL_Surface* canvas, SDL_Window* window);
    static SDL_Renderer* renderer();
    // Grows with each change of renderer; textures compare it to know their copy is stale.
    static std::uint64_t targetGeneration();
    // The pixel format of the target (an SDL_PixelFormatEnum), which off-screen pictures share so
    // that drawing into them blends exactly as drawing on the target.
    static std::uint32_t targetFormat();
    static void SetTargetFormat(std::uint32_t format);
    // Grows each time the renderer reports its off-screen targets lost (a graphics device reset).
    static std::uint64_t targetResets();
    static void NotifyTargetsReset();
    // Applies the clip stack to the renderer's current output again (after a change of output).
    static void RestoreClip();
};

}  // namespace Engine

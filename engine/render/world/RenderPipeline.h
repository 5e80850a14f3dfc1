#pragma once

#include <functional>
#include <vector>

namespace Engine {

class Camera;
class Renderer;

// The frame's drawing, run at FramePhase::Render: clear to the main camera's background, draw the
// world's renderers through the main camera, draw the overlay (the UI canvas), present.
class RenderPipeline {
public:
    // Registers the render system once; later calls do nothing. Window::Create calls it.
    static void Install();
    // Called after the world each frame, in screen pixels; an empty function removes it. Returns
    // the drawer it replaces, so a borrower can put the canvas's back.
    static std::function<void()> SetOverlayDrawer(std::function<void()> drawer);

    // Clear, world and overlay, without presenting (captures redraw through this).
    static void DrawFrame();
    // The sorted draw list for `camera`'s frame, into `out` (cleared first).
    static void CollectRenderers(std::vector<Renderer*>& out);

    // Renderers drawn in the last frame.
    static int lastRendererCount() { return s_lastRendererCount; }

private:
    static void RenderFrame();

    static inline bool s_installed = false;
    static inline int s_lastRendererCount = 0;
};

}  // namespace Engine

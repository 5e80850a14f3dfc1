#pragma once

#include <functional>
#include <utility>

#include "engine/render/world/RenderPipeline.h"

// Draws a test's own overlay for the scope's life, then puts back the drawer it replaced: the
// canvas installs its drawer once per process, so clearing it would leave every later UI test blank.
class ScopedOverlay {
public:
    explicit ScopedOverlay(std::function<void()> drawer)
        : _previous(Engine::RenderPipeline::SetOverlayDrawer(std::move(drawer))) {}
    ~ScopedOverlay() { Engine::RenderPipeline::SetOverlayDrawer(std::move(_previous)); }
    ScopedOverlay(const ScopedOverlay&) = delete;
    ScopedOverlay& operator=(const ScopedOverlay&) = delete;

private:
    std::function<void()> _previous;
};

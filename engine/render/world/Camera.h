#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace Engine {

class Transform;

// Orthographic 2D camera. World space is y-up; screen space is the render target in pixels, origin
// top-left, y down (the space of Graphics and of pointer events). The view is centred on the
// transform's position; rotation is ignored.
class Camera : public Component {
public:
    // The first enabled camera tagged "MainCamera", else the first enabled camera; nullptr if none.
    static Camera* main();

    // Half the view height in world units.
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size > 0.f ? size : _orthographicSize; }
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    // Viewport as fractions of the target, origin top-left; (0, 0, 1, 1) is the whole target.
    Rect viewport() const { return _viewport; }
    void SetViewport(Rect normalized) { _viewport = normalized; }

    // The viewport in target pixels.
    Rect pixelRect() const;
    // Width over height of the viewport.
    float aspect() const;
    float pixelsPerUnit() const;
    // The world-space rect the camera sees (y-up: x, y is the bottom-left corner).
    Rect worldRect() const;

    // z passes through unchanged, so depth survives a round trip.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Affine2 worldToScreenMatrix() const;
    // From `transform`'s local space (its position, rotation and scale in the hierarchy) to the screen.
    Affine2 LocalToScreenMatrix(const Transform& transform) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5.f;
    Color _backgroundColor{0.12f, 0.14f, 0.2f, 1.f};
    Rect _viewport{0.f, 0.f, 1.f, 1.f};

    static inline std::vector<Camera*> s_enabled;
};

}  // namespace Engine

/*
 * Converts between world units and target pixels and keeps the list of enabled cameras. The
 * conversions go through worldToScreenMatrix, which is rebuilt on each call from the viewport, the
 * target size and the transform's position, so a resize or a move takes effect at the next call.
 */
#include "engine/render/world/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"

namespace Engine {

Camera* Camera::main() {
    for (Camera* c : s_enabled)
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    // Cameras are listed in the order they were enabled, so the fallback is the one enabled
    // longest.
    return s_enabled.empty() ? nullptr : s_enabled.front();
}

void Camera::OnEnable() { s_enabled.push_back(this); }
void Camera::OnDisable() { std::erase(s_enabled, this); }

Rect Camera::pixelRect() const {
    float w = float(Graphics::width()), h = float(Graphics::height());
    return {_viewport.x * w, _viewport.y * h, _viewport.width * w, _viewport.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0.f ? r.width / r.height : 1.f;
}

// A 960 pixel high viewport with size 5 shows 10 units, so 96 pixels each.
float Camera::pixelsPerUnit() const {
    Rect r = pixelRect();
    return r.height > 0.f ? r.height / (2.f * _orthographicSize) : 1.f;
}

Rect Camera::worldRect() const {
    Vector2 c = transform()->position().xy();
    float halfH = _orthographicSize, halfW = _orthographicSize * aspect();
    return {c.x - halfW, c.y - halfH, 2.f * halfW, 2.f * halfH};
}

// With a 540x960 target, size 5 and the camera at the origin, world (1, 2) lands at (270 + 96, 480
// - 192) = (366, 288).
Affine2 Camera::worldToScreenMatrix() const {
    Rect r = pixelRect();
    float ppu = pixelsPerUnit();
    Vector2 c = transform()->position().xy();
    // World is y-up, the screen y-down: flip y about the viewport centre.
    return {ppu, 0.f, 0.f, -ppu, r.x + r.width * 0.5f - c.x * ppu, r.y + r.height * 0.5f + c.y * ppu};
}

// Transforms the local origin and both unit points; their differences are the matrix axes.
Affine2 Camera::LocalToScreenMatrix(const Transform& t) const {
    Vector2 o = t.TransformPoint({0.f, 0.f, 0.f}).xy();
    Vector2 ex = t.TransformPoint({1.f, 0.f, 0.f}).xy() - o;
    Vector2 ey = t.TransformPoint({0.f, 1.f, 0.f}).xy() - o;
    return worldToScreenMatrix() * Affine2{ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 p = worldToScreenMatrix().Apply(world.xy());
    return {p.x, p.y, world.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 p = worldToScreenMatrix().Inverse().Apply(screen.xy());
    return {p.x, p.y, screen.z};
}

}  // namespace Engine

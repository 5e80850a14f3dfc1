#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ease/Ease.h"
#include "framework/core/CachedComponent.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Game {

// Frames a world rectangle in a rectangle of the interface: sizes and places an orthographic camera
// so that the world bounds fill the target rect on screen, the pivot choosing where they sit when
// the target's shape leaves room. At once, or tweened from where the camera is.
class CameraFitRectTransform : public Quorix::Framework::CachedComponent {
public:
    // Where a fitted camera goes.
    struct Fit {
        Engine::Vector2 position;
        float orthographicSize = 0.f;
    };

    // The fit of world bounds `bounds` into target rect `target` of a screen `screen`, both rects
    // in the same units with y up. The view is as wide as the bounds need across the target, and
    // taller when the bounds would not fit its height; the view keeps the screen's shape.
    static Fit Compute(Engine::Rect screen, Engine::Rect target, Engine::Rect bounds, Engine::Vector2 pivot);
    // The same for a target rect of the interface, on the current screen.
    static Fit Compute(const Engine::RectTransform& target, Engine::Rect bounds, Engine::Vector2 pivot);
    // The screen in canvas units, y up: the camera sees all of it, letterbox bars included.
    static Engine::Rect ScreenRect();

    // Puts the camera on the fit at once, keeping its z.
    void Apply(Engine::Camera& camera, const Fit& fit);
    // Tweens the camera's position and size together from where they are to the fit.
    void ApplyAnimated(Engine::Camera& camera, const Fit& fit, float duration, Engine::Ease ease);
    bool isMoving() const { return _sequence.IsActive(); }

protected:
    void OnDestroy() override;

private:
    Engine::Sequence _sequence;
};

}  // namespace Game

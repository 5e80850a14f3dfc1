/*
 * Turns a rectangle of the interface and a world rectangle into a position and size for an
 * orthographic camera, then puts the camera there at once or by tween. The arithmetic sits in the
 * first Compute, which expects y up; the second one feeds it the canvas rects flipped by YUp. Both
 * ways of applying a fit kill the shared sequence first, so a new fit replaces one still under
 * way.
 */
#include "game/battle/camera/CameraFitRectTransform.h"

#include <array>

#include "engine/core/Transform.h"
#include "engine/input/CanvasScaling.h"
#include "engine/render/world/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/core/RectTransform.h"

namespace Game {

using Engine::Rect;
using Engine::Vector2;

namespace {

// Canvas space runs y down; the fit works y up, as the world does.
Rect YUp(const Rect& canvas) {
    // The lower edge becomes the new y: a canvas rect with its top at 100 and a height of 50 turns
    // into one from -150 to -100.
    return {canvas.x, -(canvas.y + canvas.height), canvas.width, canvas.height};
}

}  // namespace

CameraFitRectTransform::Fit CameraFitRectTransform::Compute(Rect screen, Rect target, Rect bounds, Vector2 pivot) {
    const Vector2 s{screen.width, screen.height};
    const Vector2 t{target.width, target.height};
    const Vector2 b{bounds.width, bounds.height};
    // An empty screen or target would mean dividing by zero, so the camera just centres on the
    // bounds at their full height.
    if (s.x <= 0.f || s.y <= 0.f || t.x <= 0.f || t.y <= 0.f) return {bounds.center(), b.y * 0.5f};
    const float aspect = s.x / s.y;
    Vector2 view;
    // For a 1000 x 2000 screen, a 500 x 400 target and 10 x 10 bounds, the width gives a view of
    // 20 x 40. The height needs 2000 / 400 * 10 = 50, so the view grows to 25 x 50 and the
    // orthographic size is 25.
    view.x = s.x / t.x * b.x;
    view.y = view.x / aspect;
    if (const float needed = s.y / t.y * b.y; view.y < needed) {
        view.y = needed;
        view.x = view.y * aspect;
    }
    const Vector2 r = pivot - Vector2{0.5f, 0.5f};
    const Vector2 offset = target.center() - screen.center();
    // The camera moves opposite to the target's offset: a target a quarter of the screen above the
    // centre puts the camera a quarter of the view below the bounds' centre. A pivot of 0.5
    // cancels the last two terms, and a pivot y of 0 lines the bounds' bottom up with the
    // target's.
    const Vector2 position = bounds.center() - Vector2::Scale(Vector2{offset.x / s.x, offset.y / s.y}, view) +
                             Vector2::Scale(r, b) - Vector2::Scale(r * (t.y / s.y), view);
    return {position, view.y * 0.5f};
}

CameraFitRectTransform::Fit CameraFitRectTransform::Compute(const Engine::RectTransform& target, Rect bounds,
                                                            Vector2 pivot) {
    return Compute(ScreenRect(), YUp(target.canvasRect()), bounds, pivot);
}

Rect CameraFitRectTransform::ScreenRect() {
    const Engine::CanvasScaling scaling = Engine::CanvasScaling::Current();
    const Vector2 topLeft = scaling.ScreenToCanvas({0.f, 0.f});
    const Vector2 size = scaling.screenSize / scaling.scale;
    return YUp({topLeft.x, topLeft.y, size.x, size.y});
}

void CameraFitRectTransform::Apply(Engine::Camera& camera, const Fit& fit) {
    _sequence.Kill();
    Engine::Transform* transform = camera.transform();
    const Engine::Vector3 position = transform->position();
    transform->SetPosition({fit.position.x, fit.position.y, position.z});
    camera.SetOrthographicSize(fit.orthographicSize);
}

void CameraFitRectTransform::ApplyAnimated(Engine::Camera& camera, const Fit& fit, float duration,
                                           Engine::Ease ease) {
    _sequence.Kill();
    Engine::Transform* transform = camera.transform();
    const float z = transform->position().z;
    Engine::Camera* target = &camera;
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(Engine::TransformTweens::Move(*transform, {fit.position.x, fit.position.y, z}, duration)
                         .SetEase(ease));
    _sequence.Join(Engine::Tweens::To([target] { return target->orthographicSize(); },
                                      [target](float size) { target->SetOrthographicSize(size); },
                                      fit.orthographicSize, duration)
                       .SetEase(ease)
                       .SetLink(camera));
    // Linked to the camera, not to this component, because the tweens hold a plain pointer to it
    // and must end with it.
    _sequence.SetLink(camera);
}

void CameraFitRectTransform::OnDestroy() {
    _sequence.Kill();
}

}  // namespace Game

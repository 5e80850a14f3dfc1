#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

class Transform;

// Tweens of a transform's placement. Each one targets the transform (so TweenManager::Kill(transform)
// finds it) and is linked to it: once the transform is destroyed the tween is killed instead of
// touching it.
class TransformTweens {
public:
    static Tween Move(Transform& transform, Vector3 end, float duration, bool snapping = false);
    static Tween MoveX(Transform& transform, float end, float duration, bool snapping = false);
    static Tween MoveY(Transform& transform, float end, float duration, bool snapping = false);
    static Tween LocalMove(Transform& transform, Vector3 end, float duration, bool snapping = false);
    static Tween LocalMoveX(Transform& transform, float end, float duration, bool snapping = false);
    static Tween LocalMoveY(Transform& transform, float end, float duration, bool snapping = false);

    // Euler angles in degrees.
    static Tween Rotate(Transform& transform, Vector3 end, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& transform, Vector3 end, float duration,
                             RotateMode mode = RotateMode::Fast);

    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);

    // Swing around the start and settle back on it: `vibrato` swings per second, `elasticity`
    // (0 to 1) how far each swing goes back past the start.
    static Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.f, bool snapping = false);
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.f);
    static Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.f);

    // Random swings of the local position; `randomness` in degrees (0 to 180). The track always ends
    // back at the start; with fadeOut the swings die down on the way. A float strength shakes in x/y.
    static Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.f, bool snapping = false, bool fadeOut = true);
    static Tween ShakePosition(Transform& transform, float duration, float strength = 1.f, int vibrato = 10,
                               float randomness = 90.f, bool snapping = false, bool fadeOut = true);
    // Random swings of the local Euler angles. A float strength turns about z, the 2D axis.
    static Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float duration, float strength = 90.f, int vibrato = 10,
                               float randomness = 90.f, bool fadeOut = true);

    // A cubic Bezier path of the world (or local) position; waypoints in triples: point, control
    // leaving the previous point, control arriving at the point. `resolution` length samples per
    // segment keep the speed even. ToPath2D turns the transform about z along the path.
    static Tween Path(Transform& transform, std::span<const Vector3> waypoints, float duration,
                      int resolution = 10, PathOrientation orientation = PathOrientation::None);
    static Tween LocalPath(Transform& transform, std::span<const Vector3> waypoints, float duration,
                           int resolution = 10, PathOrientation orientation = PathOrientation::None);
};

}  // namespace Engine

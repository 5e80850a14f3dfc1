/*
 * Builds tweens that read and write a transform through pairs of its accessors. Each public method
 * picks a getter and setter, in world or local space, and passes them as template arguments to a
 * helper, which wraps them in lambdas over the transform's address and hands those to a Tweens
 * factory. The result goes through Owned, which sets target and link, before the caller gets it.
 * Snapping is applied last, on the returned handle, and the float overloads only widen their
 * argument to a Vector3 and call the vector version.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

// The tweens capture the raw transform: the link kills them before it could dangle.
Tween Owned(Tween tween, Transform& transform) {
    // The manager matches targets by address, so Kill, Complete and IsTweening need this same
    // Transform pointer. They scan root tweens only: once nested in a sequence, the tween is no
    // longer found this way.
    return tween.SetTarget(&transform).SetLink(transform);
}

// Get and Set are member function pointers fixed at compile time, so each lambda captures a single
// pointer. The setter writes all three components, so of two such tweens on the same property the
// one advanced later in a frame overwrites the other.
template <auto Get, auto Set>
Tween VectorTween(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Owned(Tweens::To([t] { return (t->*Get)(); }, [t](Vector3 v) { (t->*Set)(v); }, end, duration),
                 transform);
}

// One axis only, so another tween may move the other axes at the same time.
template <auto Get, auto Set>
Tween AxisTween(Transform& transform, float Vector3::*axis, float end, float duration) {
    Transform* t = &transform;
    auto get = [t, axis] { return (t->*Get)().*axis; };
    // The vector is read afresh on every write and only one component replaced. With the position
    // at (1, 2, 3), writing x = 5 stores (5, 2, 3); if another tween has since moved y to 7, the
    // next x write keeps that 7. A vector captured once at creation would undo the other tween's
    // work.
    auto set = [t, axis](float v) {
        Vector3 p = (t->*Get)();
        p.*axis = v;
        (t->*Set)(p);
    };
    return Owned(Tweens::To(get, set, end, duration), transform);
}

// Angles travel as a TweenValue instead of a plain Vector3: the getter wraps them and the setter
// unpacks xyz. The mode is not interpreted here, just passed on to RotateValue.
template <auto Get, auto Set>
Tween RotateTween(Transform& transform, Vector3 end, float duration, RotateMode mode) {
    Transform* t = &transform;
    auto get = [t] { return TweenValue::Of((t->*Get)()); };
    auto set = [t](const TweenValue& v) { (t->*Set)(v.xyz()); };
    return Owned(Tweens::RotateValue(get, set, end, duration, mode), transform);
}

// Takes the same accessors as VectorTween, but `punch` is the size of a swing about the start, not
// a value to end on.
template <auto Get, auto Set>
Tween PunchTween(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Owned(Tweens::Punch([t] { return (t->*Get)(); }, [t](Vector3 v) { (t->*Set)(v); }, punch, duration,
                               vibrato, elasticity),
                 transform);
}

// Duration comes before strength here, the reverse of the punch helper's order.
template <auto Get, auto Set>
Tween ShakeTween(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                 bool fadeOut) {
    Transform* t = &transform;
    return Owned(Tweens::Shake([t] { return (t->*Get)(); }, [t](Vector3 v) { (t->*Set)(v); }, duration,
                               strength, vibrato, randomness, fadeOut),
                 transform);
}

// Both accessor pairs must belong to the same space, since the heading that comes with a path
// point is written through SetAngles unconverted.
template <auto GetPosition, auto SetPosition, auto GetAngles, auto SetAngles>
Tween PathTween(Transform& transform, std::span<const Vector3> waypoints, float duration, int resolution,
                PathOrientation orientation) {
    Transform* t = &transform;
    // Reduced to a bool up front so the setter captures a flag beside the pointer; any orientation
    // other than ToPath2D leaves the rotation alone.
    bool turn = orientation == PathOrientation::ToPath2D;
    auto get = [t] { return TweenValue::Of((t->*GetPosition)()); };
    auto set = [t, turn](const TweenValue& v) {
        (t->*SetPosition)(v.xyz());
        // Leaving here means the angles are neither read nor written, so a separate rotation tween
        // can run during the path.
        if (!turn) return;
        Vector3 angles = (t->*GetAngles)();
        // The fourth component carries the heading for z, while x and y keep their current angles:
        // (10, 20, 0) with w = 45 becomes (10, 20, 45).
        angles.z = v.w;
        (t->*SetAngles)(angles);
    };
    return Owned(Tweens::PathValue(get, set, waypoints, duration, resolution), transform);
}

}  // namespace

Tween TransformTweens::Move(Transform& transform, Vector3 end, float duration, bool snapping) {
    return VectorTween<&Transform::position, &Transform::SetPosition>(transform, end, duration)
        .SetSnapping(snapping);
}

// The member pointer &Vector3::x is what selects the axis; y and z are written back as just read.
Tween TransformTweens::MoveX(Transform& transform, float end, float duration, bool snapping) {
    return AxisTween<&Transform::position, &Transform::SetPosition>(transform, &Vector3::x, end, duration)
        .SetSnapping(snapping);
}

Tween TransformTweens::MoveY(Transform& transform, float end, float duration, bool snapping) {
    return AxisTween<&Transform::position, &Transform::SetPosition>(transform, &Vector3::y, end, duration)
        .SetSnapping(snapping);
}

// Uses the local accessors, so `end` is relative to the parent, and a parent that moves meanwhile
// carries the transform along.
Tween TransformTweens::LocalMove(Transform& transform, Vector3 end, float duration, bool snapping) {
    return VectorTween<&Transform::localPosition, &Transform::SetLocalPosition>(transform, end, duration)
        .SetSnapping(snapping);
}

Tween TransformTweens::LocalMoveX(Transform& transform, float end, float duration, bool snapping) {
    return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(transform, &Vector3::x, end,
                                                                              duration)
        .SetSnapping(snapping);
}

Tween TransformTweens::LocalMoveY(Transform& transform, float end, float duration, bool snapping) {
    return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(transform, &Vector3::y, end,
                                                                              duration)
        .SetSnapping(snapping);
}

Tween TransformTweens::Rotate(Transform& transform, Vector3 end, float duration, RotateMode mode) {
    return RotateTween<&Transform::eulerAngles, &Transform::SetEulerAngles>(transform, end, duration, mode);
}

Tween TransformTweens::LocalRotate(Transform& transform, Vector3 end, float duration, RotateMode mode) {
    return RotateTween<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(transform, end,
                                                                                      duration, mode);
}

// Works on the local scale; a parent's scale is not taken into account.
Tween TransformTweens::Scale(Transform& transform, Vector3 end, float duration) {
    return VectorTween<&Transform::localScale, &Transform::SetLocalScale>(transform, end, duration);
}

// Uniform scaling: an `end` of 2 becomes (2, 2, 2). The Vector3 argument selects the other
// overload, so this does not call itself.
Tween TransformTweens::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

// Swings the local position, unlike Move, which drives the world one. Both it and LocalMove write
// the whole vector, so they should not overlap on one transform.
Tween TransformTweens::PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                                     float elasticity, bool snapping) {
    return PunchTween<&Transform::localPosition, &Transform::SetLocalPosition>(transform, punch, duration,
                                                                               vibrato, elasticity)
        .SetSnapping(snapping);
}

Tween TransformTweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                                  float elasticity) {
    return PunchTween<&Transform::localScale, &Transform::SetLocalScale>(transform, punch, duration, vibrato,
                                                                         elasticity);
}

Tween TransformTweens::PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato,
                                     float elasticity) {
    return PunchTween<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(
        transform, punch, duration, vibrato, elasticity);
}

Tween TransformTweens::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                                     float randomness, bool snapping, bool fadeOut) {
    return ShakeTween<&Transform::localPosition, &Transform::SetLocalPosition>(transform, duration, strength,
                                                                               vibrato, randomness, fadeOut)
        .SetSnapping(snapping);
}

// A strength of 0.5 becomes (0.5, 0.5, 0), which gives the z axis no strength of its own.
Tween TransformTweens::ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                                     float randomness, bool snapping, bool fadeOut) {
    return ShakePosition(transform, duration, Vector3{strength, strength, 0.f}, vibrato, randomness, snapping,
                         fadeOut);
}

Tween TransformTweens::ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
    return ShakeTween<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(
        transform, duration, strength, vibrato, randomness, fadeOut);
}

// The strength goes to z alone: 90 becomes (0, 0, 90).
Tween TransformTweens::ShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                                     float randomness, bool fadeOut) {
    return ShakeRotation(transform, duration, Vector3{0.f, 0.f, strength}, vibrato, randomness, fadeOut);
}

Tween TransformTweens::Path(Transform& transform, std::span<const Vector3> waypoints, float duration,
                            int resolution, PathOrientation orientation) {
    return PathTween<&Transform::position, &Transform::SetPosition, &Transform::eulerAngles,
                     &Transform::SetEulerAngles>(transform, waypoints, duration, resolution, orientation);
}

// Positions and angles both switch to local accessors, so waypoints and heading are relative to
// the parent.
Tween TransformTweens::LocalPath(Transform& transform, std::span<const Vector3> waypoints, float duration,
                                 int resolution, PathOrientation orientation) {
    return PathTween<&Transform::localPosition, &Transform::SetLocalPosition, &Transform::localEulerAngles,
                     &Transform::SetLocalEulerAngles>(transform, waypoints, duration, resolution,
                                                      orientation);
}

}  // namespace Engine

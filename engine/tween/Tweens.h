#pragma once

#include <span>
#include <utility>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

// Starts tweens. Every tween plays at once (Normal update, scaled time, default ease OutQuad,
// killed when complete) unless told otherwise through its handle.
//
// Getters, setters and callbacks are stored inside the pooled tween, never on the heap: each may
// capture up to 48 bytes (a pointer plus a few values, or a whole std::function); a larger capture
// does not compile. The owner of what they capture should Kill the tween (or SetLink) before dying.
class Tweens {
public:
    using ValueGetter = InplaceFunction<TweenValue()>;
    using ValueSetter = InplaceFunction<void(const TweenValue&)>;

    // From the getter's value when the tween starts (after its delay) to `endValue`.
    template <class Getter, class Setter>
    static Tween To(Getter&& getter, Setter&& setter, float endValue, float duration) {
        return Typed<float>(std::forward<Getter>(getter), std::forward<Setter>(setter), endValue, duration);
    }
    template <class Getter, class Setter>
    static Tween To(Getter&& getter, Setter&& setter, Vector2 endValue, float duration) {
        return Typed<Vector2>(std::forward<Getter>(getter), std::forward<Setter>(setter), endValue, duration);
    }
    template <class Getter, class Setter>
    static Tween To(Getter&& getter, Setter&& setter, Vector3 endValue, float duration) {
        return Typed<Vector3>(std::forward<Getter>(getter), std::forward<Setter>(setter), endValue, duration);
    }
    template <class Getter, class Setter>
    static Tween To(Getter&& getter, Setter&& setter, Color endValue, float duration) {
        return Typed<Color>(std::forward<Getter>(getter), std::forward<Setter>(setter), endValue, duration);
    }

    // Swings a Vector3 value around its start and settles back on it. See OffsetTrack.
    template <class Getter, class Setter>
    static Tween Punch(Getter&& getter, Setter&& setter, Vector3 punch, float duration, int vibrato = 10,
                       float elasticity = 1.f) {
        return PunchValue(Wrap<Vector3>(std::forward<Getter>(getter)),
                          WrapSetter<Vector3>(std::forward<Setter>(setter)), punch, duration, vibrato,
                          elasticity);
    }
    template <class Getter, class Setter>
    static Tween Shake(Getter&& getter, Setter&& setter, float duration, Vector3 strength, int vibrato = 10,
                       float randomness = 90.f, bool fadeOut = true) {
        return ShakeValue(Wrap<Vector3>(std::forward<Getter>(getter)),
                          WrapSetter<Vector3>(std::forward<Setter>(setter)), duration, strength, vibrato,
                          randomness, fadeOut);
    }
    // A cubic Bezier path from the getter's value; waypoints as BezierPath describes (triples).
    template <class Getter, class Setter>
    static Tween Path(Getter&& getter, Setter&& setter, std::span<const Vector3> waypoints, float duration,
                      int resolution = 10) {
        return PathValue(Wrap<Vector3>(std::forward<Getter>(getter)),
                         WrapSetter<Vector3>(std::forward<Setter>(setter)), waypoints, duration, resolution);
    }

    // An empty sequence, playing; add its items before the next frame.
    static Sequence NewSequence();
    // Calls `callback` after `delay` seconds, on real time unless ignoreTimeScale is false.
    static Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);

    // The untyped building blocks of the factories above and of the engine's shortcuts. A path's
    // setter also receives the direction of travel in w (degrees about z). Bad input (waypoints not
    // in triples) logs an error and returns an inactive handle.
    static Tween ToValue(TweenValueKind kind, ValueGetter getter, ValueSetter setter, TweenValue endValue,
                         float duration);
    // Euler angles in degrees; see RotateMode.
    static Tween RotateValue(ValueGetter getter, ValueSetter setter, Vector3 endAngles, float duration,
                             RotateMode mode);
    static Tween PathValue(ValueGetter getter, ValueSetter setter, std::span<const Vector3> waypoints,
                           float duration, int resolution);
    static Tween ShakeValue(ValueGetter getter, ValueSetter setter, float duration, Vector3 strength,
                            int vibrato, float randomness, bool fadeOut);
    static Tween PunchValue(ValueGetter getter, ValueSetter setter, Vector3 punch, float duration,
                            int vibrato, float elasticity);

private:
    template <class T, class Getter, class Setter>
    static Tween Typed(Getter&& getter, Setter&& setter, T endValue, float duration) {
        return ToValue(TweenValueKindOf<T>(), Wrap<T>(std::forward<Getter>(getter)),
                       WrapSetter<T>(std::forward<Setter>(setter)), TweenValue::Of(endValue), duration);
    }
    template <class T, class Getter>
    static ValueGetter Wrap(Getter&& getter) {
        return [g = std::forward<Getter>(getter)]() mutable { return TweenValue::Of(T(g())); };
    }
    template <class T, class Setter>
    static ValueSetter WrapSetter(Setter&& setter) {
        return [s = std::forward<Setter>(setter)](const TweenValue& v) mutable { s(v.As<T>()); };
    }
};

}  // namespace Engine

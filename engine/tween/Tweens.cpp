/*
 * Turns each factory call into a pooled tween: spawn a core from TweenManager, configure it, and
 * return a handle to it. The value factories share TweenerCore and differ in the Motion given to
 * Setup and in what follows it: a rotate mode, a waypoint list or a generated offset track.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/runtime/SequenceCore.h"
#include "engine/tween/runtime/TweenerCore.h"

namespace Engine {

using Motion = TweenerCore::Motion;

Sequence Tweens::NewSequence() {
    return Sequence(TweenManager::SpawnSequence());
}

// A sequence that is given no items, only a delay, with the callback registered for its Complete
// event.
Tween Tweens::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
    SequenceCore& call = TweenManager::SpawnSequence();
    call.SetDelay(delay);
    call.SetUnscaled(ignoreTimeScale);
    call.SetCallback(TweenCore::Event::Complete, std::move(callback));
    return Tween(call);
}

Tween Tweens::ToValue(TweenValueKind kind, ValueGetter getter, ValueSetter setter, TweenValue endValue,
                      float duration) {
    TweenerCore& tween = TweenManager::SpawnTweener();
    tween.Setup(Motion::Lerp, kind, std::move(getter), std::move(setter), endValue, duration);
    return Tween(tween);
}

Tween Tweens::RotateValue(ValueGetter getter, ValueSetter setter, Vector3 endAngles, float duration,
                          RotateMode mode) {
    TweenerCore& tween = TweenManager::SpawnTweener();
    tween.Setup(Motion::Rotation, TweenValueKind::Vector3, std::move(getter), std::move(setter),
                TweenValue::Of(endAngles), duration);
    tween.SetRotateMode(mode);
    return Tween(tween);
}

Tween Tweens::PathValue(ValueGetter getter, ValueSetter setter, std::span<const Vector3> waypoints,
                        float duration, int resolution) {
    // Checked before spawning, so rejected input takes no tween from the pool. Six waypoints pass
    // as two segments; none or four are refused.
    if (waypoints.empty() || waypoints.size() % 3 != 0) {
        Log::Error("Bezier path needs its waypoints in triples (point, control out, control in); got " +
                   std::to_string(waypoints.size()));
        return {};
    }
    TweenerCore& tween = TweenManager::SpawnTweener();
    // The end value stays empty because the destination comes from the waypoints.
    tween.Setup(Motion::Path, TweenValueKind::Vector3, std::move(getter), std::move(setter), {}, duration);
    tween.SetPath(waypoints, resolution);
    return Tween(tween);
}

Tween Tweens::ShakeValue(ValueGetter getter, ValueSetter setter, float duration, Vector3 strength,
                         int vibrato, float randomness, bool fadeOut) {
    TweenerCore& tween = TweenManager::SpawnTweener();
    tween.Setup(Motion::Offsets, TweenValueKind::Vector3, std::move(getter), std::move(setter), {}, duration);
    tween.track().BuildShake(duration, strength, vibrato, randomness, fadeOut);
    return Tween(tween);
}

Tween Tweens::PunchValue(ValueGetter getter, ValueSetter setter, Vector3 punch, float duration, int vibrato,
                         float elasticity) {
    TweenerCore& tween = TweenManager::SpawnTweener();
    tween.Setup(Motion::Offsets, TweenValueKind::Vector3, std::move(getter), std::move(setter), {}, duration);
    // The track must cover the same duration as Setup. Both track builders take duration first,
    // although PunchValue itself takes the punch first.
    tween.track().BuildPunch(duration, punch, vibrato, elasticity);
    return Tween(tween);
}

}  // namespace Engine

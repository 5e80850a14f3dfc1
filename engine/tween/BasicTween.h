#pragma once

#include <cstdint>

#include "engine/tween/InplaceFunction.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/ease/AnimationCurve.h"
#include "engine/tween/ease/Easing.h"

namespace Engine {

class EngineObject;
class TweenCore;
enum class TweenEvent : std::uint8_t;
class TweenerCore;

// What Tween and Sequence handles share: settings (chainable), controls and queries. A handle is a
// pointer plus the generation it was issued for, so once its tween is killed or recycled it reads as
// inactive and every call is a harmless no-op. Copy handles freely; keep them across frames.
//
// Settings that shape a value tween (ease, From, relative, speed-based, snapping) do nothing on a
// sequence, which runs on linear time. Controls do nothing on a tween nested in a sequence.
template <class Self>
class BasicTween {
public:
    BasicTween() = default;

    // Settings.
    Self& SetAutoKill(bool autoKill = true);
    // loops: -1 forever, 0 or 1 once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Only before the tween starts.
    Self& SetDelay(float seconds);
    // Multiplies the tween's delta: 2 plays twice as fast, 1/d stretches a 1 s tween to d seconds.
    Self& SetTimeScale(float scale);
    // The phase that drives the tween, and whether it ignores Time::timeScale.
    Self& SetUpdate(UpdateType type, bool unscaled = false);
    Self& SetUpdate(bool unscaled);
    Self& SetTarget(const void* target);
    // Kills the tween as soon as `owner` is destroyed, before it could touch it.
    Self& SetLink(const EngineObject& owner);
    Self& SetEase(Ease ease);
    // Back overshoot, Elastic amplitude or Flash count.
    Self& SetEase(Ease ease, float overshoot);
    // Elastic amplitude and period, or Flash count and decay.
    Self& SetEase(Ease ease, float overshoot, float period);
    Self& SetEase(const AnimationCurve& curve);
    Self& SetEase(EaseFunction function);
    // The duration given at creation is read as units per second.
    Self& SetSpeedBased(bool speedBased = true);
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true);
    // Round every component to whole units.
    Self& SetSnapping(bool snapping = true);
    // Tween from the given end value back to the current one; the target jumps there at once.
    Self& From(bool relative = false);
    // Tween from `value` (or current + value) to the end value. T is the tween's value type, or a
    // float standing for every axis of a vector or for the alpha of a colour.
    template <class T>
    Self& From(T value, bool setImmediately = true, bool relative = false) {
        return FromValue(TweenValue::Of(value), TweenValueKindOf<T>(), setImmediately, relative);
    }

    Self& OnStart(TweenCallback callback);
    // Every time it starts playing: after the first delay, and on each resume from a pause.
    Self& OnPlay(TweenCallback callback);
    Self& OnUpdate(TweenCallback callback);
    Self& OnStepComplete(TweenCallback callback);
    Self& OnComplete(TweenCallback callback);
    // When it reaches its start again: Rewind, Restart, Goto(0) or playing backwards.
    Self& OnRewind(TweenCallback callback);
    Self& OnKill(TweenCallback callback);

    // Controls.
    void Play() const;
    void Pause() const;
    void PlayForward() const;
    void PlayBackwards() const;
    void Restart(bool includeDelay = true) const;
    // Back to the start and paused.
    void Rewind(bool includeDelay = true) const;
    void Complete() const;
    // Stops the tween for good; with `complete` it first jumps to the end (raising OnComplete).
    void Kill(bool complete = false) const;
    // Jumps to `time` (loops included) and keeps playing when andPlay is true, else pauses there.
    void Goto(float time, bool andPlay = false) const;

    // Queries; an inactive handle reads as stopped, empty and zero.
    bool IsActive() const { return live() != nullptr; }
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    float timeScale() const;

    bool operator==(const BasicTween&) const = default;

protected:
    BasicTween(TweenCore& core);  // NOLINT: issued by the engine only
    TweenCore* live() const;
    TweenerCore* tweener() const;
    Self& self() { return static_cast<Self&>(*this); }
    Self& FromValue(TweenValue value, TweenValueKind kind, bool setImmediately, bool relative);
    Self& SetCallback(TweenEvent event, TweenCallback callback);

private:
    TweenCore* _core = nullptr;
    std::uint32_t _generation = 0;
};

}  // namespace Engine

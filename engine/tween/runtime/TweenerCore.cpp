/*
 * Moves a value along a straight change, a rotation, a path or an offset track. Setup and the
 * editing calls only store settings; Startup then reads the start value, resolves the end and
 * change, and converts a speed into a duration. From then on Apply works out the value from the
 * cursor alone, so jumps and backward moves need no history. Editing that feeds Startup is refused
 * once it has run.
 */
#include "engine/tween/runtime/TweenerCore.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

void TweenerCore::Setup(Motion motion, TweenValueKind kind, Getter getter, Setter setter, TweenValue end,
                        float duration) {
    _motion = motion;
    _kind = kind;
    _getter = std::move(getter);
    _setter = std::move(setter);
    _end = end;
    // For a speed-based tween this holds units per second until Startup replaces it with seconds.
    _duration = duration > 0.f ? duration : 0.f;
}

void TweenerCore::SetPath(std::span<const Vector3> waypoints, int resolution) {
    // Copied because the path is built only in Startup, when its start position is known.
    _waypoints.assign(waypoints.begin(), waypoints.end());
    _resolution = resolution;
}

bool TweenerCore::Editable(const char* what) const {
    if (!startupDone()) return true;
    Log::Error(std::string(what) + " ignored: the tween has already started");
    return false;
}

void TweenerCore::SetSpeedBased(bool speedBased) {
    if (Editable("SetSpeedBased")) _speedBased = speedBased;
}

void TweenerCore::SetRelative(bool relative) {
    if (Editable("SetRelative")) _relative = relative;
}

void TweenerCore::SetFrom(bool relative) {
    if (!interpolates()) {
        Log::Error("From is not available on paths, shakes and punches");
        return;
    }
    if (!Editable("From")) return;
    TweenValue current = _getter();
    // The current value becomes the end: with a current value of 10 and a given 3, the tween runs
    // from 3 to 10, or from 13 to 10 when relative.
    _start = relative ? current + _end : _end;
    _end = current;
    // Both ends are final now; without the flags Startup would read the start again and add it to
    // a relative end.
    _startFixed = _endFixed = true;
    Set(_start);
}

bool TweenerCore::SetFromValue(TweenValue value, TweenValueKind kind, bool setImmediately, bool relative) {
    // A single number may stand for a uniform vector (a scale from 0) or a colour's alpha (a fade in).
    bool widened = kind == TweenValueKind::Float && _kind != TweenValueKind::Float;
    if (!interpolates() || (kind != _kind && !widened)) {
        Log::Error("From value ignored: its type does not match the tween's");
        return false;
    }
    if (!Editable("From")) return false;
    TweenValue current = _getter();
    if (widened && _kind == TweenValueKind::Color) {
        // Only alpha is meant to differ. A relative value uses zeros for the colour channels
        // because current is added below, which would otherwise double them.
        value = {relative ? 0.f : current.x, relative ? 0.f : current.y, relative ? 0.f : current.z, value.x};
    } else if (widened) {
        value = {value.x, value.x, _kind == TweenValueKind::Vector3 ? value.x : 0.f, 0.f};
    }
    _start = relative ? current + value : value;
    _startFixed = true;
    if (setImmediately) Set(_start);
    return true;
}

bool TweenerCore::Startup() {
    if (!_startFixed) _start = _getter();
    switch (_motion) {
        case Motion::Offsets:
            // Returns before the speed conversion, since a track has no distance to divide and its
            // duration stays in seconds.
            _change = {};
            return true;  // the track is already laid out
        case Motion::Path:
            if (!_path.Build(_start.xyz(), _waypoints, _resolution, _relative ? _start.xyz() : Vector3{}))
                return false;
            _end = TweenValue::Of(_path.endPoint());
            // The displacement of one whole lap, which Apply adds per loop when the path is
            // incremental.
            _change = _end - _start;
            break;
        case Motion::Lerp:
        case Motion::Rotation:
            if (_relative && !_endFixed) _end = _start + _end;
            ComputeChange();
            break;
    }
    if (_speedBased) {
        // A distance of 10 at speed 5 takes 2 seconds; a speed of zero gives a zero duration,
        // which completes at once.
        float speed = _duration;
        _duration = speed > 0.f ? Distance() / speed : 0.f;
    }
    return true;
}

void TweenerCore::ComputeChange() {
    _change = _end - _start;
    if (_motion == Motion::Rotation && _rotateMode == RotateMode::Fast) {
        // The remainder lies within -180 to 180, so the turn takes the short way: from 10 to 350
        // the change of 340 becomes -20.
        _change.x = std::remainder(_change.x, 360.f);
        _change.y = std::remainder(_change.y, 360.f);
        _change.z = std::remainder(_change.z, 360.f);
    }
}

float TweenerCore::Distance() const {
    return _motion == Motion::Path ? _path.length() : _change.Length();
}

void TweenerCore::Apply(const Cursor&, const Cursor& to, MoveMode) {
    // With no duration there is no fraction to compute, so the value sits at the start until the
    // cursor is complete.
    float fraction = _duration > 0.f ? to.position / _duration : (to.complete ? 1.f : 0.f);
    // Mirrored before easing, so the way back retraces the same curve in reverse.
    if (loopType() == LoopType::Yoyo && (to.loops & 1)) fraction = 1.f - fraction;
    float eased = _ease.Evaluate(fraction);
    // Each finished loop shifts the value by one full change: start 0, change 5, loop 2 and eased
    // 0.5 give 12.5.
    float lap = loopType() == LoopType::Incremental ? float(to.loops) : 0.f;
    switch (_motion) {
        case Motion::Lerp:
        case Motion::Rotation:
            Set(_start + _change * (eased + lap));
            break;
        case Motion::Path: {
            Vector3 p = _path.PointAt(eased) + _change.xyz() * lap;
            Vector3 d = _path.DirectionAt(eased);
            // The fourth component carries the heading in the x/y plane, in degrees.
            Set({p.x, p.y, p.z, std::atan2(d.y, d.x) * Mathf::Rad2Deg});
            break;
        }
        case Motion::Offsets:
            Set(_start + TweenValue::Of(_track.Evaluate(eased)));
            break;
    }
}

void TweenerCore::Recycle() {
    // The base reset also clears _startupDone, which reopens the editing calls for the next use.
    TweenCore::Recycle();
    _getter = nullptr;
    _setter = nullptr;
    _start = _end = _change = {};
    _ease.Set(Ease::Unset);
    _motion = Motion::Lerp;
    _kind = TweenValueKind::Float;
    _rotateMode = RotateMode::Fast;
    _snapping = _speedBased = _relative = _startFixed = _endFixed = false;
    _resolution = 10;
    _waypoints.clear();
    _path.Clear();
    _track.Clear();
}

}  // namespace Engine

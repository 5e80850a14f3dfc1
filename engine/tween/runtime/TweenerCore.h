#pragma once

#include <span>
#include <vector>

#include "engine/tween/TweenValue.h"
#include "engine/tween/ease/TweenEase.h"
#include "engine/tween/motion/BezierPath.h"
#include "engine/tween/motion/OffsetTrack.h"
#include "engine/tween/runtime/TweenCore.h"

namespace Engine {

// A tween that drives one value through a getter and a setter: a straight interpolation, a
// rotation in Euler angles, a Bezier path, or a shake/punch track of offsets.
class TweenerCore final : public TweenCore {
public:
    using Getter = InplaceFunction<TweenValue()>;
    // A path also passes its direction of travel in w (degrees about z).
    using Setter = InplaceFunction<void(const TweenValue&)>;
    enum class Motion : std::uint8_t { Lerp, Rotation, Path, Offsets };

    TweenerCore() : TweenCore(Kind::Tweener) {}

    void Setup(Motion motion, TweenValueKind kind, Getter getter, Setter setter, TweenValue end,
               float duration);
    void SetRotateMode(RotateMode mode) { _rotateMode = mode; }
    // Waypoints in triples (checked by the caller); the path is laid out from the start value.
    void SetPath(std::span<const Vector3> waypoints, int resolution);
    OffsetTrack& track() { return _track; }

    TweenEase& ease() { return _ease; }
    void SetSnapping(bool snapping) { _snapping = snapping; }
    void SetSpeedBased(bool speedBased);
    void SetRelative(bool relative);
    // From the given end value to the current one; the target jumps to the start at once.
    void SetFrom(bool relative);
    // From `value` (or current + value) to the end value; false when the kinds differ.
    bool SetFromValue(TweenValue value, TweenValueKind kind, bool setImmediately, bool relative);

protected:
    bool Startup() override;
    bool lengthKnown() const override { return !_speedBased || startupDone(); }
    void Apply(const Cursor& from, const Cursor& to, MoveMode mode) override;
    void Recycle() override;

private:
    bool interpolates() const { return _motion == Motion::Lerp || _motion == Motion::Rotation; }
    bool Editable(const char* what) const;
    void ComputeChange();
    float Distance() const;
    void Set(TweenValue value) { _setter(_snapping ? value.Rounded() : value); }

    // What every frame reads first, together.
    TweenValue _start, _change;
    Motion _motion = Motion::Lerp;
    TweenValueKind _kind = TweenValueKind::Float;
    RotateMode _rotateMode = RotateMode::Fast;
    bool _snapping = false;
    bool _speedBased = false;
    bool _relative = false;
    bool _startFixed = false;
    bool _endFixed = false;
    TweenEase _ease;
    Setter _setter;
    // Read at start-up, or only by some motions.
    Getter _getter;
    TweenValue _end;
    int _resolution = 10;
    std::vector<Vector3> _waypoints;
    BezierPath _path;
    OffsetTrack _track;
};

}  // namespace Engine

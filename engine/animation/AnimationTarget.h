#pragma once

#include <functional>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace Engine {

class CanvasGroup;
class Transform;

// One clip curve bound to the object it drives. Bound when a state starts, so playback itself is
// only a curve evaluation and a setter call; the handles are checked, so a destroyed target is
// skipped rather than written to.
class AnimationTarget {
public:
    using FloatSetter = std::function<void(float)>;

    // Finds the curve's object below `root` and its property. `custom` is the setter bound under the
    // property's name (Float curves only; may be null). Logs a warning naming `owner` and the clip
    // when the target is missing; the target then does nothing.
    void Bind(Transform& root, const AnimationClip::Curve& curve, const FloatSetter* custom,
              std::string_view owner, std::string_view clip);
    void Apply(float value) const;

private:
    AnimationProperty::Kind _kind = AnimationProperty::Kind::Float;
    Ref<Transform> _transform;
    Ref<CanvasGroup> _group;
    const FloatSetter* _setter = nullptr;
};

}  // namespace Engine

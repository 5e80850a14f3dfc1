/*
 * Tweens a transform's position relative to its parent. Read packs the local position into a
 * TweenValue, and Write, Distance and CreateTween unpack it again with xyz(), so the four have to
 * keep to the same space and the same three components.
 */
#include "framework/sequence/step/AnimationSequenceStepTransformMove.h"

#include "engine/tween/TransformTweens.h"

namespace Quorix::Framework {

Engine::TweenValue AnimationSequenceStepTransformMove::Read(const Engine::Transform& transform) const {
    return Engine::TweenValue::Of(transform.localPosition());
}

void AnimationSequenceStepTransformMove::Write(Engine::Transform& transform,
                                               const Engine::TweenValue& value) const {
    transform.SetLocalPosition(value.xyz());
}

float AnimationSequenceStepTransformMove::Distance(const Engine::TweenValue& from,
                                                   const Engine::TweenValue& to) const {
    // Straight-line length in the parent's units: from (0, 0, 0) to (3, 4, 0) it is 5.
    return Engine::Vector3::Distance(from.xyz(), to.xyz());
}

Engine::Tween AnimationSequenceStepTransformMove::CreateTween(Engine::Transform& transform,
                                                              const Engine::TweenValue& from,
                                                              const Engine::TweenValue& to,
                                                              float duration) const {
    // The start is taken from `from`, not from where the transform stands.
    return Engine::TransformTweens::LocalMove(transform, to.xyz(), duration, _snapping)
        .From(from.xyz(), false);
}

}  // namespace Quorix::Framework

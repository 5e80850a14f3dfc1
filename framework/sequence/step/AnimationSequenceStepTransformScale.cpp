/*
 * Tweens a transform's local scale. The scale travels as a three-component TweenValue: Read packs
 * it, while Write, Distance and CreateTween take it out with xyz(), so a change of layout has to
 * be made in all of them.
 */
#include "framework/sequence/step/AnimationSequenceStepTransformScale.h"

#include "engine/tween/TransformTweens.h"

namespace Quorix::Framework {

Engine::TweenValue AnimationSequenceStepTransformScale::Read(const Engine::Transform& transform) const {
    return Engine::TweenValue::Of(transform.localScale());
}

void AnimationSequenceStepTransformScale::Write(Engine::Transform& transform,
                                                const Engine::TweenValue& value) const {
    transform.SetLocalScale(value.xyz());
}

float AnimationSequenceStepTransformScale::Distance(const Engine::TweenValue& from,
                                                    const Engine::TweenValue& to) const {
    // Counts all three axes together: growing evenly from (1, 1, 1) to (2, 2, 2) is about 1.73,
    // not 1.
    return Engine::Vector3::Distance(from.xyz(), to.xyz());
}

Engine::Tween AnimationSequenceStepTransformScale::CreateTween(Engine::Transform& transform,
                                                               const Engine::TweenValue& from,
                                                               const Engine::TweenValue& to,
                                                               float duration) const {
    return Engine::TransformTweens::Scale(transform, to.xyz(), duration).From(from.xyz(), false);
}

}  // namespace Quorix::Framework

/*
 * Tweens a transform's local rotation, handled throughout as a vector of three Euler angles in
 * degrees. Read and Write exchange that vector with the transform, CreateTween adds the rotate
 * mode, and Distance compares two such vectors by direction.
 */
#include "framework/sequence/step/AnimationSequenceStepTransformRotate.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"

namespace Quorix::Framework {

Engine::TweenValue AnimationSequenceStepTransformRotate::Read(const Engine::Transform& transform) const {
    return Engine::TweenValue::Of(transform.localEulerAngles());
}

void AnimationSequenceStepTransformRotate::Write(Engine::Transform& transform,
                                                 const Engine::TweenValue& value) const {
    transform.SetLocalEulerAngles(value.xyz());
}

float AnimationSequenceStepTransformRotate::Distance(const Engine::TweenValue& from,
                                                     const Engine::TweenValue& to) const {
    constexpr float kNearZero = 1e-5f;
    const Engine::Vector3 a = from.xyz(), b = to.xyz();
    const float lengthA = a.magnitude(), lengthB = b.magnitude();
    // A vector of almost no length has no direction, and dividing by its length would give
    // infinity or NaN, so the distance is 0.
    if (lengthA < kNearZero || lengthB < kNearZero) return 0.f;
    const float cosine = Engine::Vector3::Dot(a, b) / (lengthA * lengthB);
    // Rounding can carry the cosine slightly past 1, where acos returns NaN; hence the clamp. For
    // (90, 0, 0) and (0, 90, 0) the cosine is 0 and the result 90.
    return std::acos(Engine::Mathf::Clamp(cosine, -1.f, 1.f)) * Engine::Mathf::Rad2Deg;
}

Engine::Tween AnimationSequenceStepTransformRotate::CreateTween(Engine::Transform& transform,
                                                                const Engine::TweenValue& from,
                                                                const Engine::TweenValue& to,
                                                                float duration) const {
    return Engine::TransformTweens::LocalRotate(transform, to.xyz(), duration, _rotateMode)
        .From(from.xyz(), false);
}

}  // namespace Quorix::Framework

/*
 * Declares the step that takes a local scale to the vector stored in its base class. It adds no
 * settings of its own, so the overrides depend only on their arguments and the object keeps no
 * state between calls.
 */
#pragma once

#include "framework/sequence/step/AnimationSequenceStepTransform.h"

namespace Quorix::Framework {

// Scales a transform.
class AnimationSequenceStepTransformScale final : public AnimationSequenceStepTransform {
protected:
    std::string_view labelFormat() const override { return "{0}: DOScale"; }
    Engine::TweenValue Read(const Engine::Transform& transform) const override;
    void Write(Engine::Transform& transform, const Engine::TweenValue& value) const override;
    float Distance(const Engine::TweenValue& from, const Engine::TweenValue& to) const override;
    Engine::Tween CreateTween(Engine::Transform& transform, const Engine::TweenValue& from,
                              const Engine::TweenValue& to, float duration) const override;
};

}  // namespace Quorix::Framework

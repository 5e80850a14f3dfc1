/*
 * Declares the alpha step: one authored number plus the hooks through which the base class reads,
 * writes, measures and tweens a canvas group.
 */
#pragma once

#include "framework/sequence/step/AnimationSequenceStepAction.h"

namespace Quorix::Framework {

// Fades a canvas group's alpha.
class AnimationSequenceStepCanvasGroup final : public AnimationSequenceStepAction<Engine::CanvasGroup> {
public:
    void SetValue(float alpha) { _value = alpha; }

protected:
    std::string_view labelFormat() const override { return "{0}: DOFade"; }
    Engine::TweenValue Read(const Engine::CanvasGroup& group) const override;
    void Write(Engine::CanvasGroup& group, const Engine::TweenValue& value) const override;
    // The base class takes this as the end alpha, or adds it to the start when the step is
    // relative: 0.25 with a value of 0.5 ends at 0.75. A live target object overrides both.
    Engine::TweenValue Value() const override { return Engine::TweenValue::Of(_value); }
    float Distance(const Engine::TweenValue& from, const Engine::TweenValue& to) const override;
    Engine::Tween CreateTween(Engine::CanvasGroup& group, const Engine::TweenValue& from,
                              const Engine::TweenValue& to, float duration) const override;

private:
    float _value = 0.f;
};

}  // namespace Quorix::Framework

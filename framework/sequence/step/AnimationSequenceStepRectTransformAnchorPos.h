/*
 * Declares the two-axis anchored-position step. The authored vector and the snapping flag come
 * from the parent class, and the hooks here tell the base class how to use them.
 */
#pragma once

#include "framework/sequence/step/AnimationSequenceStepRectTransform.h"

namespace Quorix::Framework {

// Moves a rect's anchored position (x and y of the value).
class AnimationSequenceStepRectTransformAnchorPos final : public AnimationSequenceStepRectTransform {
protected:
    std::string_view labelFormat() const override { return "{0}: DOAnchorPos"; }
    Engine::TweenValue Read(const Engine::RectTransform& rect) const override;
    void Write(Engine::RectTransform& rect, const Engine::TweenValue& value) const override;
    // The authored z is dropped: (10, 20, 5) gives (10, 20). Depth therefore stays as it is, in
    // relative steps too.
    Engine::TweenValue Value() const override { return Engine::TweenValue::Of(_value.xy()); }
    float Distance(const Engine::TweenValue& from, const Engine::TweenValue& to) const override;
    Engine::Tween CreateTween(Engine::RectTransform& rect, const Engine::TweenValue& from,
                              const Engine::TweenValue& to, float duration) const override;
};

}  // namespace Quorix::Framework

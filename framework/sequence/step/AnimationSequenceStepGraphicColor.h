/*
 * Declares the colour step: an authored colour plus the hooks through which the base class reads,
 * writes, measures and tweens a graphic.
 */
#pragma once

#include "engine/core/Math.h"
#include "framework/sequence/step/AnimationSequenceStepAction.h"

namespace Quorix::Framework {

// Tweens a graphic's colour, alpha included.
class AnimationSequenceStepGraphicColor final : public AnimationSequenceStepAction<Engine::Graphic> {
public:
    void SetValue(Engine::Color color) { _value = color; }

protected:
    std::string_view labelFormat() const override { return "{0}: DOColor"; }
    Engine::TweenValue Read(const Engine::Graphic& graphic) const override;
    void Write(Engine::Graphic& graphic, const Engine::TweenValue& value) const override;
    // For a relative step the base class adds this to the start channel by channel, alpha
    // included, so the white default is a change in every channel and not a neutral value. A live
    // target's colour is used instead when there is one.
    Engine::TweenValue Value() const override { return Engine::TweenValue::Of(_value); }
    // How much the sum of the channels changes.
    float Distance(const Engine::TweenValue& from, const Engine::TweenValue& to) const override;
    Engine::Tween CreateTween(Engine::Graphic& graphic, const Engine::TweenValue& from,
                              const Engine::TweenValue& to, float duration) const override;

private:
    Engine::Color _value = Engine::Color::white();
};

}  // namespace Quorix::Framework

#pragma once

#include "engine/tween/TweenTypes.h"
#include "framework/sequence/step/AnimationSequenceStepTransform.h"

namespace Quorix::Framework {

// Turns a transform's local rotation to Euler angles (degrees).
class AnimationSequenceStepTransformRotate final : public AnimationSequenceStepTransform {
public:
    void SetRotateMode(Engine::RotateMode mode) { _rotateMode = mode; }

protected:
    std::string_view labelFormat() const override { return "{0}: DOLocalRotate"; }
    Engine::TweenValue Read(const Engine::Transform& transform) const override;
    void Write(Engine::Transform& transform, const Engine::TweenValue& value) const override;
    // Degrees between the two angle vectors taken as directions.
    float Distance(const Engine::TweenValue& from, const Engine::TweenValue& to) const override;
    Engine::Tween CreateTween(Engine::Transform& transform, const Engine::TweenValue& from,
                              const Engine::TweenValue& to, float duration) const override;

private:
    Engine::RotateMode _rotateMode = Engine::RotateMode::Fast;
};

}  // namespace Quorix::Framework

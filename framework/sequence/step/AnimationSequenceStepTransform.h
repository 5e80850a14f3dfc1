#pragma once

#include "engine/core/Math.h"
#include "framework/sequence/step/AnimationSequenceStepAction.h"

namespace Quorix::Framework {

// The transform steps: an authored vector (position, Euler angles or scale).
class AnimationSequenceStepTransform : public AnimationSequenceStepAction<Engine::Transform> {
public:
    void SetValue(Engine::Vector3 value) { _value = value; }

protected:
    Engine::TweenValue Value() const override { return Engine::TweenValue::Of(_value); }

    Engine::Vector3 _value{};
};

}  // namespace Quorix::Framework

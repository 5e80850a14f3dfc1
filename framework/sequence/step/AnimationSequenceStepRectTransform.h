#pragma once

#include "engine/core/Math.h"
#include "framework/sequence/step/AnimationSequenceStepAction.h"

namespace Quorix::Framework {

// The anchored-position steps: an authored vector and whole-unit snapping.
class AnimationSequenceStepRectTransform : public AnimationSequenceStepAction<Engine::RectTransform> {
public:
    void SetValue(Engine::Vector3 value) { _value = value; }
    void SetSnapping(bool snapping) { _snapping = snapping; }

protected:
    Engine::Vector3 _value{};
    bool _snapping = false;
};

}  // namespace Quorix::Framework

#pragma once

#include "framework/sequence/step/AnimationSequenceStep.h"

namespace Quorix::Framework {

// A pause of its duration at the end of the sequence.
class AnimationSequenceStepInterval final : public AnimationSequenceStep {
public:
    std::string displayName() const override { return "Interval"; }
    void AddToSequence(AnimationSequence& sequence) override;

    void SetDuration(float seconds) { _duration = seconds; }

private:
    float _duration = 0.f;
};

}  // namespace Quorix::Framework

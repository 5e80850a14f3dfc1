#pragma once

#include <string>

namespace Quorix::Framework {

class AnimationSequence;

// One entry of an AnimationSequence's step list.
class AnimationSequenceStep {
public:
    virtual ~AnimationSequenceStep() = default;

    // The label an authoring list shows for the step.
    virtual std::string displayName() const = 0;
    // Adds the step's tween, interval or callback to the sequence being built.
    virtual void AddToSequence(AnimationSequence& sequence) = 0;
};

}  // namespace Quorix::Framework

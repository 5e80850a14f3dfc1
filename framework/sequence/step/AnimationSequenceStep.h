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
    // Once the whole sequence is built: puts what the step animates back at its start value, so it
    // shows that until the step runs. Steps that animate nothing have nothing to put back.
    virtual void ShowStartValue() {}
};

}  // namespace Quorix::Framework

/*
 * Appends a pause of the stored length to the sequence under construction, without creating a
 * tween.
 */
#include "framework/sequence/step/AnimationSequenceStepInterval.h"

#include "framework/sequence/AnimationSequence.h"

namespace Quorix::Framework {

void AnimationSequenceStepInterval::AddToSequence(AnimationSequence& sequence) {
    sequence.sequence().AppendInterval(_duration);
}

}  // namespace Quorix::Framework

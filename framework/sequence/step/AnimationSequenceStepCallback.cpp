#include "framework/sequence/step/AnimationSequenceStepCallback.h"

#include "framework/sequence/AnimationSequence.h"

namespace Quorix::Framework {

void AnimationSequenceStepCallback::AddToSequence(AnimationSequence& sequence) {
    // The sequence dies with the component that owns this step.
    auto raise = [this] { _callback.Invoke(); };
    if (_isInserted)
        sequence.sequence().InsertCallback(_insertTime, raise);
    else
        sequence.sequence().AppendCallback(raise);
}

}  // namespace Quorix::Framework

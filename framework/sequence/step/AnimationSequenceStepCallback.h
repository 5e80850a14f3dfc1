#pragma once

#include "engine/app/ListenerList.h"
#include "framework/sequence/step/AnimationSequenceStep.h"

namespace Quorix::Framework {

// Raises its listeners when the sequence reaches it: at its own time when inserted, else at the end
// of what came before.
class AnimationSequenceStepCallback final : public AnimationSequenceStep {
public:
    std::string displayName() const override { return "Callback"; }
    void AddToSequence(AnimationSequence& sequence) override;

    Engine::ListenerList<>& callback() { return _callback; }
    void SetInsertTime(float seconds) {
        _isInserted = true;
        _insertTime = seconds;
    }

private:
    bool _isInserted = false;
    float _insertTime = 0.f;
    Engine::ListenerList<> _callback;
};

}  // namespace Quorix::Framework

/*
 * Turns the authored steps into one tween sequence and ties it to the component's life: enabling
 * can build, restart or play it, disabling can kill it, and destruction always does. While a
 * sequence is active, building again does nothing.
 */
#include "framework/sequence/AnimationSequence.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

namespace Quorix::Framework {
namespace {

template <class Flags>
bool Has(Flags flags, Flags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}  // namespace

Engine::RectTransform* AnimationSequence::rectTransform() {
    if (!_rectTransform) _rectTransform = Engine::RectTransform::From(cachedTransform());
    return _rectTransform.get();
}

Engine::Graphic* AnimationSequence::graphic() {
    if (!_graphic) _graphic = GetComponent<Engine::Graphic>();
    return _graphic.get();
}

void AnimationSequence::Construct() {
    if (_sequence.IsActive()) return;
    _sequence = Engine::Tweens::NewSequence();
    // List order matters, as each step reads its start from where the earlier ones left the
    // target. With alpha 0 and steps to 1 and then 0.5, the second starts at 1; the reverse pass
    // below then restores 1, then 0.
    for (const auto& step : _steps) step->AddToSequence(*this);
    // Building left every target at its last step's end value. Put back in reverse, each target ends
    // at its first step's start, as the sequence's own rewind leaves them.
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) (*step)->ShowStartValue();
    _sequence.SetAutoKill(_isAutoKill)
        .SetLoops(_loopCount, _loopType)
        .SetUpdate(_updateType, _isIndependentUpdate);
}

void AnimationSequence::OnEnable() {
    // Construct comes first so that Restart and Play have a sequence to act on. All is 14 = 2 + 4
    // + 8, so it passes the three tests in turn.
    if (Has(_actionWhenEnabled, ActionWhenEnabled::Construct)) Construct();
    if (Has(_actionWhenEnabled, ActionWhenEnabled::Restart) && _sequence.IsActive()) _sequence.Restart(true);
    if (Has(_actionWhenEnabled, ActionWhenEnabled::Play) && _sequence.IsActive()) _sequence.Play();
}

void AnimationSequence::OnDisable() {
    if (Has(_actionWhenDisabled, ActionWhenDisabled::Kill)) _sequence.Kill();
}

void AnimationSequence::OnDestroy() {
    // Callback steps capture their own pointer and are owned by this component, so the sequence
    // must not outlive it, whatever the disable action is.
    _sequence.Kill();
}

}  // namespace Quorix::Framework

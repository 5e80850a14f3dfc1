#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTypes.h"
#include "framework/core/CachedComponent.h"
#include "framework/sequence/step/AnimationSequenceStep.h"

namespace Engine {
class Graphic;
class RectTransform;
}  // namespace Engine

namespace Quorix::Framework {

// What enabling the component does; flags.
enum class ActionWhenEnabled : int { None = 0, Construct = 2, Restart = 4, Play = 8, All = 14 };
// What disabling it does; flags.
enum class ActionWhenDisabled : int { None = 0, Kill = 2 };

// A data-driven animation: its steps, authored in a template, become one tween sequence when the
// component is enabled. Each tween step puts its target at the step's end value while the sequence
// is built, so the next step on the same target starts from there.
class AnimationSequence final : public CachedComponent {
public:
    // Builds the sequence unless the current one is still alive. A new sequence plays at once.
    void Construct();
    Engine::Sequence& sequence() { return _sequence; }

    // This object's own rect transform and graphic (nullptr when it has none).
    Engine::RectTransform* rectTransform();
    Engine::Graphic* graphic();

    // Authoring, before the component is first enabled.
    template <class Step>
    Step& AddStep() {
        auto step = std::make_unique<Step>();
        Step& added = *step;
        _steps.push_back(std::move(step));
        return added;
    }
    const std::vector<std::unique_ptr<AnimationSequenceStep>>& steps() const { return _steps; }
    void SetAutoKill(bool autoKill) { _isAutoKill = autoKill; }
    void SetActionWhenEnabled(ActionWhenEnabled action) { _actionWhenEnabled = action; }
    void SetActionWhenDisabled(ActionWhenDisabled action) { _actionWhenDisabled = action; }
    // The tween engine's convention: -1 endless, 0 or 1 once.
    void SetLoops(int count, Engine::LoopType type) {
        _loopCount = count;
        _loopType = type;
    }
    void SetUpdate(Engine::UpdateType type, bool independent) {
        _updateType = type;
        _isIndependentUpdate = independent;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<std::unique_ptr<AnimationSequenceStep>> _steps;
    bool _isAutoKill = true;
    ActionWhenEnabled _actionWhenEnabled = ActionWhenEnabled::Construct;
    ActionWhenDisabled _actionWhenDisabled = ActionWhenDisabled::None;
    int _loopCount = 0;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    Engine::UpdateType _updateType = Engine::UpdateType::Normal;
    bool _isIndependentUpdate = false;
    Engine::Sequence _sequence;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Graphic> _graphic;
};

}  // namespace Quorix::Framework

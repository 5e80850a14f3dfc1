#include "framework/popup/UIPopupBehaviour.h"

#include <algorithm>

#include "engine/automation/AutomationDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/core/CanvasGroup.h"
#include "framework/popup/transition/UIPopupTransition.h"

namespace Quorix::Framework {
namespace {

// QA scripts read the popup stack from every dump, also while it is empty.
[[maybe_unused]] const int s_dumpSection =
    Engine::AutomationDump::AddSection("popups", &UIPopupBehaviour::DumpStack);

}  // namespace

UIPopupBehaviour::UIPopupBehaviour() : _openDuration(0.2f), _closeDuration(0.2f), _allowClose(true) {}

void UIPopupBehaviour::Awake() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!_canvasGroup) Engine::Log::Error("UIPopupBehaviour: popup '" + name() + "' has no CanvasGroup");
    Activate();
    BuildSequence();
}

void UIPopupBehaviour::Activate() {
    SetLive(true);
    if (!s_popupStack.empty())
        if (UIPopupBehaviour* below = s_popupStack.back().get()) below->SetLive(false);
    s_popupStack.push_back(this);
}

void UIPopupBehaviour::SetLive(bool live) {
    SetEnabled(live);
    if (Engine::CanvasGroup* group = _canvasGroup.get()) group->SetInteractable(live);
}

void UIPopupBehaviour::BuildSequence() {
    _sequence = Engine::Tweens::NewSequence()
                    .SetAutoKill(false)
                    .SetUpdate(Engine::UpdateType::Normal, true)
                    .OnComplete([this] { Sequence_OnComplete(); })
                    .OnRewind([this] { Sequence_OnRewind(); });

    std::vector<UIPopupTransition*> transitions;
    gameObject()->GetComponents(transitions);
    _sequenceOfTransitions = !transitions.empty() && _openDuration > 0.f && _closeDuration > 0.f;
    if (_sequenceOfTransitions) {
        // Played at speed 1 the sequence lasts as long as its longest transition.
        for (UIPopupTransition* transition : transitions) {
            Engine::Tween tween = transition->ConstructTransition(*this);
            if (tween.IsActive()) _sequence.Insert(0.f, tween);
        }
        return;
    }
    // No transitions: a one-second timer stretched to the wanted duration.
    _sequence.AppendInterval(1.f);
    if (_openDuration > 0.f) {
        _sequence.SetTimeScale(1.f / _openDuration);
        _sequence.PlayForward();
    } else {
        _sequence.Complete();
    }
}

void UIPopupBehaviour::Sequence_OnComplete() {
    _phase = Phase::Shown;
    // A popup covered while it was still opening stays disabled until the one above it goes.
    if (isTop()) SetLive(true);
    _onShow.Invoke();
}

void UIPopupBehaviour::Sequence_OnRewind() {
    Engine::GameObject::Destroy(gameObject());
}

void UIPopupBehaviour::Update() {
    const Engine::CanvasGroup* group = _canvasGroup.get();
    if (group && group->interactable() && _allowClose && Engine::Input::GetKeyDown(Engine::Key::Escape))
        StartClosing();
}

void UIPopupBehaviour::Close() {
    if (_allowClose) StartClosing();
}

void UIPopupBehaviour::ForceClose() {
    StartClosing();
}

void UIPopupBehaviour::StartClosing() {
    // A closing popup may already be rewound and waiting for its destruction at the end of the frame.
    if (_sequence.IsPlaying() || _phase == Phase::Closing) return;
    SetLive(false);
    _phase = Phase::Closing;
    _onClose.Invoke();
    if (_sequenceOfTransitions) {
        // The transitions last openDuration forward; backwards they must last closeDuration.
        _sequence.SetTimeScale(_openDuration / _closeDuration);
        _sequence.PlayBackwards();
    } else if (_closeDuration > 0.f) {
        _sequence.SetTimeScale(1.f / _closeDuration);
        _sequence.PlayBackwards();
    } else {
        _sequence.Rewind();
    }
}

void UIPopupBehaviour::OnDestroy() {
    SetLive(false);
    const bool wasTop = isTop();
    // Removed wherever it sits: a caller or a scene change may destroy a popup that is not on top.
    std::erase_if(s_popupStack, [this](const Engine::Ref<UIPopupBehaviour>& entry) {
        return !entry || entry.get() == this;
    });
    if (wasTop && !s_popupStack.empty()) {
        UIPopupBehaviour* top = s_popupStack.back().get();
        if (top && top->_phase != Phase::Closing && !top->gameObject()->isDestroying()) top->SetLive(true);
    }
    _sequence.Kill();
    _onClosed.Invoke();
}

std::string_view UIPopupBehaviour::PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Opening:
            return "opening";
        case Phase::Shown:
            return "shown";
        case Phase::Closing:
            return "closing";
    }
    return "";
}

nlohmann::json UIPopupBehaviour::DumpStack() {
    nlohmann::json popups = nlohmann::json::array();
    for (const Engine::Ref<UIPopupBehaviour>& entry : s_popupStack)
        if (const UIPopupBehaviour* popup = entry.get())
            popups.push_back({{"template", popup->_templateName},
                              {"object", popup->name()},
                              {"phase", PhaseName(popup->_phase)}});
    return popups;
}

}  // namespace Quorix::Framework

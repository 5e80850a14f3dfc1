#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/core/CachedComponent.h"

namespace Engine {
class CanvasGroup;
}

namespace Quorix::Framework {

// A modal popup: created from a template under the popup root, animated in by the transitions on its
// object, closed (by code, the back key or its background) by playing the same sequence backwards,
// then destroyed. Only the popup on top of the stack is enabled and interactable. Every timing runs
// on real time, so popups work while the game is paused with a time scale of 0.
class UIPopupBehaviour : public CachedComponent {
public:
    enum class Phase { Opening, Shown, Closing };

    UIPopupBehaviour();

    float openDuration() const { return _openDuration; }
    float closeDuration() const { return _closeDuration; }
    // Authored in the template, before the popup wakes.
    void SetOpenDuration(float seconds) { _openDuration = seconds; }
    void SetCloseDuration(float seconds) { _closeDuration = seconds; }
    bool allowClose() const { return _allowClose; }
    void SetAllowClose(bool allow) { _allowClose = allow; }

    Engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }
    // Raised when the opening animation has finished.
    Engine::ListenerList<>& onShow() { return _onShow; }
    // Raised when closing begins.
    Engine::ListenerList<>& onClose() { return _onClose; }
    // Raised when the popup object is destroyed, however that happens.
    Engine::ListenerList<>& onClosed() { return _onClosed; }

    Phase phase() const { return _phase; }
    // The template the popup was created from (empty for one built by other means).
    const std::string& templateName() const { return _templateName; }

    // Both ignore the request while the sequence plays (opening or already closing); Close also
    // while allowClose is false.
    void Close();
    void ForceClose();

    static int popupCount() { return int(s_popupStack.size()); }
    // One entry per open popup, bottom first: its template and its phase.
    static nlohmann::json DumpStack();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class UIPopupHelper;

    void Activate();
    // Enables the component and lets its group take input, or the reverse.
    void SetLive(bool live);
    void BuildSequence();
    void Sequence_OnComplete();
    void Sequence_OnRewind();
    void StartClosing();
    bool isTop() const { return !s_popupStack.empty() && s_popupStack.back().get() == this; }

    static std::string_view PhaseName(Phase phase);

    float _openDuration;
    float _closeDuration;
    bool _allowClose;
    Engine::ListenerList<> _onShow;
    Engine::ListenerList<> _onClosed;
    Engine::ListenerList<> _onClose;
    Engine::Sequence _sequence;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // The sequence is the transitions' tweens rather than a plain timer, so it closes at their speed.
    bool _sequenceOfTransitions = false;
    Phase _phase = Phase::Opening;
    std::string _templateName;

    static inline std::vector<Engine::Ref<UIPopupBehaviour>> s_popupStack;
};

}  // namespace Quorix::Framework

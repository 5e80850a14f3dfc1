#pragma once

#include "engine/app/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ease/Ease.h"
#include "framework/core/CachedComponent.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

// A panel that fades in and out through the CanvasGroup on its object. Hidden means inactive: a
// hidden panel costs nothing and takes no input. Every call cancels the fade in progress. Fades run
// on game time, as the screens it belongs to do.
class UIGroup : public Quorix::Framework::CachedComponent {
public:
    float fadeInDuration() const { return _fadeInDuration; }
    void SetFadeInDuration(float seconds) { _fadeInDuration = seconds; }
    Engine::Ease fadeInEase() const { return _fadeInEase; }
    void SetFadeInEase(Engine::Ease ease) { _fadeInEase = ease; }
    float fadeOutDuration() const { return _fadeOutDuration; }
    void SetFadeOutDuration(float seconds) { _fadeOutDuration = seconds; }
    Engine::Ease fadeOutEase() const { return _fadeOutEase; }
    void SetFadeOutEase(Engine::Ease ease) { _fadeOutEase = ease; }

    // Raised with true by Show and with false by Hide, before the fade.
    Engine::ListenerList<bool>& eventActive() { return _eventActive; }
    // The group on this object, looked up on first use; nullptr (logged) when there is none.
    Engine::CanvasGroup* canvasGroup();

    // Activates the panel and fades it in; a half-visible panel takes half the time.
    void Show();
    // Fades the panel out and deactivates it, or deactivates it at once. Nothing for an inactive panel.
    void Hide(bool immediately);

protected:
    void OnDestroy() override;

private:
    // The tween reads and writes through the checked handle, never a raw group pointer.
    float alpha() const;
    void SetAlpha(float alpha);

    float _fadeInDuration = 0.3f;
    Engine::Ease _fadeInEase = Engine::Ease::OutSine;
    float _fadeOutDuration = 0.2f;
    Engine::Ease _fadeOutEase = Engine::Ease::Linear;
    Engine::ListenerList<bool> _eventActive;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Tween _tween;
    bool _isDestroyed = false;
};

}  // namespace Game

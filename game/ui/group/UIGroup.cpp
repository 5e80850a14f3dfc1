/*
 * Fades a panel by tweening its CanvasGroup's alpha, with one tween handle shared by both
 * directions. Show activates the object before fading in; Hide deactivates it only once the fade
 * out completes. Without a CanvasGroup both still switch the object and raise the event, but skip
 * the fade.
 */
#include "game/ui/group/UIGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/core/CanvasGroup.h"

namespace Game {

Engine::CanvasGroup* UIGroup::canvasGroup() {
    if (!_canvasGroup) {
        _canvasGroup = GetComponent<Engine::CanvasGroup>();
        if (!_canvasGroup) Engine::Log::Error("UIGroup: '" + name() + "' has no CanvasGroup");
    }
    return _canvasGroup.get();
}

void UIGroup::Show() {
    if (_isDestroyed) return;
    cachedGameObject()->SetActive(true);
    Engine::CanvasGroup* group = canvasGroup();
    if (group) group->SetInteractable(true);
    _eventActive.Invoke(true);
    // A fade out still running would otherwise deactivate the panel just shown.
    _tween.Kill();
    if (!group) return;
    // The duration shrinks with the alpha already reached: from 0.5, the default 0.3 s becomes
    // 0.15 s.
    const float start = group->alpha();
    _tween = Engine::Tweens::To([this] { return alpha(); }, [this](float a) { SetAlpha(a); }, 1.f,
                                _fadeInDuration * (1.f - start))
                 .SetEase(_fadeInEase)
                 .SetLink(*this);
}

void UIGroup::Hide(bool immediately) {
    if (_isDestroyed || !cachedGameObject()->activeInHierarchy()) return;
    Engine::CanvasGroup* group = canvasGroup();
    if (group) group->SetInteractable(false);
    _eventActive.Invoke(false);
    _tween.Kill();
    if (immediately || !group) {
        cachedGameObject()->SetActive(false);
        return;
    }
    _tween = Engine::Tweens::To([this] { return alpha(); }, [this](float a) { SetAlpha(a); }, 0.f,
                                _fadeOutDuration)
                 .SetEase(_fadeOutEase)
                 .SetLink(*this)
                 .OnComplete([this] { cachedGameObject()->SetActive(false); });
}

// Reads the cached handle without a lookup, so canvasGroup() must have run first, as Show and Hide
// ensure.
float UIGroup::alpha() const {
    const Engine::CanvasGroup* group = _canvasGroup.get();
    return group ? group->alpha() : 0.f;
}

void UIGroup::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(alpha);
}

void UIGroup::OnDestroy() {
    _tween.Kill();
    _isDestroyed = true;
}

}  // namespace Game

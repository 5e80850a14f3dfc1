/*
 * Places a frame on a canvas point and tweens its margin from _offsetValue down to zero. Focus
 * stores the point, activates the object and starts the tween through Construct; LateUpdate
 * repeats the placing, and StopFocus kills the tween and hides the object. SetMargin takes a
 * fraction of _offsetValue, not a distance, and sets both _margin and the frame's offsets.
 */
#include "game/meta/tutorial/TutorialFocus.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Game {

void TutorialFocus::Awake() { SetMargin(0.f); }

// The tween's callbacks capture this, so it must not outlive the component.
void TutorialFocus::OnDestroy() { _tween.Kill(); }

void TutorialFocus::Focus(Engine::Vector2 canvasPoint, Engine::Vector2 size) {
    _posTarget = canvasPoint;
    cachedGameObject()->SetActive(true);
    cachedTransform()->SetAsLastSibling();
    cachedTransform()->SetLocalScale({1.f, 1.f, 1.f});
    if (auto* rect = Engine::RectTransform::From(cachedTransform())) rect->SetSizeDelta(size);
    Place(canvasPoint);
    Construct();
}

void TutorialFocus::StopFocus() {
    _tween.Kill();
    cachedGameObject()->SetActive(false);
}

bool TutorialFocus::IsFocus() const { return gameObject()->activeSelf(); }

void TutorialFocus::Construct() {
    _tween.Kill();
    SetMargin(1.f);
    // The getter turns the margin back into the fraction the setter expects: with an offset of
    // 100, a margin of 40 reads as 0.4. A zero offset is replaced by 1 to avoid dividing by zero.
    _tween = Engine::Tweens::To([this] { return _margin / (_offsetValue != 0.f ? _offsetValue : 1.f); },
                                [this](float x) { SetMargin(x); }, 0.f, _duration)
                 .SetEase(_ease)
                 .SetUpdate(true);
}

// Held in place every frame: a parent layout may move it.
void TutorialFocus::LateUpdate() { Place(_posTarget); }

void TutorialFocus::Place(Engine::Vector2 canvasPoint) {
    auto* rect = Engine::RectTransform::From(cachedTransform());
    if (!rect) return;
    rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({canvasPoint.x, -canvasPoint.y});
}

void TutorialFocus::SetMargin(float x) {
    _margin = _offsetValue * x;
    if (Engine::RectTransform* frame = _focusTransform.get()) {
        // Opposite offsets widen the frame equally on each side: a margin of 100 makes it 200
        // wider and 200 taller than a margin of 0.
        frame->SetOffsetMax({_margin, _margin});
        frame->SetOffsetMin({-_margin, -_margin});
    }
}

}  // namespace Game

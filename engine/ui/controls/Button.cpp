/*
 * Turns pointer events into a button state, a click callback and a tint. The pointer handlers just
 * keep two flags; currentState() derives the state from them and from the interactable check when
 * asked, and UpdateTint() compares the tint for that state with the one it is fading to.
 */
#include "engine/ui/controls/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

bool Button::IsInteractable() const { return _interactable && CanvasGroup::InteractableOf(transform()); }

Button::State Button::currentState() const {
    // The order is the priority: a held button that stops being interactable reads Disabled, and a
    // press wins over the hover that comes with it.
    if (!IsInteractable()) return State::Disabled;
    if (_pointerDown) return State::Pressed;
    if (_pointerInside) return State::Highlighted;
    return State::Normal;
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pointerDown = true;
}

void Button::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) _onClick.Invoke();
}

void Button::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
}

void Button::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
}

void Button::Awake() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Button::OnEnable() { UpdateTint(true); }

void Button::OnDisable() {
    _pointerDown = _pointerInside = false;
    UpdateTint(true);
}

void Button::LateUpdate() { UpdateTint(false); }

Color Button::TintFor(State state) const {
    Color c = _colors.normalColor;
    switch (state) {
        case State::Normal: break;
        case State::Highlighted: c = _colors.highlightedColor; break;
        case State::Pressed: c = _colors.pressedColor; break;
        case State::Disabled: c = _colors.disabledColor; break;
    }
    return c * _colors.colorMultiplier;
}

void Button::UpdateTint(bool instant) {
    Graphic* target = _targetGraphic.get();
    if (!target || _transition != Transition::ColorTint) return;
    Color want = TintFor(currentState());
    // A new goal restarts the fade from the tint now shown, so a change halfway through a fade
    // makes no jump.
    if (want != _fadeTo) {
        _fadeFrom = target->tint();
        _fadeTo = want;
        _fadeElapsed = 0.f;
    }
    if (!instant) _fadeElapsed += Time::unscaledDeltaTime();
    // A button fades the same in a paused game: real time.
    float t = instant || _colors.fadeDuration <= 0.f ? 1.f : _fadeElapsed / _colors.fadeDuration;
    // With a fadeDuration of 0.1 and 0.025 s elapsed, t is 0.25: a quarter of the way.
    target->SetTint(t >= 1.f ? _fadeTo : Color::Lerp(_fadeFrom, _fadeTo, t));
}

}  // namespace Engine

/*
 * Turns elapsed unscaled time into a fingertip position on one of two looping paths: a vertical
 * bob over a control, or an eased slide between two canvas points. Tap and Swipe choose the path
 * and raise the object, then Update computes the point and Place writes it to the rect.
 */
#include "game/meta/tutorial/TutorialHand.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game {

void TutorialHand::Tap(Engine::RectTransform* target) {
    _mode = Mode::Tap;
    _target = target;
    _time = 0.f;
    Raise();
    Update();
}

void TutorialHand::Swipe(Engine::Vector2 from, Engine::Vector2 to) {
    // TutorialLevel repeats the same swipe every frame, so an unchanged one keeps its time;
    // resetting it would hold the hand at its start.
    const bool same = _mode == Mode::Swipe && isShown() && from == _from && to == _to;
    _mode = Mode::Swipe;
    _target = nullptr;
    _from = from;
    _to = to;
    if (!same) _time = 0.f;
    Raise();
    if (!same) Update();
}

void TutorialHand::Raise() {
    cachedGameObject()->SetActive(true);
    Engine::Transform* self = cachedTransform();
    const Engine::Transform* parent = self->parent();
    if (parent && self->GetSiblingIndex() != parent->childCount() - 1) self->SetAsLastSibling();
}

void TutorialHand::Hide() { cachedGameObject()->SetActive(false); }

bool TutorialHand::isShown() const { return gameObject()->activeSelf(); }

void TutorialHand::Update() {
    _time += Engine::Time::unscaledDeltaTime();
    if (_mode == Mode::Tap) {
        const Engine::RectTransform* target = _target.get();
        if (!target) return;
        const float phase = std::fmod(_time, s_tapPeriod) / s_tapPeriod;
        // The lift is 36 at phase 0, 0 at half a period, then 36 again.
        const float lift = s_tapLift * 0.5f * (1.f + std::cos(phase * 2.f * Engine::Mathf::PI));
        Place(target->canvasRect().center() - Engine::Vector2{0.f, lift});
        return;
    }
    const float cycle = s_swipeDuration + s_swipePause;
    // During the pause t exceeds 1 (1.3 s gives about 1.18), so k stays at 1 and the hand rests on
    // the end point.
    const float t = std::fmod(_time, cycle) / s_swipeDuration;
    const float k = t >= 1.f ? 1.f : t * t * (3.f - 2.f * t);  // eased in and out
    Place(_from + (_to - _from) * k);
}

void TutorialHand::Place(Engine::Vector2 canvasPoint) {
    _tip = canvasPoint;
    auto* rect = Engine::RectTransform::From(cachedTransform());
    if (!rect) return;
    rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    // Canvas y grows downward from the top-left anchor while anchored y grows upward, hence the
    // sign change.
    rect->SetAnchoredPosition({canvasPoint.x, -canvasPoint.y});
}

}  // namespace Game

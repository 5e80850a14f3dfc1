/*
 * Shows health as the x scale of two shapes, so the scales themselves are the stored values.
 * Setting a value moves the front bar immediately and starts a delayed tween for the rear one.
 * That tween reads the front bar's scale at each step, so later values need no second tween.
 */
#include "game/battle/health/CharacterHealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/field/character/FactoryCharacter.h"

namespace Game {

void CharacterHealthBar::SetScaleX(Engine::Transform* transform, float x) {
    if (!transform) return;
    Engine::Vector3 scale = transform->localScale();
    scale.x = x;
    transform->SetLocalScale(scale);
}

float CharacterHealthBar::ScaleX(const Engine::Transform* transform) {
    return transform ? transform->localScale().x : 0.f;
}

float CharacterHealthBar::value() const { return _bar ? ScaleX(_bar->transform()) : 0.f; }

float CharacterHealthBar::subValue() const { return _barSub ? ScaleX(_barSub->transform()) : 0.f; }

void CharacterHealthBar::SetIsPlayer(bool isPlayer) {
    const Sprites& sprites = isPlayer ? _sprPlayer : _sprEnemy;
    if (_bar) _bar->SetColor(sprites.bar);
    if (_barSub) _barSub->SetColor(sprites.barSub);
}

void CharacterHealthBar::SetEnabled(bool enabled) { cachedGameObject()->SetActive(enabled); }

void CharacterHealthBar::SetValue(float fraction) {
    if (!_bar || !_barSub) return;
    SetScaleX(_bar->transform(), Engine::Mathf::Clamp01(fraction));
    // A running follow picks up the new front scale by itself: with _subFrom 1 and the front at
    // 0.6, t = 0.5 puts the rear bar at 0.8; if the front is then at 0.4, the same t gives 0.7.
    if (_tween.IsActive()) return;
    _subFrom = subValue();
    _tween = Engine::Tweens::To([] { return 0.f; },
                                [this](float t) {
                                    const float to = value();
                                    SetScaleX(_barSub->transform(),
                                              Engine::Mathf::Lerp(_subFrom, to, t));
                                },
                                1.f, FactoryCharacter::healthBarDuration())
                 .SetDelay(FactoryCharacter::healthBarSubDelay())
                 .SetEase(Engine::Ease::Linear)
                 .SetLink(*this);
}

void CharacterHealthBar::SetFull() {
    // Killed first, or the follow's next step would overwrite the full rear bar.
    _tween.Kill();
    if (_bar) SetScaleX(_bar->transform(), 1.f);
    if (_barSub) SetScaleX(_barSub->transform(), 1.f);
}

}  // namespace Game

/*
 * Fades out a trail that its projectile has let go. Enabling the component detaches it, stops
 * emission and tweens the alpha to zero; the end of the tween hides or destroys the object and
 * then raises the event.
 */
#include "game/battle/projectile/BulletTrail.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Game {

void BulletTrail::OnEnable() {
    // Detached with its world position kept, so deactivating the projectile does not hide the
    // trail with it.
    cachedTransform()->SetParent(nullptr, true);
    Engine::ParticleSystem* particle = _particle.get();
    if (particle) particle->SetEmissionEnabled(false);
    SetAlpha(1.f);
    _tween.Kill();
    _tween = Engine::Tweens::To([particle] { return particle ? particle->startColor().a : 0.f; },
                                [this](float a) { SetAlpha(a); }, 0.f, _fadeOutDuration)
                 .SetEase(Engine::Ease::Linear)
                 .OnComplete([this] { Finish(); })
                 .SetLink(*this);
}

void BulletTrail::SetAlpha(float alpha) {
    if (Engine::ParticleSystem* particle = _particle.get()) {
        Engine::Color color = particle->startColor();
        color.a = alpha;
        particle->SetStartColor(color);
    }
}

void BulletTrail::Finish() {
    if (_deactiveOnly)
        cachedGameObject()->SetActive(false);
    else
        Engine::GameObject::Destroy(cachedGameObject());
    eventDestruct.Invoke();
}

}  // namespace Game

#pragma once

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"
#include "framework/events/EventList.h"

namespace Game {

// The trail a projectile leaves: once enabled (when its projectile stops) it stays where it is
// instead of vanishing with the projectile, stops emitting and fades its particles out; then it
// hides itself (when `deactiveOnly`) or goes away, and says so.
class BulletTrail final : public Quorix::Framework::CachedComponent {
public:
    explicit BulletTrail(Engine::ParticleSystem* particle, float fadeOutDuration = 0.3f, bool deactiveOnly = false)
        : _particle(particle), _fadeOutDuration(fadeOutDuration), _deactiveOnly(deactiveOnly) {}

    Engine::ParticleSystem* particle() const { return _particle.get(); }

    Quorix::Framework::EventList<> eventDestruct;

protected:
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }
    void OnDestroy() override { _tween.Kill(); }

private:
    void SetAlpha(float alpha);
    void Finish();

    Engine::Ref<Engine::ParticleSystem> _particle;
    float _fadeOutDuration;
    bool _deactiveOnly;
    Engine::Tween _tween;
};

}  // namespace Game

#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"

namespace Content {

// Hides a one-shot pooled effect once it has played, which hands it back to its pool.
class EffectLifetime final : public Quorix::Framework::CachedComponent {
public:
    explicit EffectLifetime(float seconds) : _seconds(seconds) {}

protected:
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }

private:
    float _seconds;
    Engine::Tween _tween;
};

}  // namespace Content

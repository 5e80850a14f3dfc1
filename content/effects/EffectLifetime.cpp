#include "content/effects/EffectLifetime.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Content {

void EffectLifetime::OnEnable() {
    _tween.Kill();
    // Game time: a paused game holds its effects too.
    _tween = Engine::Tweens::DelayedCall(
                 _seconds, [this] { cachedGameObject()->SetActive(false); }, false)
                 .SetLink(*this);
}

}  // namespace Content

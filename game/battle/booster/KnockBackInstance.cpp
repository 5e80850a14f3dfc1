/*
 * Moves the wave with one linear tween that destroys the object on completion; on the way,
 * OnCollide pushes and hurts each enemy it is handed. The push is a tween linked to the unit, not
 * to the wave, so it can run on after the wave is gone.
 */
#include "game/battle/booster/KnockBackInstance.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterExtensions.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/core/registry/FactoryBooster.h"

namespace Game {

void KnockBackInstance::Launch(Engine::Vector3 endPos) {
    _endPos = endPos;
    // A second launch replaces the running flight, whose end would otherwise destroy the wave
    // early.
    _flight.Kill();
    _flight = Engine::TransformTweens::Move(*cachedTransform(), _endPos, s_flightSeconds)
                  .SetEase(Engine::Ease::Linear)
                  .OnComplete([this] { Engine::GameObject::Destroy(cachedGameObject()); })
                  .SetLink(*this);
}

void KnockBackInstance::OnCollide(Character& character) {
    if (character.isPlayer() || !CharacterExtensions::IsValidTarget(&character)) return;
    // Killed with the unit, so a unit back in the pool is not pushed on.
    Engine::TransformTweens::Move(*character.cachedTransform(), {0.f, s_pushDistance, 0.f}, s_pushSeconds)
        .SetRelative()
        .SetEase(Engine::Ease::Linear)
        .SetLink(character);
    const CharacterHealth* health = character.health();
    // Without a health component only the fixed damage is left. With fixed damage 20, a share of
    // 0.1 and maximum health 300, the blow is 20 + 30 = 50.
    const float maxHealth = health ? health->MaxHealth() : 0.f;
    character.TakeDamage(FactoryBooster::KnockBackDmg() + maxHealth * FactoryBooster::damePercentHealthKnockBack(),
                         false, true);
}

}  // namespace Game

/*
 * Flies a bullet in a straight line until it strikes an opponent, then re-aims it at another
 * collider within the search radius. Construct sets the first direction, Update moves along it,
 * and Collidable either replaces it or disables the bullet and schedules its destruction. The hit
 * count and the last target link one hit to the next, and OnDisable clears both so that a reused
 * bullet starts afresh.
 */
#include "game/battle/projectile/RicochetBullet.h"

#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterExtensions.h"
#include "game/core/boot/GameConstant.h"

namespace Game {

namespace {
// Reused by every search, so a ricochet allocates nothing once warmed up.
std::vector<Engine::Collider2D*> s_found;
}  // namespace

void RicochetBullet::Construct(Character& owner, Character& target) {
    _direction = Aim(owner, owner.position(), target);
}

void RicochetBullet::Construct(Character& owner, Character& target, Engine::Transform& startTransform) {
    _direction = Aim(owner, startTransform.position(), target);
}

void RicochetBullet::OnDisable() {
    Bullet::OnDisable();
    _lastTarget.Reset();
    _ricochetCount = 0;
}

void RicochetBullet::Collidable(Character& character) {
    if (!IsOpponent(character)) return;
    Hit(character);
    ++_ricochetCount;
    // The count already includes this hit. With a maximum of 2, hits 1 and 2 may turn the bullet,
    // while hit 3 fails 2 >= 3 and ends the flight.
    if (_maxRicochet >= _ricochetCount) {
        // A ricochet only ever turns toward enemies, and never back into the one it just hit.
        const Engine::Collider2D* hit = character.collider();
        Engine::Collider2D* next = nullptr;
        Engine::Physics2D::OverlapCircleAll(cachedTransform()->position().xy(), _searchRadius,
                                            Engine::LayerMask::Bit(GameConstant::layerMaskEnemy()), s_found);
        // Takes the first other collider in query order, not the nearest.
        for (Engine::Collider2D* found : s_found)
            if (found != hit) {
                next = found;
                break;
            }
        if (next && next != _lastTarget.get()) {
            _lastTarget = next;
            Engine::Vector3 to = next->transform()->position();
            // Levelling the depth keeps the new direction in the XY plane, whatever z the target
            // is drawn at.
            to.z = cachedTransform()->position().z;
            _direction = CharacterExtensions::DirectionTo(cachedTransform()->position(), to);
            return;
        }
    }
    SetEnabled(false);
    DestructAfter(_destructDelay);
}

}  // namespace Game

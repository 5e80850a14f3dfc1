/*
 * Steps a unit's body along a stored direction, which SetDirection keeps at length one or zero so
 * that speed depends on the config alone.
 */
#include "game/battle/character/CharacterMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterExtensions.h"
#include "game/battle/character/CharacterRenderer.h"

namespace Game {

void CharacterMovement::Awake() {
    _character = GetComponent<Character>();
    // Only a chase walks the unit; on the board it stays where its slot (or a finger) puts it.
    SetEnabled(false);
}

void CharacterMovement::SetDirection(Engine::Vector3 direction) {
    _direction = CharacterExtensions::DirectionTo({}, direction);
    // A zero direction has no side to face, so the figure keeps its last facing.
    if (_direction.sqrMagnitude() == 0.f) return;
    if (Character* unit = _character.get())
        if (CharacterRenderer* renderer = unit->render()) renderer->Flip(_direction.x < 0.f);
}

void CharacterMovement::FixedUpdate() {
    Engine::Rigidbody2D* body = _rigidbody.get();
    Character* unit = _character.get();
    if (!body || !unit) return;
    // At 2 units per second and a 0.02 s physics step the body moves 0.04 units.
    const float step = Engine::Time::fixedDeltaTime() * unit->config().moveSpeed();
    const Engine::Vector3 position = cachedTransform()->position();
    body->MovePosition({position.x + _direction.x * step, position.y + _direction.y * step});
}

}  // namespace Game

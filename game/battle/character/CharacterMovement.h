#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class Character;

// Walks a unit on its kinematic body: every physics step the body moves along the direction at the
// unit's speed. Enabled only while the unit chases.
class CharacterMovement final : public Quorix::Framework::CachedComponent {
public:
    explicit CharacterMovement(Engine::Rigidbody2D* rigidbody) : _rigidbody(rigidbody) {}

    // The direction normalised (zero for a vector of length 1e-5 or less); the figure faces the way it
    // points.
    void SetDirection(Engine::Vector3 direction);
    Engine::Vector3 direction() const { return _direction; }
    void SetEnabled(bool enabled) { Component::SetEnabled(enabled); }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Character> _character;
    Engine::Ref<Engine::Rigidbody2D> _rigidbody;
    Engine::Vector3 _direction{};
};

}  // namespace Game

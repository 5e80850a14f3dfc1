#pragma once

namespace Game {

class Character;

// Something a unit can run into: projectiles and the boss's charge hitbox. The unit whose collider
// touches it calls OnCollide with itself.
class ICharacterCollidable {
public:
    virtual ~ICharacterCollidable() = default;

    virtual void OnCollide(Character& character) = 0;
};

}  // namespace Game

#pragma once

#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"
#include "game/battle/character/ICharacterCollidable.h"

namespace Game {

class Character;

// The charging boss's hitbox: while it is enabled, every player unit it runs into takes a blow from
// the boss.
class BossTakeDamge final : public Quorix::Framework::CachedComponent, public ICharacterCollidable {
public:
    explicit BossTakeDamge(Character* boss) : _character(boss) {}

    void OnCollide(Character& character) override;
    void SetEnabled(bool enabled) { Component::SetEnabled(enabled); }

private:
    Engine::Ref<Character> _character;
};

}  // namespace Game

/*
 * Keeps a growing set of wanderers and lends them out by their active flag: inactive means free,
 * and no separate list of loans exists. Awake fills the set in advance, and Get reuses a free copy
 * or makes one more. The borrower takes a copy by activating it, and deactivating it gives it
 * back.
 */
#include "game/meta/idle/IdleCharacterPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/meta/idle/IdleCharacter.h"

namespace Game {

void IdleCharacterPool::Awake() {
    ComponentSingleton::Awake();
    // A duplicate that is not the singleton instance makes no copies.
    if (!isInstance()) return;
    // Stops at the first failure, since the same template would be tried again and log the same
    // error.
    for (int i = 0; i < _count; ++i)
        if (!Make()) break;
}

IdleCharacter* IdleCharacterPool::Make() {
    Engine::GameObject* go = Engine::Templates::Instantiate(_template, cachedTransform());
    IdleCharacter* character = go ? go->GetComponent<IdleCharacter>() : nullptr;
    if (!character) {
        Engine::Log::Error("IdleCharacterPool: template '" + _template + "' makes no wanderer");
        if (go) Engine::GameObject::Destroy(go);
        return nullptr;
    }
    go->SetActive(false);
    go->transform()->SetPosition(IdleCharacter::s_parking);
    _pool.emplace_back(character);
    return character;
}

IdleCharacter* IdleCharacterPool::Get() {
    if (!hasInstance()) return nullptr;
    IdleCharacterPool* pool = instance();
    // Skips references whose object is gone. Get doesn't mark its result as taken, so a second
    // call before the copy is activated returns the same one.
    for (const Engine::Ref<IdleCharacter>& character : pool->_pool)
        if (character && !character->gameObject()->activeSelf()) return character.get();
    return pool->Make();
}

}  // namespace Game

namespace Game {

int IdleCharacterPool::AliveCount() {
    if (!hasInstance()) return 0;
    int alive = 0;
    for (const Engine::Ref<IdleCharacter>& character : instance()->_pool) {
        const CharacterHealth* health = character ? character->health() : nullptr;
        // A copy without a health component counts as living while it is active.
        alive += character && character->gameObject()->activeSelf() && (!health || health->Health() > 0.f);
    }
    return alive;
}

}  // namespace Game

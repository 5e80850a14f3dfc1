#include "game/battle/character/Character.h"

#include "engine/core/GameObject.h"
#include "game/battle/character/CharacterRenderer.h"

namespace Game {

CharacterRenderer* Character::render() {
    if (!_renderer) _renderer = GetComponent<CharacterRenderer>();
    return _renderer.get();
}

}  // namespace Game

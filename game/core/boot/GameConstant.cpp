/*
 * Looks the two layer numbers up by name and stores them for later reads.
 */
#include "game/core/boot/GameConstant.h"

#include "engine/core/Layers.h"

namespace Game {

void GameConstant::RuntimeInit() {
    s_layerMaskPlayer = Engine::LayerMask::NameToLayer("Player");
    s_layerMaskEnemy = Engine::LayerMask::NameToLayer("Enemy");
}

}  // namespace Game

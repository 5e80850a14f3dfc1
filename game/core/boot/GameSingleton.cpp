#include "game/core/boot/GameSingleton.h"

#include "game/meta/mission/MissionManager.h"

namespace Game {

void GameSingleton::Start() {
    if (!isInstance()) return;  // a later scene's copy, removing itself
    MissionManager::Init();
}

}  // namespace Game

/*
 * Returns a copy to its pool while that pool still exists.
 */
#include "game/core/pool/GamePoolItem.h"

namespace Game {

void GamePoolItem::Release() {
    // Locking yields a shared owner, so the pool cannot be destroyed during the call; with no pool
    // set, lock gives null and nothing happens.
    if (std::shared_ptr<Pool> pool = _pool.lock()) pool->Release(this);
}

}  // namespace Game

#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"
#include "framework/pool/ObjectPool.h"

namespace Game {

// On every copy of a poolable template: deactivating the copy gives it back to its pool.
class GamePoolItem : public Quorix::Framework::CachedComponent {
public:
    using Pool = Quorix::Framework::ObjectPool<Engine::Ref<GamePoolItem>>;

    // The pool is held weakly: a copy outliving its pool (a torn-down world) returns nowhere.
    void Construct(const std::shared_ptr<Pool>& pool) { _pool = pool; }
    void Release();

protected:
    void OnDisable() override { Release(); }

private:
    std::weak_ptr<Pool> _pool;
};

}  // namespace Game

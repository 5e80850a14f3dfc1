#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quorix::Framework {

// The container under which persistent singletons live: created on first use, kept across scene loads,
// and made again when a torn-down world took it.
class SingletonService {
public:
    SingletonService() = delete;

    static Engine::Transform* parent();

private:
    static inline Engine::Ref<Engine::GameObject> s_container;
};

}  // namespace Quorix::Framework

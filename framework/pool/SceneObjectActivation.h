#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Quorix::Framework {

// Scene-object pools show what they hand out and hide what comes back. A pooled object that was
// destroyed meanwhile reads as empty and is skipped.
inline Engine::GameObject* PooledGameObject(const Engine::Ref<Engine::GameObject>& item) { return item.get(); }

template <class T>
Engine::GameObject* PooledGameObject(const Engine::Ref<T>& item) {
    T* component = item.get();
    return component ? component->gameObject() : nullptr;
}

template <class Handle>
void ActivatePooled(Handle& item) {
    if (Engine::GameObject* object = PooledGameObject(item)) object->SetActive(true);
}

template <class Handle>
void DeactivatePooled(Handle& item) {
    if (Engine::GameObject* object = PooledGameObject(item)) object->SetActive(false);
}

}  // namespace Quorix::Framework

/*
 * Supplies ObjectPool with a factory that copies a named template and hands out the T found on
 * that copy. Get pops a released component or, when the store is empty, runs the factory; PreWarm
 * runs it directly. The constructors differ only in the callbacks they pass on: activation, the
 * caller's own pair, or a creation hook. The store has no lock, so use a pool from one thread.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "framework/core/TypeName.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/SceneObjectActivation.h"

namespace Quorix::Framework {

// A pool of T components, each on its own copy of a registered template (Engine::Templates).
template <class T>
class ComponentPool final : public ObjectPool<Engine::Ref<T>> {
    using Base = ObjectPool<Engine::Ref<T>>;

public:
    using Handle = Engine::Ref<T>;
    using OnCreate = std::function<void(T&)>;

    // Taking an object activates it; giving it back deactivates it.
    ComponentPool(std::string templateName, int defaultCapacity)
        : ComponentPool(std::move(templateName), &ActivatePooled<Handle>, &DeactivatePooled<Handle>,
                        defaultCapacity) {}

    // onGet runs on new and reused components alike, and onRelease also on one that a full pool
    // then drops. Either may receive an empty Ref.
    ComponentPool(std::string templateName, typename Base::Action onGet, typename Base::Action onRelease,
                  int defaultCapacity)
        : Base(CreateFrom(std::move(templateName), {}), std::move(onGet), std::move(onRelease), false, true,
               defaultCapacity, Base::kDefaultMaxSize) {}

    // onCreate sees each new component once; the pool neither activates nor deactivates.
    ComponentPool(std::string templateName, OnCreate onCreate, int defaultCapacity)
        : Base(CreateFrom(std::move(templateName), std::move(onCreate)), {}, {}, false, true, defaultCapacity,
               Base::kDefaultMaxSize) {}

private:
    static typename Base::Create CreateFrom(std::string templateName, OnCreate onCreate) {
        return [name = std::move(templateName), onCreate = std::move(onCreate)]() -> Handle {
            Engine::GameObject* copy = Engine::Templates::Instantiate(name);
            T* component = copy ? copy->GetComponent<T>() : nullptr;
            if (copy && !component)
                Engine::Log::Error("ComponentPool: template '" + name + "' has no " + TypeName<T>() + " component");
            if (component && onCreate) onCreate(*component);
            // A failed copy or a missing component gives an empty Ref, which ObjectPool still
            // counts and returns from Get.
            return component;
        };
    }
};

}  // namespace Quorix::Framework

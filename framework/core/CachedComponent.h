#pragma once

#include "engine/core/Component.h"

namespace Quorix::Framework {

// Base of most components: keeps its own transform and scene object once looked up.
class CachedComponent : public Engine::Component {
public:
    Engine::Transform* cachedTransform() {
        if (!_transform) _transform = transform();
        return _transform;
    }
    Engine::GameObject* cachedGameObject() {
        if (!_gameObject) _gameObject = gameObject();
        return _gameObject;
    }

private:
    Engine::Transform* _transform = nullptr;
    Engine::GameObject* _gameObject = nullptr;
};

}  // namespace Quorix::Framework

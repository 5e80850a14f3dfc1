#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace Engine {

Scene::~Scene() = default;

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    for (const auto& r : _roots) out.push_back(r.get());
}

void Scene::DestroyAll() {
    // Destroy callbacks may create new roots here; they go down with the scene too.
    while (!_roots.empty()) {
        GameObject* last = _roots.back().get();
        GameObject::DestroyImmediate(last);
        if (!_roots.empty() && _roots.back().get() == last) _roots.pop_back();  // already destroying
    }
    _loaded = false;
}

}  // namespace Engine

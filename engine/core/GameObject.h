#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"

namespace Engine {

class Scene;
class Transform;

// A node of the scene: a name, tag, layer, activation state, exactly one Transform and its components.
// A scene owns its root objects; a transform owns its children.
class GameObject final : public EngineObject {
public:
    // Creates an active object under `parent` (or as a root of the active scene) with a transform of
    // type TTransform (UI objects use a RectTransform).
    template <class TTransform = Transform>
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform* transform() const { return _transform; }
    Scene* scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    const ObjectVector<std::unique_ptr<Component>>& components() const { return _components; }

    // Destruction runs at the end of the frame, after the frame's callbacks, so nothing in flight
    // touches freed memory. DestroyImmediate is for engine internals and tests.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);
    bool isDestroying() const { return _destroying; }

    // First active object with this name in the loaded scenes.
    static GameObject* Find(std::string_view name);

    // Held out of the hierarchy's activation until Release: templates build a whole tree before any
    // of its components wakes.
    void Hold() { _held = true; RefreshActivation(); }
    void Release() { _held = false; RefreshActivation(); }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Runtime;

    explicit GameObject(std::string name) : _name(std::move(name)) {}
    void AttachTransform(std::unique_ptr<Transform> transform, Transform* parent);
    Component* AddComponentInternal(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy of this subtree from the parent and runs the callbacks that follow.
    void RefreshActivation();
    bool ShouldBeActiveInHierarchy() const;
    void MarkSubtree(std::vector<Ref<GameObject>>& changed);
    void RunActivationCallbacks();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _held = false;
    bool _destroying = false;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;  // the scene of the root; kept on roots only
    ObjectVector<std::unique_ptr<Component>> _components;
};

}  // namespace Engine

#include "engine/core/Transform.h"

namespace Engine {

template <class TTransform>
GameObject* GameObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    auto* object = new GameObject(std::move(name));
    object->AttachTransform(std::make_unique<TTransform>(), parent);
    return object;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AddComponentInternal(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : _components)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->_destroyed) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : _components)
        if (auto* t = ComponentCast<T>(c.get()); t && !c->_destroyed) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || _activeInHierarchy)
        if (T* t = GetComponent<T>()) return t;
    for (int i = 0; i < _transform->childCount(); ++i) {
        GameObject* child = _transform->GetChild(i)->gameObject();
        if (!includeInactive && !child->_activeInHierarchy) continue;
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents<T>(out);
    for (int i = 0; i < _transform->childCount(); ++i)
        _transform->GetChild(i)->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = _transform; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->_activeInHierarchy) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace Engine

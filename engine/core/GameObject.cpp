/*
 * Builds, activates and destroys the object tree. Each object is owned by its parent's transform
 * or, as a root, by its scene, and it owns its components. Whether an object is active in the
 * hierarchy is cached, and RefreshActivation brings that cache up to date for a subtree before it
 * runs the callbacks. Destruction takes the same path: marking an object as being destroyed makes
 * it count as inactive.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {

GameObject::~GameObject() = default;

void GameObject::AttachTransform(std::unique_ptr<Transform> transform, Transform* parent) {
    _transform = transform.get();
    _transform->_gameObject = this;
    _transform->_seq = Runtime::NextSeq();
    _transform->_awoken = true;
    _components.push_back(std::move(transform));

    // Ownership of this object is taken here and passed to the parent or the scene, so it must be
    // on the heap and owned by nobody else.
    std::unique_ptr<GameObject> owned(this);
    if (parent) {
        _transform->_parent = parent;
        parent->_children.push_back(std::move(owned));
    } else {
        _scene = SceneManager::activeScene();
        _scene->_roots.push_back(std::move(owned));
    }
    RefreshActivation();
}

// Climbs to the root and reads its _scene, since attaching under a parent does not set the field
// on the child.
Scene* GameObject::scene() const {
    const GameObject* go = this;
    while (go->_transform->parent()) go = go->_transform->parent()->gameObject();
    return go->_scene;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerMask::kLayerCount) {
        Log::Error("GameObject::SetLayer: layer " + std::to_string(layer) + " out of range on '" + _name + "'");
        return;
    }
    _layer = layer;
}

Component* GameObject::AddComponentInternal(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    c->_seq = Runtime::NextSeq();
    _components.push_back(std::move(component));
    if (_activeInHierarchy) {
        Runtime::Awake(*c);
        // Awake is user code and may disable or destroy the component or deactivate the object, so
        // all three are tested again. On an inactive object both callbacks wait for its
        // activation.
        if (c->_enabled && _activeInHierarchy && !c->_destroyed) Runtime::Enable(*c);
    }
    return c;
}

void GameObject::SetActive(bool active) {
    // Under an inactive parent only the object's own flag changes. The hierarchy state stays
    // false, so no callbacks run.
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActivation();
}

bool GameObject::ShouldBeActiveInHierarchy() const {
    Transform* parent = _transform->parent();
    // Reads the parent's cached state, so a parent must be updated before its children, as
    // MarkSubtree does.
    bool parentActive = parent ? parent->gameObject()->_activeInHierarchy : true;
    return parentActive && _activeSelf && !_held && !_destroying;
}

void GameObject::MarkSubtree(std::vector<Ref<GameObject>>& changed) {
    bool active = ShouldBeActiveInHierarchy();
    if (active == _activeInHierarchy) return;  // nothing below changes either
    _activeInHierarchy = active;
    changed.push_back(this);
    for (auto& child : _transform->_children) child->MarkSubtree(changed);
}

void GameObject::RefreshActivation() {
    // The whole subtree flips first, so an Awake already sees its children active, as in the
    // mainstream engine; then the callbacks run parent first. Callbacks may activate or destroy
    // objects themselves: nested calls use the scratch list past our range, and Refs skip the dead.
    static std::vector<Ref<GameObject>> s_scratch;
    // Each call owns the range from begin to end. If an outer call uses entries 0 to 4, a nested
    // one starts at 5 and cuts the list back to 5 when done, leaving the outer range intact.
    const std::size_t begin = s_scratch.size();
    MarkSubtree(s_scratch);
    const std::size_t end = s_scratch.size();
    for (std::size_t i = begin; i < end; ++i) {
        GameObject* go = s_scratch[i].get();
        if (!go) continue;
        go->RunActivationCallbacks();
    }
    s_scratch.resize(begin);
}

void GameObject::RunActivationCallbacks() {
    const bool active = _activeInHierarchy;
    // A callback may flip the object again. The nested refresh then has already run the callbacks
    // for the new state, so this pass stops. The size is read afresh each time because callbacks
    // may add components.
    for (std::size_t i = 0; i < _components.size() && _activeInHierarchy == active; ++i) {
        Component& c = *_components[i];
        if (c._destroyed) continue;
        if (active) {
            Runtime::Awake(c);
            if (c._enabled && _activeInHierarchy) Runtime::Enable(c);
        } else {
            Runtime::Disable(c);
        }
    }
}

// Only queues the object; Engine::Step works through the queue near the end of the frame.
void GameObject::Destroy(GameObject* object) { Runtime::QueueDestroy(object); }
void GameObject::Destroy(Component* component) {
    // The object's methods use its transform without a null test, so it has to live as long as the
    // object.
    if (component && dynamic_cast<Transform*>(component)) {
        Log::Error("GameObject::Destroy: a Transform cannot be destroyed on its own; destroy its object");
        return;
    }
    Runtime::QueueDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    // The flag also guards against re-entry: a callback that destroys the same object again
    // returns here.
    if (!object || object->_destroying) return;
    // Must be set before the refresh, which reads it to find the object inactive and switches off
    // the subtree.
    object->_destroying = true;
    object->RefreshActivation();  // disable callbacks of the whole subtree

    // Children first: a component's OnDestroy may still look at its parent.
    for (int i = object->_transform->childCount() - 1; i >= 0; --i)
        if (Transform* child = object->_transform->GetChild(i)) DestroyImmediate(child->gameObject());
    for (auto& c : object->_components) Runtime::Destroyed(*c);

    // Searched from the back: children and scene roots go down last first, so a wide list stays linear.
    auto& list = object->_transform->OwnerList();
    auto it = std::find_if(list.rbegin(), list.rend(), [object](const auto& p) { return p.get() == object; });
    if (it != list.rend()) {
        // Moved out first so that the object is freed at the end of this block, after its entry
        // has left the list. Its destructor then never runs in the middle of the erase.
        std::unique_ptr<GameObject> owned = std::move(*it);
        // A reverse iterator's base is one past its element, hence the next: for the last of 4
        // entries, it.base() is the end and std::next(it).base() is index 3.
        list.erase(std::next(it).base());
    }
}

void GameObject::DestroyImmediate(Component* component) {
    if (!component || component->_destroyed) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("GameObject::DestroyImmediate: a Transform cannot be destroyed on its own");
        return;
    }
    GameObject* owner = component->_gameObject;
    Runtime::Destroyed(*component);
    auto& list = owner->_components;
    // Searched after the destroy callbacks, which may add or remove components and so shift
    // positions.
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end()) list.erase(it);
}

GameObject* GameObject::Find(std::string_view name) {
    std::vector<GameObject*> roots;
    SceneManager::GetLoadedRoots(roots);
    std::vector<GameObject*> stack;
    // Roots and children are pushed in reverse, so the first one is popped first. The search is
    // depth first in tree order, and among equal names the first active object wins.
    for (auto r = roots.rbegin(); r != roots.rend(); ++r) stack.push_back(*r);
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Skipping an inactive object also skips everything below it, as its children are not
        // pushed.
        if (!go->_activeInHierarchy) continue;
        if (go->_name == name) return go;
        for (int i = go->_transform->childCount() - 1; i >= 0; --i)
            stack.push_back(go->_transform->GetChild(i)->gameObject());
    }
    return nullptr;
}

}  // namespace Engine

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectMemory.h"

namespace Engine {

class GameObject;

// A loaded scene: a name, its index in the build list, and the root objects it owns.
class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    int buildIndex() const { return _buildIndex; }
    bool isLoaded() const { return _loaded; }
    int rootCount() const { return int(_roots.size()); }
    void GetRootGameObjects(std::vector<GameObject*>& out) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;

    // Destroys every root object at once, running their disable and destroy callbacks.
    void DestroyAll();

    std::string _name;
    int _buildIndex;
    bool _loaded = true;
    ObjectVector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace Engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {

// Progress of a scene load. The new scene activates at the end of a frame, and only once
// allowSceneActivation is true; until then progress stops at 0.9, as the mainstream engine does.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _isDone; }
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
    void OnCompleted(std::function<void()> fn) { _completed.push_back(std::move(fn)); }

private:
    friend class SceneManager;
    int _buildIndex = -1;
    float _progress = 0.f;
    bool _isDone = false;
    bool _allowSceneActivation = true;
    std::vector<std::function<void()>> _completed;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    // Name and index of a scene, valid after the scene itself is gone.
    struct SceneInfo {
        std::string name;
        int buildIndex = -1;
    };
    using ActiveSceneChanged = std::function<void(const SceneInfo& previous, Scene& current)>;

    // Adds a scene to the build list (index = order of registration); re-registering a name replaces
    // its builder and keeps its index.
    static int RegisterScene(std::string name, Builder builder);
    static int sceneCountInBuildSettings();
    static int GetBuildIndex(std::string_view name);  // -1 when unknown

    static Scene* activeScene();
    // The scene that survives loads; objects move there with DontDestroyOnLoad.
    static Scene* persistentScene();
    static void DontDestroyOnLoad(GameObject* object);

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static void LoadScene(std::string_view name) { LoadSceneAsync(name); }
    static void LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }
    static void ReloadActiveScene();

    static int AddActiveSceneChangedListener(ActiveSceneChanged fn);
    static int AddSceneLoadedListener(std::function<void(Scene&)> fn);
    static void RemoveListener(int id);

    // Every component of type T in the loaded scenes (the active one first, then the persistent one).
    template <class T>
    static void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    static void GetLoadedRoots(std::vector<GameObject*>& out);

private:
    friend class Engine;
    // Activates the next queued load when allowed; called by the frame loop at the end of a frame.
    static void ProcessPendingLoads();
    static void Reset();
};

template <class T>
void SceneManager::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) {
    std::vector<GameObject*> roots;
    GetLoadedRoots(roots);
    for (GameObject* r : roots) r->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) {
    std::vector<GameObject*> roots;
    GetLoadedRoots(roots);
    for (GameObject* r : roots)
        if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace Engine

/*
 * Keeps the table of buildable scenes and swaps the active one in two steps. A load request only
 * checks its index and queues an operation. ProcessPendingLoads later takes the front operation,
 * tears down the active scene, builds the next and notifies listeners. Roots moved to the
 * persistent scene sit outside that teardown and survive it. Everything lives in one
 * function-local state, created on first use.
 */
#include "engine/core/SceneManager.h"

#include <deque>

#include "engine/core/Log.h"

namespace Engine {
namespace {

struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};

// One registration of either kind: the add functions fill one callback and leave the other empty,
// so callers must test before invoking.
struct Listener {
    int id;
    SceneManager::ActiveSceneChanged changed;
    std::function<void(Scene&)> loaded;
};

struct SceneState {
    std::vector<SceneEntry> buildList;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::deque<std::shared_ptr<AsyncOperation>> pending;
    std::vector<Listener> listeners;
    int nextListenerId = 1;
};

SceneState& State() {
    static SceneState s;
    return s;
}

}  // namespace

// Registering a known name swaps its builder and keeps its index: "A", "B", "A" returns 0, 1, 0.
// Entries are never removed here, so an index held by a queued operation stays valid.
int SceneManager::RegisterScene(std::string name, Builder builder) {
    auto& list = State().buildList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) {
            list[i].builder = std::move(builder);
            return int(i);
        }
    list.push_back({std::move(name), std::move(builder)});
    return int(list.size()) - 1;
}

int SceneManager::sceneCountInBuildSettings() { return int(State().buildList.size()); }

int SceneManager::GetBuildIndex(std::string_view name) {
    auto& list = State().buildList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return int(i);
    return -1;
}

// Creates an empty placeholder on demand, so the result is never null. Its index of -1 is what
// makes ReloadActiveScene refuse it.
Scene* SceneManager::activeScene() {
    auto& s = State();
    if (!s.active) s.active = std::make_unique<Scene>("Untitled", -1);
    return s.active.get();
}

Scene* SceneManager::persistentScene() {
    auto& s = State();
    if (!s.persistent) s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return s.persistent.get();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* root = object->transform()->root();
    if (root != object->transform())
        Log::Warning("DontDestroyOnLoad: '" + object->name() + "' is not a root; keeping its root '" +
                     root->gameObject()->name() + "' instead");
    GameObject* go = root->gameObject();
    Scene* from = go->_scene;
    Scene* to = persistentScene();
    if (from == to) return;
    auto& roots = from->_roots;
    for (auto it = roots.begin(); it != roots.end(); ++it)
        if (it->get() == go) {
            // Ownership moves first, leaving a null slot that the erase then removes; erasing
            // first would destroy the object.
            to->_roots.push_back(std::move(*it));
            roots.erase(it);
            go->_scene = to;
            return;
        }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = GetBuildIndex(name);
    if (index < 0) {
        Log::Error("SceneManager: scene '" + std::string(name) + "' is not in the build list");
        return nullptr;
    }
    return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("SceneManager: no scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->_buildIndex = buildIndex;
    State().pending.push_back(op);
    return op;
}

void SceneManager::ReloadActiveScene() {
    int index = activeScene()->buildIndex();
    if (index < 0) {
        Log::Error("SceneManager: the active scene is not in the build list and cannot be reloaded");
        return;
    }
    LoadSceneAsync(index);
}

int SceneManager::AddActiveSceneChangedListener(ActiveSceneChanged fn) {
    auto& s = State();
    s.listeners.push_back({s.nextListenerId, std::move(fn), nullptr});
    // Both listener kinds draw from this one counter, so an id matches a single entry in
    // RemoveListener.
    return s.nextListenerId++;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> fn) {
    auto& s = State();
    s.listeners.push_back({s.nextListenerId, nullptr, std::move(fn)});
    return s.nextListenerId++;
}

void SceneManager::RemoveListener(int id) {
    std::erase_if(State().listeners, [id](const Listener& l) { return l.id == id; });
}

void SceneManager::GetLoadedRoots(std::vector<GameObject*>& out) {
    auto& s = State();
    if (s.active) s.active->GetRootGameObjects(out);
    if (s.persistent) s.persistent->GetRootGameObjects(out);
}

// Completes at most one load per call, in request order.
void SceneManager::ProcessPendingLoads() {
    auto& s = State();
    if (s.pending.empty()) return;
    std::shared_ptr<AsyncOperation> op = s.pending.front();
    // A load waiting for activation rests at 0.9. It also stays at the front of the queue, holding
    // back every later request.
    op->_progress = std::max(op->_progress, 0.9f);
    if (!op->_allowSceneActivation) return;
    s.pending.pop_front();

    const SceneEntry& entry = s.buildList[std::size_t(op->_buildIndex)];
    // Name and index are copied out because the old Scene is gone by the time listeners hear about
    // it.
    SceneInfo previous;
    if (s.active) {
        previous = {s.active->name(), s.active->buildIndex()};
        s.active->DestroyAll();  // still active: destroy callbacks that create objects put them here
    }
    // Installed before the builder runs, so activeScene() already returns the new scene while it
    // is being filled.
    s.active = std::make_unique<Scene>(entry.name, op->_buildIndex);
    if (entry.builder) entry.builder(*s.active);

    // Copy: a listener may add or remove listeners.
    auto listeners = s.listeners;
    for (auto& l : listeners)
        if (l.changed) l.changed(previous, *s.active);
    // A separate loop, so every changed callback runs before the first loaded one, whatever the
    // order of registration.
    for (auto& l : listeners)
        if (l.loaded) l.loaded(*s.active);

    op->_progress = 1.f;
    op->_isDone = true;
    // Taken out of the operation after it is marked done, so callbacks see the finished state and
    // can touch its list without disturbing this loop.
    auto completed = std::move(op->_completed);
    for (auto& fn : completed) fn();
}

// Drops queued loads without completing them. The build list and the id counter stay, so
// registered scenes keep their indices and old listener ids are not reused.
void SceneManager::Reset() {
    auto& s = State();
    s.pending.clear();
    if (s.active) s.active->DestroyAll();
    if (s.persistent) s.persistent->DestroyAll();
    s.active.reset();
    s.persistent.reset();
    s.listeners.clear();
}

}  // namespace Engine

#include "engine/physics/world/PhysicsWorlds.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/world/LayerCollisionMatrix.h"
#include "engine/physics/world/PhysicsWorld.h"

namespace Engine {
namespace {

struct WorldsState {
    std::vector<std::unique_ptr<PhysicsWorld>> worlds;  // in order of creation
    bool installed = false;
    bool stepping = false;
};

WorldsState& State() {
    static WorldsState s;
    return s;
}

void Install() {
    auto& s = State();
    if (s.installed) return;
    s.installed = true;
    Engine::AddSystem(FramePhase::FixedStep, 0, [] { PhysicsWorlds::Step(Time::fixedDeltaTime()); });
    Engine::AddShutdownHook([] { PhysicsWorlds::Reset(); });
}

}  // namespace

PhysicsWorld& PhysicsWorlds::ForObject(const GameObject& object) {
    Install();
    auto& worlds = State().worlds;
    Scene* scene = object.scene();
    for (auto& w : worlds)
        if (w->scene() == scene) return *w;
    worlds.push_back(std::make_unique<PhysicsWorld>(scene));
    return *worlds.back();
}

const std::vector<std::unique_ptr<PhysicsWorld>>& PhysicsWorlds::all() { return State().worlds; }

void PhysicsWorlds::Step(float dt) {
    auto& s = State();
    if (s.stepping) return;  // a trigger callback asked for another step
    s.stepping = true;
    // Index loops: migrants and callbacks may create worlds.
    for (std::size_t i = 0; i < s.worlds.size(); ++i) s.worlds[i]->SendMigrants();
    for (std::size_t i = 0; i < s.worlds.size(); ++i) s.worlds[i]->Step(dt);
    for (std::size_t i = 0; i < s.worlds.size(); ++i) s.worlds[i]->DispatchTriggers();
    s.stepping = false;
    // A scene that went away took its objects along, so its world is empty. The active scene keeps
    // its world even when empty, to spare the churn of a scene that spawns and clears often.
    std::erase_if(s.worlds, [](const auto& w) { return w->empty() && w->scene() != SceneManager::activeScene(); });
}

void PhysicsWorlds::SyncTransforms() {
    for (auto& w : State().worlds) w->SyncTransforms();
}

void PhysicsWorlds::Refilter() {
    for (auto& w : State().worlds) w->Refilter();
}

void PhysicsWorlds::Reset() {
    auto& s = State();
    s.worlds.clear();  // each world lets go of its colliders and bodies first
    s.stepping = false;
    LayerCollisionMatrix::Reset();
}

}  // namespace Engine

#pragma once

#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class PhysicsWorld;

// The physics worlds, one per loaded scene that has physics objects. Installs the physics step at
// the fixed step and a shutdown hook that resets everything, on first use.
class PhysicsWorlds {
public:
    // The world of the object's scene, created when needed.
    static PhysicsWorld& ForObject(const GameObject& object);
    static const std::vector<std::unique_ptr<PhysicsWorld>>& all();

    // One step of every world; trigger callbacks follow, once every world has stepped. Worlds left
    // empty by an unloaded scene are dropped afterwards.
    static void Step(float dt);
    static void SyncTransforms();
    static void Refilter();
    static void Reset();
};

}  // namespace Engine

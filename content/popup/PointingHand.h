#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

// A hand pointing down, its fingertip at the origin of the returned object (made under `parent`).
Engine::GameObject* PointingHand(Engine::GameObject* parent);

}  // namespace Content

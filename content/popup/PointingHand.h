#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

// A hand pointing down at the origin of the returned object (made under `parent`), its fingertip just
// above it.
Engine::GameObject* PointingHand(Engine::GameObject* parent);

}  // namespace Content

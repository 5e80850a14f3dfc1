#pragma once

namespace Engine {
class Transform;
}

namespace Content {

// The coin and gem counters at the top of the home screen, with their fly-in templates.
class CurrencyHud {
public:
    CurrencyHud() = delete;

    // The icon, arrival effect and fly-in templates both currencies' settings assets name.
    static void Register();
    // Both counters on a canvas of their own under `parent`.
    static void Build(Engine::Transform* parent);
};

}  // namespace Content

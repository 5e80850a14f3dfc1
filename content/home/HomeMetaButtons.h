#pragma once

namespace Engine {
class Transform;
}

namespace Content {

// The home screen's round buttons over the path between the grids: the shop and, until taken, the
// starter pack on the left, the daily missions (with their badge) on the right.
class HomeMetaButtons {
public:
    HomeMetaButtons() = delete;

    static void Register();
    static void Build(Engine::Transform* panel);
};

}  // namespace Content

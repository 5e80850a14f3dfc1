#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

// The home screen on the game scene: counters and level at the top, the spawn panel and the battle
// button at the bottom, the new-unit popup, and the board's merge hints.
class HomeScreen {
public:
    HomeScreen() = delete;

    static void Register();
    // Adds the home screen to the game scene's root, over its input canvas.
    static void Build(Engine::GameObject& root);
};

}  // namespace Content

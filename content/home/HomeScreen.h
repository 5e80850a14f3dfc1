#pragma once

namespace Engine {
class GameObject;
}

namespace Content {

// The home screen on the game scene: the counters and the level at the top, the spawn panel and the
// battle button at the bottom, the settings gear, the reward bubble over the path, the new-unit popup,
// the tutorial, the wanderers, the board's merge hints and the home music.
class HomeScreen {
public:
    HomeScreen() = delete;

    static void Register();
    // Adds the home screen to the game scene's root, over its input canvas.
    static void Build(Engine::GameObject& root);
};

}  // namespace Content

#pragma once

namespace Content {

// The scene "Splash", the first of the build list: the build type's logo on its background colour
// and the game's name, with the service layer's SplashScene and SceneManager, which switch to "Game"
// after the wait.
class SplashSceneTemplate {
public:
    static constexpr const char* s_sceneName = "Splash";

    SplashSceneTemplate() = delete;

    static void Register();
};

}  // namespace Content

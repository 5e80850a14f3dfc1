#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Quorix::Sdk {

// The service layer's scene switcher, a component of the splash scene: loads a scene by name in the
// background, replacing the loaded scenes, and remembers the scene before it. No fade.
class SceneManager : public Engine::Component {
public:
    static constexpr const char* kSplashScene = "Splash";

    // The live switcher; nullptr when the splash scene is gone.
    static SceneManager* INSTANCE() { return s_instance; }

    void ChangeScene(std::string scene);
    // The scene before; the splash when there was none other.
    void BackScene();
    void ReloadScene();

    const std::string& oldScene() const { return _oldScene; }
    const std::string& currentScene() const { return _currentScene; }
    bool isChangeScene() const { return _isChangeScene; }

protected:
    void Awake() override { s_instance = this; }
    void OnDestroy() override {
        if (s_instance == this) s_instance = nullptr;
    }

private:
    void Load(const std::string& scene);

    static inline SceneManager* s_instance = nullptr;

    std::string _oldScene;
    std::string _currentScene;
    bool _isChangeScene = false;
};

}  // namespace Quorix::Sdk

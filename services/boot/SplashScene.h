#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "services/boot/BuildType.h"

namespace Quorix::Sdk {

// The splash screen: shows the logo and background of the build type, waits timeLoading seconds of
// game time and switches to nextScene through the service layer's SceneManager. Its creation marks
// the process as started through the splash, which is what lets the service boot start the services.
class SplashScene : public Engine::Component {
public:
    struct Settings {
        float timeLoading = 3.f;
        std::string nextScene = "Game";
        BuildType buildType = BuildType::CASUAL;
        Engine::Ref<Engine::Image> imgLogo;
        std::vector<std::shared_ptr<const Engine::Texture>> spriteLogos;  // one per build type, in order
        Engine::Ref<Engine::Image> imgBackground;
        std::vector<Engine::Color> colorBackgrounds;  // one per build type, in order
    };

    explicit SplashScene(Settings settings) : _settings(std::move(settings)) {}

    // A splash was created in this process.
    static bool isInitialized() { return s_isInitialized; }
    // Marks the splash as started, as its creation does.
    static void GameInit() { s_isInitialized = true; }
    // Tests: back to a process that never showed the splash.
    static void Reset() { s_isInitialized = false; }

    const Settings& settings() const { return _settings; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override { _wait.Kill(); }

private:
    static inline bool s_isInitialized = false;

    Settings _settings;
    bool _loadingComplete = false;
    bool _initComplete = false;
    Engine::Tween _wait;
};

}  // namespace Quorix::Sdk

/*
 * Dresses the splash for its build type, then leaves for the next scene once the delay has run out
 * and Start has finished.
 */
#include "services/boot/SplashScene.h"

#include "engine/tween/Tweens.h"
#include "services/boot/SceneManager.h"

namespace Quorix::Sdk {

void SplashScene::Awake() {
    s_isInitialized = true;
    const int type = int(_settings.buildType);
    if (type < 1 || type > 3) return;
    // Build types count from 1 and the lists from 0, so HYPER (2) takes entry 1.
    const auto index = std::size_t(type - 1);
    if (auto* logo = _settings.imgLogo.get(); logo && index < _settings.spriteLogos.size())
        logo->SetSprite(_settings.spriteLogos[index]);
    if (auto* background = _settings.imgBackground.get(); background && index < _settings.colorBackgrounds.size())
        background->SetColor(_settings.colorBackgrounds[index]);
}

void SplashScene::Start() {
    _wait = Engine::Tweens::DelayedCall(_settings.timeLoading, [this] { _loadingComplete = true; }, false);
    _initComplete = true;
}

void SplashScene::Update() {
    if (!_loadingComplete || !_initComplete) return;
    // Both flags are cleared so that later frames don't ask for the switch again.
    _loadingComplete = _initComplete = false;
    if (SceneManager* scenes = SceneManager::INSTANCE()) scenes->ChangeScene(_settings.nextScene);
}

}  // namespace Quorix::Sdk

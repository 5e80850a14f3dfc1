#pragma once

#include <string>

#include "framework/singleton/AssetSingleton.h"

namespace Quorix::Framework {

// The framework's own settings: the scene transition's timings and overlay template. While the
// asset is missing (a logged error) the defaults below apply and no overlay is configured.
class QFactory final : public AssetSingleton<QFactory> {
public:
    // Seconds the overlay takes to cover the screen.
    static float sceneTransitionFadeInDuration() { return Get()._sceneTransitionFadeInDuration; }
    // Extra seconds the covered screen stays before the next scene may activate.
    static float sceneTransitionLoadDuration() { return Get()._sceneTransitionLoadDuration; }
    // Seconds the overlay takes to uncover the screen.
    static float sceneTransitionFadeOutDuration() { return Get()._sceneTransitionFadeOutDuration; }
    // The overlay: a template carrying the SceneLoader and an Animator with "FadeIn" and "FadeOut".
    static const std::string& sceneTransitionTemplate() { return Get()._sceneTransitionTemplate; }

    template <class V>
    void Fields(V& v) {
        v("_sceneTransitionFadeInDuration", _sceneTransitionFadeInDuration);
        v("_sceneTransitionLoadDuration", _sceneTransitionLoadDuration);
        v("_sceneTransitionFadeOutDuration", _sceneTransitionFadeOutDuration);
        v("_sceneTransitionTemplate", _sceneTransitionTemplate);
    }

    template <class L>
    static void Limits(L& l) {
        l("_sceneTransitionFadeInDuration", &QFactory::_sceneTransitionFadeInDuration, 0.f, 10.f);
        l("_sceneTransitionLoadDuration", &QFactory::_sceneTransitionLoadDuration, 0.f, 10.f);
        l("_sceneTransitionFadeOutDuration", &QFactory::_sceneTransitionFadeOutDuration, 0.f, 10.f);
    }

private:
    static const QFactory& Get();

    float _sceneTransitionFadeInDuration = 0.2f;
    float _sceneTransitionLoadDuration = 0.1f;
    float _sceneTransitionFadeOutDuration = 0.2f;
    std::string _sceneTransitionTemplate;
};

}  // namespace Quorix::Framework

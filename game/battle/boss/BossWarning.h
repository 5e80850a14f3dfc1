#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/CachedComponent.h"
#include "game/core/events/battle/EventWaveNextPrepareStart.h"

namespace Game {

// The banner that announces the boss wave: as the level table's boss wave is brought in, the
// banner opens, its two bars slide in from either side while the warning blinks, and after a moment
// it all plays back and hides, with the warning sound. Never shown on a level without a boss.
class BossWarning final : public Quorix::Framework::CachedComponent {
public:
    struct Settings {
        Engine::GameObject* root = nullptr;
        Engine::RectTransform* mainWarning = nullptr;
        Engine::RectTransform* warningTop = nullptr;
        Engine::RectTransform* warningBottom = nullptr;
        // The last one is the warning text's back, which also swells.
        std::vector<Engine::Image*> blinks;
        // Canvas width the bars start beyond.
        float screenWidth = 1080.f;
        float scaleUp = 0.2f;
        float moveDuration = 0.3f;
        Engine::Ease moveEase = Engine::Ease::OutBack;
        float textScaleTo = 1.1f;
        float textScaleDuration = 0.3f;
        float delayStart = 0.1f;
        float delayIdle = 0.3f;
        float minFade = 0.3f;
        float fadeDuration = 0.3f;
    };

    explicit BossWarning(Settings settings);

    float warningDuration() const { return 2.f * _moveDuration + _delayIdle + _delayStart; }
    bool isShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show();
    void StaticBus_WaveNextPrepareStart(const EventWaveNextPrepareStart& e);

    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::RectTransform> _mainWarning;
    Engine::Ref<Engine::RectTransform> _warningTop;
    Engine::Ref<Engine::RectTransform> _warningBottom;
    std::vector<Engine::Ref<Engine::Image>> _blinks;
    float _screenWidth;
    float _scaleUp;
    float _moveDuration;
    Engine::Ease _moveEase;
    float _textScaleTo;
    float _textScaleDuration;
    float _delayStart;
    float _delayIdle;
    float _minFade;
    float _fadeDuration;
    Engine::Sequence _blink;
    Engine::Sequence _main;
    Engine::Tween _tweenDelay;
    Engine::Tween _tweenDelayDeactive;
    bool _levelHasBoss = false;
};

}  // namespace Game

/*
 * Builds two reusable tween sequences in Start and plays them when the wave event matches the
 * level's boss wave. One opens the banner and slides the bars, forward and later backward; the
 * other loops the fades and the swell meanwhile. Awake must put the pieces in their closed places
 * before that, as the tweens run from where the pieces stand. Show then times the closing and the
 * hiding with two delayed calls.
 */
#include "game/battle/boss/BossWarning.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/events/StaticBus.h"
#include "game/battle/flow/BattleLevel.h"
#include "game/battle/flow/BattleStatic.h"
#include "game/level/matrix/DataLevel.h"
#include "game/level/matrix/LevelConfig.h"

namespace Game {

using Quorix::Framework::StaticBus;

namespace {
// Slides a bar's anchored x to `x`.
Engine::Tween SlideX(Engine::RectTransform& bar, float x, float duration) {
    return Engine::Tweens::To([&bar] { return bar.anchoredPosition().x; },
                              [&bar](float v) { bar.SetAnchoredPosition({v, bar.anchoredPosition().y}); }, x,
                              duration);
}
}  // namespace

BossWarning::BossWarning(Settings settings)
    : _root(settings.root),
      _mainWarning(settings.mainWarning),
      _warningTop(settings.warningTop),
      _warningBottom(settings.warningBottom),
      _screenWidth(settings.screenWidth),
      _scaleUp(settings.scaleUp),
      _moveDuration(settings.moveDuration),
      _moveEase(settings.moveEase),
      _textScaleTo(settings.textScaleTo),
      _textScaleDuration(settings.textScaleDuration),
      _delayStart(settings.delayStart),
      _delayIdle(settings.delayIdle),
      _minFade(settings.minFade),
      _fadeDuration(settings.fadeDuration) {
    for (Engine::Image* image : settings.blinks) _blinks.emplace_back(image);
}

void BossWarning::Awake() {
    // With the default width of 1080 the top bar waits at x = 1180 and the bottom bar at -1180,
    // from where both slide to 0. The banner is squashed to zero height.
    if (Engine::RectTransform* top = _warningTop.get())
        top->SetAnchoredPosition({_screenWidth + 100.f, top->anchoredPosition().y});
    if (Engine::RectTransform* bottom = _warningBottom.get())
        bottom->SetAnchoredPosition({-_screenWidth - 100.f, bottom->anchoredPosition().y});
    if (Engine::RectTransform* banner = _mainWarning.get()) banner->SetLocalScale({1.f, 0.f, 1.f});
    StaticBus<EventWaveNextPrepareStart>::Subscribe(this, &BossWarning::StaticBus_WaveNextPrepareStart);
}

void BossWarning::OnDestroy() {
    // The bus must not keep a handler bound to a destroyed object.
    StaticBus<EventWaveNextPrepareStart>::Unsubscribe(this, &BossWarning::StaticBus_WaveNextPrepareStart);
    _blink.Kill();
    _main.Kill();
    _tweenDelay.Kill();
    _tweenDelayDeactive.Kill();
}

void BossWarning::Start() {
    _blink = Engine::Tweens::NewSequence();
    for (const Engine::Ref<Engine::Image>& ref : _blinks) {
        Engine::Image* image = ref.get();
        if (!image) continue;
        // Joined tweens share one start time, so the images fade in step.
        _blink.Join(Engine::Tweens::To([image] { return image->color().a; },
                                       [image](float a) {
                                           Engine::Color c = image->color();
                                           c.a = a;
                                           image->SetColor(c);
                                       },
                                       _minFade, _fadeDuration)
                        .SetEase(Engine::Ease::Linear));
    }
    if (!_blinks.empty())
        if (Engine::Image* last = _blinks.back().get())
            _blink.Join(Engine::TransformTweens::Scale(*last->transform(), _textScaleTo, _textScaleDuration));
    // Yoyo with -1 loops swings the alpha between its starting value and _minFade until paused. It
    // stays paused here until the opening callback of _main restarts it.
    _blink.SetLoops(-1, Engine::LoopType::Yoyo).SetAutoKill(false).SetLink(*this).Pause();

    _main = Engine::Tweens::NewSequence();
    _main.AppendCallback([this] {
        if (Engine::GameObject* root = _root.get()) root->SetActive(true);
        _blink.Restart();
    });
    if (Engine::RectTransform* banner = _mainWarning.get())
        _main.Append(Engine::TransformTweens::Scale(*banner, 1.f, _scaleUp).SetEase(Engine::Ease::Linear));
    // Insert places the slide at an absolute time, overlapping the banner's opening. By default
    // the banner opens from 0 to 0.2 s and the bars move from 0.1 to 0.4 s.
    if (Engine::RectTransform* top = _warningTop.get())
        _main.Insert(_delayStart, SlideX(*top, 0.f, _moveDuration).SetEase(_moveEase));
    if (Engine::RectTransform* bottom = _warningBottom.get())
        _main.Insert(_delayStart, SlideX(*bottom, 0.f, _moveDuration).SetEase(_moveEase));
    // Without SetAutoKill(false) the sequence would be gone once it had played forward, and Show
    // could not run it backward.
    _main.SetAutoKill(false).SetLink(*this).Pause();

    _levelHasBoss = BattleLevel::HasBoss(BattleStatic::index);
}

void BossWarning::StaticBus_WaveNextPrepareStart(const EventWaveNextPrepareStart&) {
    if (!_levelHasBoss) return;
    // A level that is not found shows no warning.
    const std::shared_ptr<LevelConfig> level = DataLevel::GetLoop(BattleStatic::index);
    if (level && BattleStatic::wave() == level->waveHaveBoss) Show();
}

void BossWarning::Show() {
    _main.PlayForward();
    _tweenDelay.Kill();
    _tweenDelay = Engine::Tweens::DelayedCall(warningDuration() * 0.5f, [this] { _main.PlayBackwards(); })
                      .SetLink(*this);
    // A hide left over from an earlier call would otherwise cut the new warning short.
    _tweenDelayDeactive.Kill();
    _tweenDelayDeactive = Engine::Tweens::DelayedCall(warningDuration(), [this] {
                              _blink.Pause();
                              if (Engine::GameObject* root = _root.get()) root->SetActive(false);
                          }).SetLink(*this);
    Quorix::Framework::AudioManager::Play(Quorix::Framework::FactoryAudio::WarningBoss(), false);
}

bool BossWarning::isShown() const {
    const Engine::GameObject* root = _root.get();
    return root && root->activeSelf();
}

}  // namespace Game

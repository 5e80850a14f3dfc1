/*
 * Dresses the battlefield for the current level and carries the battle from one wave to the next.
 * Battle start raises the wave number, announces the preparation and scrolls the ground; a cleaned
 * wave does the same after a pause, and the end of the scroll announces that the preparation is
 * complete. Music changes along the way, with one track held at a time. A battle result or the
 * component's destruction kills both tweens, so no pending step runs afterwards.
 */
#include "game/battle/wave/BackgroundScroll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioScript.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/events/StaticBus.h"
#include "game/battle/flow/BattleLevel.h"
#include "game/battle/flow/BattleStatic.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/core/events/battle/EventWaveClean.h"
#include "game/core/events/battle/EventWaveNextPrepareComplete.h"
#include "game/core/events/battle/EventWaveNextPrepareStart.h"

namespace Game {

using Quorix::Framework::AudioConfig;
using Quorix::Framework::FactoryAudio;
using Quorix::Framework::StaticBus;

namespace {

// Element k of a list, wrapping around; nullptr for an empty list.
template <class List>
const typename List::value_type* Element(const List& pictures, int k) {
    if (pictures.empty()) return nullptr;
    const int n = static_cast<int>(pictures.size());
    // The second modulo brings negative indices into range: with 3 pictures, 4 gives 1 and -1
    // gives (-1 + 3) % 3 = 2.
    return &pictures[static_cast<std::size_t>((k % n + n) % n)];
}

// A renderer that is gone or a missing picture is skipped, and the renderer keeps the texture it
// had.
void Show(const Engine::Ref<Engine::SpriteRenderer>& renderer, const BackgroundScroll::Picture* picture) {
    if (Engine::SpriteRenderer* live = renderer.get(); live && picture) live->SetTexture(*picture);
}

// Calls get() only when there is a live renderer to show the texture on.
void Show(const Engine::Ref<Engine::SpriteRenderer>& renderer, const Engine::LazyTexture* picture) {
    if (Engine::SpriteRenderer* live = renderer.get(); live && picture) live->SetTexture(picture->get());
}

}  // namespace

// Set 0 and numbers outside 1 to 5 fall back to the first map's decor.
const BackgroundScroll::Pictures& BackgroundScroll::DecorMaps::DecorSet(int k) const {
    switch (k) {
        case 1: return decorMap1Dark;
        case 2: return decorMap2;
        case 3: return decorMap2Dark;
        case 4: return decorMap3;
        case 5: return decorMap3Dark;
        default: return decorMap1;
    }
}

// Consecutive levels share a set: with a cycle of 3, levels 0 to 2 give set 0 and level 7 gives 7
// / 3 = 2. The clamps turn a negative level into 0 and prevent a division by zero.
int BackgroundScroll::BackgroundSet(int levelIndex, int loopCycleCount) {
    return std::max(levelIndex, 0) / std::max(loopCycleCount, 1);
}

// Takes the number of the wave just cleaned, before it is raised. After any wave but 1 and 2 the
// result is nullptr, which PlayMusic treats as silence.
const AudioConfig* BackgroundScroll::MusicAfter(int wave, bool hasBoss) {
    if (wave == 1) return &FactoryAudio::BattleEndWave2();
    if (wave == 2) return hasBoss ? &FactoryAudio::BattleBoss() : &FactoryAudio::BattleEndWave3();
    return nullptr;
}

void BackgroundScroll::Awake() {
    StaticBus<EventBattleStart>::Subscribe(this, &BackgroundScroll::StaticBus_BattleStart);
    StaticBus<EventWaveClean>::Subscribe(this, &BackgroundScroll::StaticBus_WaveClean);
    StaticBus<EventBattleResult>::Subscribe(this, &BackgroundScroll::StaticBus_BattleResult);
}

void BackgroundScroll::Start() {
    ShowPictures();
    // The ground the battle scrolls over is painted now, while the scene loads, not in its first frame.
    if (const Engine::LazyTexture* ground = Element(_loopBackgrounds, BackgroundSet(BattleStatic::index, _loopCycleCount)))
        ground->get();
}

void BackgroundScroll::OnDestroy() {
    StaticBus<EventBattleStart>::Unsubscribe(this, &BackgroundScroll::StaticBus_BattleStart);
    StaticBus<EventWaveClean>::Unsubscribe(this, &BackgroundScroll::StaticBus_WaveClean);
    StaticBus<EventBattleResult>::Unsubscribe(this, &BackgroundScroll::StaticBus_BattleResult);
    // Killed here so that no callback reaches a destroyed component.
    _tweenScroll.Kill();
    _tweenDelay.Kill();
    PlayMusic(nullptr);
}

void BackgroundScroll::ShowPictures() {
    const int set = BackgroundSet(BattleStatic::index, _loopCycleCount);
    Show(_srStatic, Element(_staticBackgrounds, set));
    for (const auto& renderer : roundMap) Show(renderer, Element(roundMapChange, set));
    const int sets = static_cast<int>(_staticBackgrounds.size());
    // Wrapping by the number of static backgrounds keeps the decor in step with the ground: with 3
    // of them, set 4 shows background 1 and also decor set 1. Without static backgrounds the raw
    // set number is used.
    const Pictures& decor = _decorMaps.DecorSet(sets > 0 ? set % sets : set);
    // Leaves before a random index is drawn from an empty range.
    if (decor.empty()) return;
    for (const auto& renderer : decorList)
        Show(renderer, Element(decor, Engine::Random::Range(0, static_cast<int>(decor.size()))));
}

void BackgroundScroll::ShowLoops() {
    const int set = BackgroundSet(BattleStatic::index, _loopCycleCount);
    // The count is raised to at least 0 before the cast, since a negative one would turn into a
    // huge unsigned number and select all the renderers.
    const std::size_t loops = std::min(_srLoops.size(), static_cast<std::size_t>(std::max(_loopCount, 0)));
    for (std::size_t i = 0; i < loops; ++i) Show(_srLoops[i], Element(_loopBackgrounds, set));
}

void BackgroundScroll::Scroll() {
    Engine::Transform* self = cachedTransform();
    _tweenScroll.Kill();
    // The target is relative to the present height, so each scroll continues from where the last
    // one ended: from y 0, speed 2 over 3 seconds ends at -6. Linear easing holds that speed
    // throughout.
    _tweenScroll = Engine::TransformTweens::MoveY(*self, self->position().y - _scrollSpeed * _scrollDuration,
                                                   _scrollDuration)
                       .SetEase(Engine::Ease::Linear)
                       .OnComplete([] { StaticBus<EventWaveNextPrepareComplete>::Post(EventWaveNextPrepareComplete{}); });
}

void BackgroundScroll::PlayMusic(const AudioConfig* config) {
    // The old track is stopped before its reference is dropped; after that nothing here could
    // reach it. A null config ends there, leaving silence.
    if (Quorix::Framework::AudioScript* playing = _music.get()) playing->Stop();
    _music.Reset();
    if (config) _music = Quorix::Framework::AudioManager::Play(*config, true);
}

void BackgroundScroll::StaticBus_BattleStart(const EventBattleStart&) {
    // Raised before the preparation is announced, so its listeners already read the new wave
    // number. The first wave scrolls at once, without the pause used between waves.
    BattleStatic::SetWave(BattleStatic::wave() + 1);
    ShowLoops();
    PlayMusic(&FactoryAudio::BattleEndWave1());
    StaticBus<EventWaveNextPrepareStart>::Post(EventWaveNextPrepareStart(_scrollDuration));
    Scroll();
}

void BackgroundScroll::StaticBus_WaveClean(const EventWaveClean&) {
    const int wave = BattleStatic::wave();
    // After the last wave nothing is left to scroll to: with 3 waves, cleaning wave 3 reports
    // completion at once and leaves the wave number and the music alone.
    if (wave >= BattleLevel::WaveCount(BattleStatic::index)) {
        StaticBus<EventWaveNextPrepareComplete>::Post(EventWaveNextPrepareComplete{});
        return;
    }
    // A second clean during the pause is ignored; it would otherwise raise the wave number twice
    // and schedule another scroll.
    if (_isNextWave) return;
    _isNextWave = true;
    PlayMusic(MusicAfter(wave, BattleLevel::HasBoss(BattleStatic::index)));
    BattleStatic::SetWave(wave + 1);
    _tweenDelay = Engine::Tweens::DelayedCall(_delayNextWave, [this] {
                      // Lowered as the scroll begins, so the next clean is accepted from here on.
                      _isNextWave = false;
                      StaticBus<EventWaveNextPrepareStart>::Post(EventWaveNextPrepareStart(_scrollDuration));
                      Scroll();
                  }, false).SetLink(*this);
}

void BackgroundScroll::StaticBus_BattleResult(const EventBattleResult&) {
    _tweenDelay.Kill();
    _tweenScroll.Kill();
    // The killed delay can no longer lower this flag itself, and left raised it would block later
    // wave cleans.
    _isNextWave = false;
    PlayMusic(nullptr);
}

}  // namespace Game

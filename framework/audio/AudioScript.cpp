/*
 * Runs one sound at a time on an audio source, from start through optional fades to its return to
 * the pool. Play and PlayFadeIn both go through Construct, then put a stop timer or a fade into
 * the single _tween slot. That slot holds one pending action, so it is killed before a new one is
 * stored. Timers and fade-outs end in Stop, which clears the state before handing the player back.
 */
#include "framework/audio/AudioScript.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"

namespace Quorix::Framework {

// Looks the source up on first use and retries while none is found, so callers must handle null.
Engine::AudioSource* AudioScript::audioSource() {
    if (!_audioSource) _audioSource = GetComponent<Engine::AudioSource>();
    return _audioSource.get();
}

void AudioScript::Awake() {
    // The engine's sources roll off linearly between their distances, which is what configs expect.
    audioSource();
    // Under the manager the player survives scene loads with it.
    if (AudioManager* manager = AudioManager::instance())
        cachedTransform()->SetParent(manager->transform(), false);
    AudioManager::volumeSound.eventValueChanged.Subscribe(this, &AudioScript::Volume_EventValueChanged);
    AudioManager::volumeMusic.eventValueChanged.Subscribe(this, &AudioScript::Volume_EventValueChanged);
}

void AudioScript::OnDestroy() {
    // Mirrors the subscriptions in Awake; one left behind would still point at this object after
    // its destruction.
    AudioManager::volumeSound.eventValueChanged.Unsubscribe(this, &AudioScript::Volume_EventValueChanged);
    AudioManager::volumeMusic.eventValueChanged.Unsubscribe(this, &AudioScript::Volume_EventValueChanged);
    _tween.Kill();
}

void AudioScript::Volume_EventValueChanged(const float&) {
    UpdateVolume();
}

// A scale of 0.5 under a global volume of 0.8 gives 0.4.
float AudioScript::GetVolume() const {
    if (!_config) return 0.f;
    const QValue<float>& global =
        _config->type() == AudioType::Music ? AudioManager::volumeMusic : AudioManager::volumeSound;
    return _config->volumeScale() * global.value();
}

void AudioScript::UpdateVolume() {
    Engine::AudioSource* source = audioSource();
    if (!_config || !source) return;
    const float volume = GetVolume();
    source->SetVolume(volume);
    source->SetMute(volume <= 0.f);
}

// Keeps the address of config, not a copy, so the config must outlive the playback. _config is set
// first because UpdateVolume reads it through GetVolume, and the volume is set before the source
// starts.
void AudioScript::Construct(const AudioConfig& config, bool loop) {
    _config = &config;
    Engine::AudioSource* source = audioSource();
    if (!source) return;
    source->SetClip(config.clip());
    source->SetLoop(loop);
    source->SetMinDistance(config.distance().x);
    source->SetMaxDistance(config.distance().y);
    source->SetSpatialBlend(config.is3D() ? 1.f : 0.f);
    UpdateVolume();
    source->Play();
}

void AudioScript::Play(const AudioConfig& config, bool loop) {
    Construct(config, loop);
    _tween.Kill();
    // A one-shot without a clip gets a zero delay, so it still goes through Stop.
    if (!loop) StopAfter(config.clip() ? config.clip()->length() : 0.f);
}

void AudioScript::PlayFadeIn(const AudioConfig& config, float fadeDuration, bool loop) {
    Construct(config, loop);
    const float length = config.clip() ? config.clip()->length() : 0.f;
    // With a 5 s clip and a 1 s fade, 4 s remain for the stop timer; a 3 s fade on a 2 s clip is
    // cut to 2 s and leaves 0.
    const float fade = std::min(fadeDuration, length);
    _tween.Kill();
    Engine::AudioSource* source = audioSource();
    if (!source) return;
    // Only the volume drops here: the mute flag keeps the value UpdateVolume chose from the full
    // volume, so the rise can be heard.
    source->SetVolume(0.f);
    _tween = Engine::Tweens::To([source] { return source->volume(); },
                                [source](float v) { source->SetVolume(v); }, GetVolume(), fade)
                 .SetEase(Engine::Ease::Linear)
                 .SetUpdate(true)
                 .SetLink(*this)
                 .OnComplete([this, loop, rest = length - fade] {
                     _tween.Kill();
                     if (!loop) StopAfter(rest);
                 });
}

void AudioScript::FadeOut(float duration) {
    _tween.Kill();
    Engine::AudioSource* source = audioSource();
    if (!source) return;
    _tween = Engine::Tweens::To([source] { return source->volume(); },
                                [source](float v) { source->SetVolume(v); }, 0.f, duration)
                 .From(GetVolume())
                 .SetEase(Engine::Ease::Linear)
                 .SetUpdate(true)
                 .SetLink(*this)
                 .OnComplete([this] { Stop(); });
}

void AudioScript::StopAfter(float seconds) {
    _tween = Engine::Tweens::DelayedCall(
                 seconds, [this] { Stop(); }, true)
                 .SetLink(*this);
}

void AudioScript::Stop() {
    // The application is quitting: the pool may already be gone.
    if (AudioManager::isDestroyed()) return;
    // A second Stop (a caller stopping a one-shot that already ended) must not pool it twice.
    if (!gameObject()->activeSelf()) return;
    // Without this, a timer left from the finished sound could stop the next one played on this
    // object.
    _tween.Kill();
    if (Engine::AudioSource* source = audioSource()) source->Stop();
    _config = nullptr;  // an idle player follows no volume
    AudioManager::ReturnPool(*this);
}

}  // namespace Quorix::Framework

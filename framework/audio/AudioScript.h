#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"

namespace Quorix::Framework {

class AudioConfig;

// The player on each pooled sound object: plays one config through its audio source, follows the
// global volumes while it plays and goes back to the pool when it stops. Timers and fades run on
// real time, so a one-shot ends on time while the game is paused.
class AudioScript final : public CachedComponent {
public:
    // One-shots stop (and go back to the pool) at the end of their clip; loops play until stopped.
    void Play(const AudioConfig& config, bool loop);
    // As Play, rising from silence over fadeDuration (at most the clip's length).
    void PlayFadeIn(const AudioConfig& config, float fadeDuration, bool loop);
    // Falls to silence over `duration`, then stops.
    void FadeOut(float duration);
    // Stops and returns to the pool; nothing once the player is back there or the manager is gone.
    void Stop();

    // The config's volume scale times the global volume of its type; 0 with no config.
    float GetVolume() const;
    void UpdateVolume();
    // Sets the source up for `config` and starts it, with no stop timer.
    void Construct(const AudioConfig& config, bool loop);

    Engine::AudioSource* audioSource();
    const AudioConfig* config() const { return _config; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Volume_EventValueChanged(const float& volume);
    void StopAfter(float seconds);

    const AudioConfig* _config = nullptr;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Tween _tween;
};

}  // namespace Quorix::Framework

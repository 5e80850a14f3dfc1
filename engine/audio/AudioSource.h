#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace Engine {

class AudioClip;

// Plays one clip at a time. Audio runs on real time: the playhead follows unscaled frame time, so a
// one-shot ends on time even while the game is paused by a time scale of 0, and `time()` and
// `isPlaying()` are exact with or without a sound device.
class AudioSource final : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    // Stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    bool loop() const { return _loop; }
    // Turned off mid-play, the clip ends at the end of its current pass.
    void SetLoop(bool loop) { _loop = loop; }
    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    float pitch() const { return _pitch; }
    // 0.25..4, applied from the next Play: the mixer resamples a clip when it starts it, and the
    // playhead keeps the rate of what is heard.
    void SetPitch(float pitch);
    // 0 = flat (no distance roll-off), 1 = fully positional.
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    float minDistance() const { return _minDistance; }
    void SetMinDistance(float distance);
    float maxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance);

    // From the beginning, also when already playing or paused. Ignored with a warning when the
    // source is not active and enabled; quietly ignored without a clip.
    void Play();
    // Back to the beginning, silent.
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _playing && _paused; }
    // Seconds into the clip.
    float time() const { return float(_position); }

    // What the mixer gets: volume, mute and the linear distance roll-off to the nearest listener
    // blended by spatialBlend. Without a listener positional sources play at full volume.
    float effectiveVolume() const;
    // Gain of the linear roll-off: 1 up to minDistance, 0 from maxDistance on, a straight line between.
    float RolloffGain(float distance) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    // Advances the playhead by one frame's real time and refreshes the mixer's volume.
    void Tick(float unscaledDt);
    // Back to stopped without touching the backend; alone it serves a backend that is going away.
    void ResetPlayback();

    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.f;
    bool _mute = false;
    float _pitch = 1.f;
    float _spatialBlend = 0.f;
    float _minDistance = 1.f;
    float _maxDistance = 500.f;

    bool _playing = false;
    bool _paused = false;
    double _position = 0.0;
    std::int64_t _startFrame = 0;
    int _voice = -1;
    bool _voiceLoops = false;
    float _voicePitch = 1.f;
};

}  // namespace Engine

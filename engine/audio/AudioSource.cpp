/*
 * Keeps its own playhead and drives a backend voice alongside it. Play starts the voice and
 * records the frame, loop flag and pitch it began with; AudioSystem then calls Tick, which moves
 * the playhead, handles the end of a pass and sends the volume. The voice may be -1, in which case
 * timing goes on without sound.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/backend/AudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { _volume = Mathf::Clamp01(volume); }

void AudioSource::SetPitch(float pitch) { _pitch = Mathf::Clamp(pitch, 0.25f, 4.f); }

void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = Mathf::Clamp01(blend); }

void AudioSource::SetMinDistance(float distance) { _minDistance = std::max(distance, 0.f); }

void AudioSource::SetMaxDistance(float distance) { _maxDistance = std::max(distance, 0.f); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Audio: cannot play \"" + name() + "\": its source is not active and enabled");
        return;
    }
    if (!_clip) return;
    // Frees the old voice first, since its id is overwritten below.
    Stop();
    _playing = true;
    _startFrame = Time::frameCount();
    // SetLoop and SetPitch change only the settings, so Tick needs these copies to know how the
    // running voice was started.
    _voiceLoops = _loop;
    _voicePitch = _pitch;
    _voice = AudioSystem::instance().backend().Play(_clip, _loop, _pitch, effectiveVolume());
}

void AudioSource::Stop() {
    if (_voice >= 0) AudioSystem::instance().backend().Stop(_voice);
    ResetPlayback();
}

void AudioSource::Pause() {
    if (!_playing || _paused) return;
    _paused = true;
    if (_voice >= 0) AudioSystem::instance().backend().Pause(_voice);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    if (_voice >= 0) AudioSystem::instance().backend().Resume(_voice);
}

float AudioSource::RolloffGain(float distance) const {
    if (distance <= _minDistance) return 1.f;
    if (distance >= _maxDistance) return 0.f;
    // Reached only with the distance strictly between the two limits, so the divisor is positive.
    // With limits 1 and 500, a distance of 250.5 gives 0.5.
    return 1.f - (distance - _minDistance) / (_maxDistance - _minDistance);
}

float AudioSource::effectiveVolume() const {
    if (_mute) return 0.f;
    float gain = 1.f;
    if (_spatialBlend > 0.f) {
        // Blend 0.5 with a roll-off of 0.2 gives 0.5 + 0.5 * 0.2 = 0.6; without a listener the
        // gain stays 1.
        if (std::optional<float> d = AudioSystem::instance().DistanceToListener(transform()->position()))
            gain = 1.f - _spatialBlend + _spatialBlend * RolloffGain(*d);
    }
    return _volume * gain;
}

void AudioSource::OnEnable() { AudioSystem::instance().Register(this); }

void AudioSource::OnDisable() {
    Stop();
    AudioSystem::instance().Unregister(this);
}

void AudioSource::Tick(float unscaledDt) {
    if (!_playing || _paused) return;
    // The frame that started the sound already happened before it; its time is not the sound's.
    if (Time::frameCount() > _startFrame) _position += double(unscaledDt) * _voicePitch;

    const double length = _clip->length();
    // Less than half a sample left counts as the end, so float frame steps end a clip on time.
    if (_position + 0.5 / _clip->frequency() >= length) {
        if (!_loop) {
            // Also cuts a voice started as looping whose loop was switched off since; the mixer
            // would repeat it otherwise.
            Stop();
            return;
        }
        // One long frame may run past several passes: 2.3 s into a 1 s clip wraps to 0.3.
        _position = length > 0.0 ? std::fmod(_position, length) : 0.0;
        // A remainder within half a sample of the end counts as the start of the next pass.
        if (_position + 0.5 / _clip->frequency() >= length) _position = 0.0;
        if (!_voiceLoops) {
            // Loop switched on during a one-shot pass: the mixer's voice ended, start a looping one.
            AudioBackend& backend = AudioSystem::instance().backend();
            backend.Stop(_voice);
            _voice = backend.Play(_clip, true, _voicePitch, effectiveVolume());
            _voiceLoops = true;
        }
    }
    // Sent on each playing frame, so movement, mute and volume changes reach a voice already
    // running.
    if (_voice >= 0) AudioSystem::instance().backend().SetVolume(_voice, effectiveVolume());
}

void AudioSource::ResetPlayback() {
    _voice = -1;
    _playing = false;
    _paused = false;
    _position = 0.0;
}

}  // namespace Engine

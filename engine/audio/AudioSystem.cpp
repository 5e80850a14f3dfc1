#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/backend/SdlMixerBackend.h"
#include "engine/audio/backend/SilentBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// After other late systems (camera follow), so volumes use this frame's final positions.
constexpr int kLateOrder = 1000;

}  // namespace

AudioSystem& AudioSystem::instance() {
    static AudioSystem s_instance;
    return s_instance;
}

AudioSystem::AudioSystem() {
    // Systems and hooks outlive Engine::Shutdown, so they are added once for the process.
    Engine::AddSystem(FramePhase::Late, kLateOrder, [this] { Tick(); });
    Engine::AddShutdownHook([this] { Reset(); });
}

AudioSystem::~AudioSystem() = default;

AudioBackend& AudioSystem::backend() {
    if (_backend) return *_backend;
    if (!Application::isHeadless()) {
        std::string error;
        _backend = SdlMixerBackend::Open(error);
        if (!_backend && !_warnedNoDevice) {
            Log::Warning("Audio: no sound device (" + error + "); playing silently");
            _warnedNoDevice = true;
        }
    }
    if (!_backend) _backend = std::make_unique<SilentBackend>();
    return *_backend;
}

std::optional<float> AudioSystem::DistanceToListener(Vector3 position) const {
    std::optional<float> nearest;
    for (const AudioListener* listener : _listeners) {
        float d = Vector2::Distance(position.xy(), listener->transform()->position().xy());
        if (!nearest || d < *nearest) nearest = d;
    }
    return nearest;
}

void AudioSystem::Register(AudioSource* source) { _sources.push_back(source); }

void AudioSystem::Unregister(AudioSource* source) { std::erase(_sources, source); }

void AudioSystem::Register(AudioListener* listener) { _listeners.push_back(listener); }

void AudioSystem::Unregister(AudioListener* listener) { std::erase(_listeners, listener); }

void AudioSystem::Tick() {
    const float dt = Time::unscaledDeltaTime();
    // A source that ends here stays registered, so plain indexing is safe.
    for (std::size_t i = 0; i < _sources.size(); ++i) _sources[i]->Tick(dt);
}

void AudioSystem::Reset() {
    // Runs before the scenes are torn down: sources still exist but must not reach the closed device.
    for (AudioSource* source : _sources) source->ResetPlayback();
    _sources.clear();
    _listeners.clear();
    _backend.reset();
}

}  // namespace Engine

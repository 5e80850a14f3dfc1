#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "framework/audio/AudioType.h"
#include "framework/data/SavedEngineTypes.h"

namespace Engine {
class AudioClip;
}

namespace Quorix::Framework {

// One authored sound: which synthesised recipe it plays (by name, see Engine::AudioLibrary), which
// global volume it follows, whether it is positional and how loud it is against the others.
class AudioConfig {
public:
    // nullptr when no recipe is named: such a config plays nothing. Synthesised on first use.
    std::shared_ptr<const Engine::AudioClip> clip() const;
    AudioType type() const { return _type; }
    bool is3D() const { return _is3D; }
    // x: full volume up to this distance, y: silent from this distance on (3D only).
    Engine::Vector2 distance() const { return _distance; }
    float volumeScale() const { return _volumeScale; }

    // Configs made in code.
    void SetClip(std::shared_ptr<const Engine::AudioClip> clip);
    void SetType(AudioType type) { _type = type; }
    void Set3D(bool is3D, Engine::Vector2 distance = {1.f, 10.f}) {
        _is3D = is3D;
        _distance = distance;
    }
    void SetVolumeScale(float scale) { _volumeScale = scale; }

    template <class V>
    void Fields(V& v) {
        v("_clip", _clip);
        v("_type", _type);
        v("_is3D", _is3D);
        v("_distance", _distance);
        v("_volumeScale", _volumeScale);
    }

    template <class L>
    static void Limits(L& l) {
        l("_type", &AudioConfig::_type, AudioType::Sound, AudioType::Music);
        l("_distance", &AudioConfig::_distance, 0.f, 10000.f);
        l("_volumeScale", &AudioConfig::_volumeScale, 0.f, 4.f);
    }

private:
    std::string _clip;
    AudioType _type = AudioType::Sound;
    bool _is3D = false;
    Engine::Vector2 _distance{1.f, 10.f};
    float _volumeScale = 1.f;
    mutable std::shared_ptr<const Engine::AudioClip> _loaded;
};

}  // namespace Quorix::Framework

#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationProperty.h"
#include "engine/tween/ease/AnimationCurve.h"

namespace Engine {

// A named animation: keyframed curves over properties of an object tree, and timed events. Clips
// are immutable once built and shared by every Animator that plays them.
class AnimationClip {
public:
    struct Curve {
        std::string path;  // from the animator's object ('/'-separated child names); "" is the object itself
        AnimationProperty property;
        AnimationCurve curve;
    };

    // `length` <= 0 takes the time of the last key (at least one frame's worth).
    explicit AnimationClip(std::string name, float length = 0.f) : _name(std::move(name)), _length(length) {}

    const std::string& name() const { return _name; }
    float length() const;
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // The state's own playback rate, multiplied with the animator's speed.
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0.f ? speed : 0.f; }

    AnimationClip& AddCurve(std::string path, AnimationProperty property, AnimationCurve curve);
    // Kept in time order.
    AnimationClip& AddEvent(AnimationEvent event);

    std::span<const Curve> curves() const { return _curves; }
    std::span<const AnimationEvent> events() const { return _events; }

    // A clip object as assets write it (see Animator::LoadClips). nullptr, with an error naming
    // `source` and the field, for a clip that cannot be read; a bad curve or event is left out.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& clip, std::string_view source);

private:
    std::string _name;
    float _length;
    bool _loop = false;
    float _speed = 1.f;
    std::vector<Curve> _curves;
    std::vector<AnimationEvent> _events;
};

}  // namespace Engine

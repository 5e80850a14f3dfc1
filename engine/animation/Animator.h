#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationTarget.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"

namespace Engine {

// Plays named clips (its states) on the object and its children: fades, pops, slides. Each layer
// plays one state; a later layer's curves win over an earlier one's on the same property. Curves
// are written every frame while their state plays; a one-shot writes its last frame once and then
// leaves the properties to other code.
//
// Clips come from code (AddClip) or from a JSON asset (LoadClips):
//   {"clips": [{"name": "FadeIn", "length": 0.5, "loop": false, "speed": 1,
//               "curves": [{"path": "", "property": "alpha", "keys": [[0, 0], [0.5, 1]]}],
//               "events": [{"time": 0.5, "name": "Covered"}]}]}
class Animator : public Component {
public:
    // Play's default: keep playing a state that is already current, start any other from its start.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // Replaces a clip of the same name.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    // Adds the clips of a document {"clips": [...]}; bad clips are left out with an error naming
    // `source`. False when the document has no clip list.
    bool AddClips(const nlohmann::json& document, std::string_view source);
    // AddClips from an asset under assets/ (see Resources::LoadJson).
    bool LoadClips(std::string_view assetPath);

    std::span<const std::shared_ptr<const AnimationClip>> clips() const { return _clips; }
    const AnimationClip* GetClip(std::string_view name) const;
    bool HasState(std::string_view name) const { return GetClip(name) != nullptr; }
    // Seconds of one pass at speed 1, or -1 for an unknown clip.
    float GetClipLength(std::string_view name) const;

    // Starts `state` on `layer` (-1: layer 0) at `normalizedTime` (0 = its start) and poses the
    // objects at once. An unknown state logs an error and changes nothing.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    int layerCount() const { return int(_layers.size()); }

    // Playback rate of every layer.
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0.f ? speed : 0.f; }
    // Real time instead of game time: keeps playing while the game's time scale is 0.
    bool updateUnscaled() const { return _unscaled; }
    void SetUpdateUnscaled(bool unscaled) { _unscaled = unscaled; }

    // Curves whose property is `name` (anything not built in) call `setter`. Bind before playing the
    // states that use it.
    void BindFloat(std::string name, AnimationTarget::FloatSetter setter);
    // Hears every event the playback passes, after the event's own callback.
    void SetEventListener(std::function<void(const AnimationEvent&)> listener) {
        _eventListener = std::move(listener);
    }

protected:
    void Update() override;

private:
    struct Layer {
        std::shared_ptr<const AnimationClip> clip;
        float time = 0.f;
        bool settled = false;    // a one-shot that has written its last frame
        unsigned playCount = 0;  // bumped by Play, so event callbacks that restart the layer stop the pass
        std::vector<AnimationTarget> targets;  // one per curve of the clip
    };

    // By index: an event callback may add layers, moving them in memory.
    void Advance(std::size_t layer, float deltaTime);
    // Raises `event`; false when its callbacks restarted the layer (the pass must stop).
    bool Raise(std::size_t layer, const AnimationEvent& event);
    void Bind(Layer& layer);
    static void Sample(const Layer& layer);

    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    std::vector<Layer> _layers;
    std::map<std::string, AnimationTarget::FloatSetter, std::less<>> _floats;
    std::function<void(const AnimationEvent&)> _eventListener;
    float _speed = 1.f;
    bool _unscaled = false;
};

}  // namespace Engine

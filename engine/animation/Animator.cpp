/*
 * Keeps clips by name and plays one per layer. Play chooses a clip, binds its curves to their
 * targets and poses them at once; each Update then moves the layer's time on, raises the events
 * passed and samples the curves. Event callbacks run in the middle of that pass and may call Play,
 * so layers are reached by index and a play count reveals a restart. Float setters are looked up
 * only when a clip is bound, so they must be registered before that.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace Engine {

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    for (auto& existing : _clips)
        if (existing->name() == clip->name()) {
            // A layer playing the old clip shares ownership and carries on with it; the next Play
            // of this name sees a different pointer and binds afresh.
            existing = std::move(clip);
            return;
        }
    _clips.push_back(std::move(clip));
}

bool Animator::AddClips(const nlohmann::json& document, std::string_view source) {
    auto list = document.is_object() ? document.find("clips") : document.end();
    if (list == document.end() || !list->is_array()) {
        Log::Error("Animation " + std::string(source) + ": expected an object with a \"clips\" array");
        return false;
    }
    // An unreadable clip arrives as null, which AddClip ignores, so the result is true even if no
    // clip was usable.
    for (const nlohmann::json& clip : *list) AddClip(AnimationClip::FromJson(clip, source));
    return true;
}

bool Animator::LoadClips(std::string_view assetPath) {
    nlohmann::json document = Resources::LoadJson(assetPath);
    if (document.is_discarded()) {
        Log::Error("Animation " + std::string(assetPath) + ": missing or not valid JSON; no clips loaded");
        return false;
    }
    return AddClips(document, assetPath);
}

const AnimationClip* Animator::GetClip(std::string_view name) const {
    for (const auto& clip : _clips)
        if (clip->name() == name) return clip.get();
    return nullptr;
}

float Animator::GetClipLength(std::string_view name) const {
    const AnimationClip* clip = GetClip(name);
    return clip ? clip->length() : -1.f;
}

void Animator::BindFloat(std::string name, AnimationTarget::FloatSetter setter) {
    // Setting a name again replaces the callable inside the same map node, so targets already
    // bound to it call the new one.
    _floats[std::move(name)] = std::move(setter);
}

void Animator::Play(std::string_view state, int layerIndex, float normalizedTime) {
    auto found =
        std::find_if(_clips.begin(), _clips.end(), [&](const auto& c) { return c->name() == state; });
    if (found == _clips.end()) {
        Log::Error("Animator " + name() + ": no state \"" + std::string(state) + "\"");
        return;
    }
    std::size_t index = layerIndex < 0 ? 0u : std::size_t(layerIndex);
    // Layers skipped over by a high index stay without a clip, and Advance passes them by.
    if (index >= _layers.size()) _layers.resize(index + 1);
    Layer& layer = _layers[index];
    bool same = layer.clip == *found;
    // This also holds for a finished one-shot: replaying it takes an explicit time such as 0.
    if (same && normalizedTime == kKeepTime) return;
    if (!same) {
        layer.clip = *found;
        Bind(layer);
    }
    // With a length of 2 s, a normalized time of 1.5 gives 3 s; a loop keeps that as one and a
    // half passes, a one-shot is cut to 2 s.
    layer.time = (normalizedTime == kKeepTime ? 0.f : std::max(0.f, normalizedTime)) * layer.clip->length();
    if (!layer.clip->loop()) layer.time = std::min(layer.time, layer.clip->length());
    layer.settled = false;
    ++layer.playCount;
    Sample(layer);
}

void Animator::Bind(Layer& layer) {
    auto curves = layer.clip->curves();
    layer.targets.resize(curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const auto& curve = curves[i];
        auto custom = _floats.find(curve.property.name);
        const AnimationTarget::FloatSetter* setter =
            curve.property.kind == AnimationProperty::Kind::Float && custom != _floats.end() ? &custom->second
                                                                                             : nullptr;
        layer.targets[i].Bind(*transform(), curve, setter, name(), layer.clip->name());
    }
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layerIndex) const {
    // Unlike in Play, a negative index here means no layer and yields the empty info.
    if (layerIndex < 0 || std::size_t(layerIndex) >= _layers.size() || !_layers[std::size_t(layerIndex)].clip)
        return {};
    const Layer& layer = _layers[std::size_t(layerIndex)];
    const AnimationClip& clip = *layer.clip;
    float length = clip.length();
    float normalized = layer.time / length;
    // The name is a view into the clip, so it is valid only while that clip lives.
    return {clip.name(), length, clip.loop() ? normalized : std::min(normalized, 1.f), clip.speed(),
            clip.loop()};
}

void Animator::Update() {
    float dt = (_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime()) * _speed;
    if (dt <= 0.f) return;
    // The size is read again each round, so a layer added by a callback is advanced in this same
    // frame.
    for (std::size_t i = 0; i < _layers.size(); ++i) Advance(i, dt);
}

void Animator::Advance(std::size_t index, float deltaTime) {
    if (!_layers[index].clip || _layers[index].settled) return;
    // Held here: an event callback may swap the layer's clip and free the one being played.
    std::shared_ptr<const AnimationClip> clip = _layers[index].clip;
    const float length = clip->length();
    const float from = _layers[index].time;
    const float to = from + deltaTime * clip->speed();
    const bool ends = !clip->loop() && to >= length;
    // Stored before any event is raised, so callbacks see the new time and a Play made by one is
    // not overwritten.
    _layers[index].time = ends ? length : to;

    // Events fire once playback has passed them: at t with from <= t < to, or up to and including
    // the end of a one-shot that ends now.
    if (clip->loop()) {
        // With length 2, from 1.5 and to 4.5, the bases are 0, 2 and 4; an event at 0.5 fires for
        // 2.5, while 4.5 is left to the next frame.
        for (float base = std::floor(from / length) * length; base < to; base += length)
            for (const AnimationEvent& e : clip->events()) {
                float t = base + e.time;
                if (t >= from && t < to && !Raise(index, e)) return;
            }
    } else {
        for (const AnimationEvent& e : clip->events())
            if (e.time >= from && (ends ? e.time <= length : e.time < to) && !Raise(index, e)) return;
    }
    // Taken only now because callbacks may have resized the layers, which would leave an earlier
    // reference dangling.
    Layer& layer = _layers[index];
    Sample(layer);
    layer.settled = ends;
}

bool Animator::Raise(std::size_t index, const AnimationEvent& event) {
    unsigned playCount = _layers[index].playCount;
    if (event.callback) event.callback();
    if (_eventListener) _eventListener(event);
    // A Play that merely keeps the current state leaves the count alone, so the pass goes on. The
    // listener hears the event even if its callback restarted the layer.
    return _layers[index].playCount == playCount;
}

void Animator::Sample(const Layer& layer) {
    const AnimationClip& clip = *layer.clip;
    float length = clip.length();
    float t = clip.loop() ? std::fmod(layer.time, length) : std::min(layer.time, length);
    auto curves = clip.curves();
    for (std::size_t i = 0; i < curves.size(); ++i) layer.targets[i].Apply(curves[i].curve.Evaluate(t));
}

}  // namespace Engine

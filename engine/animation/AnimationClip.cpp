/*
 * Builds animation clips from JSON and works out how long a clip lasts. FromJson checks the clip's
 * head, passes each entry of "curves" to ReadCurve, which reads its keys through ReadKey, and then
 * adds the events one by one. How much is lost depends on where an error lies: a bad name, length
 * or speed gives a null clip, while a bad curve or event is logged and left out and the rest is
 * kept. The messages carry the source and the place within the clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// Shortest clip: keeps normalised time finite for a clip of one key.
constexpr float kMinLength = 1.f / 60.f;

void Error(std::string_view source, const std::string& where, std::string_view problem) {
    Log::Error("Animation " + std::string(source) + ": " + where + " " + std::string(problem));
}

// The field, or `fallback` when it is absent; a field of the wrong type logs an error first.
template <class T>
T Field(const Json& object, const char* key, T fallback, std::string_view source, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    // Types other than bool and string are taken to be numbers, and a whole number passes too, so
    // 2 is read as 2.0 for a float.
    bool fits;
    if constexpr (std::is_same_v<T, bool>)
        fits = it->is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
        fits = it->is_string();
    else
        fits = it->is_number();
    if (fits) return it->get<T>();
    Error(source, where + "." + key, "has the wrong type: " + it->dump());
    return fallback;
}

// Writes `out` only on success. The pair [0.5, 2] becomes time 0.5 and value 2 with flat tangents,
// which ReadCurve may replace. An object's missing "in" or "out" also counts as 0, but one that is
// not a number rejects the key.
bool ReadKey(const Json& key, AnimationCurve::Keyframe& out) {
    if (key.is_array() && key.size() == 2 && key[0].is_number() && key[1].is_number()) {
        out = {key[0].get<float>(), key[1].get<float>(), 0.f, 0.f};
        return true;
    }
    if (!key.is_object()) return false;
    auto time = key.find("time"), value = key.find("value");
    if (time == key.end() || value == key.end() || !time->is_number() || !value->is_number()) return false;
    auto in = key.find("in"), outTangent = key.find("out");
    if ((in != key.end() && !in->is_number()) || (outTangent != key.end() && !outTangent->is_number()))
        return false;
    out = {time->get<float>(), value->get<float>(), in != key.end() ? in->get<float>() : 0.f,
           outTangent != key.end() ? outTangent->get<float>() : 0.f};
    return true;
}

// False (after an error) when the curve is unusable.
bool ReadCurve(const Json& c, std::string_view source, const std::string& where, AnimationClip::Curve& out) {
    if (!c.is_object() || !c.contains("property") || !c["property"].is_string() || !c.contains("keys") ||
        !c["keys"].is_array() || c["keys"].empty()) {
        Error(source, where, "needs a \"property\" name and a non-empty \"keys\" array");
        return false;
    }
    out.path = Field(c, "path", std::string(), source, where);
    out.property = AnimationProperty::Parse(c["property"].get<std::string>());
    std::vector<AnimationCurve::Keyframe> keys;
    bool tangents = false;
    for (const Json& k : c["keys"]) {
        AnimationCurve::Keyframe key;
        if (!ReadKey(k, key)) {
            Error(source, where + ".keys",
                  "has " + k.dump() + ", not [time, value] or {\"time\", \"value\", \"in\", \"out\"}");
            return false;
        }
        // A single object key marks the whole curve as carrying tangents, so unless the curve is
        // smooth, pairs mixed in with it keep their flat ones.
        tangents = tangents || k.is_object();
        keys.push_back(key);
    }
    // Keys may be listed in any order; those with equal times keep the order of the file.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    out.curve = AnimationCurve(std::move(keys));
    // Pairs are straight segments unless the curve asks to be smooth; objects carry their own tangents.
    if (Field(c, "smooth", false, source, where))
        out.curve.SetSmoothTangents();
    else if (!tangents)
        out.curve.SetLinearTangents();
    return true;
}

}  // namespace

float AnimationClip::length() const {
    // A length above 0 wins even when keys lie beyond it; 0 means the length is worked out on each
    // call. Curves ending at 0.8 and an event at 1.2 give 1.2.
    if (_length > 0.f) return _length;
    float last = 0.f;
    for (const Curve& c : _curves) last = std::max(last, c.curve.endTime());
    for (const AnimationEvent& e : _events) last = std::max(last, e.time);
    return std::max(last, kMinLength);
}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimationProperty property, AnimationCurve curve) {
    _curves.push_back({std::move(path), std::move(property), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
    // The event goes after those with the same time, so the list stays sorted and equal times keep
    // the order of adding. Into 0.2, 0.5, 0.9 a new 0.5 goes third.
    auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, std::move(event));
    return *this;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& clip, std::string_view source) {
    if (!clip.is_object() || !clip.contains("name") || !clip["name"].is_string()) {
        Error(source, "clip", "must be an object with a \"name\"");
        return nullptr;
    }
    std::string name = clip["name"].get<std::string>();
    std::string where = "clip \"" + name + "\"";
    // Both are checked before they are read, so a negative or non-numeric value rejects the clip
    // here; "loop" has no such check and falls back to false with an error.
    for (const char* key : {"length", "speed"})
        if (clip.contains(key) && !(clip[key].is_number() && clip[key].get<float>() >= 0.f)) {
            Error(source, where + "." + key, "must be a number >= 0");
            return nullptr;
        }
    auto result = std::make_shared<AnimationClip>(name, Field(clip, "length", 0.f, source, where));
    result->SetLoop(Field(clip, "loop", false, source, where));
    result->SetSpeed(Field(clip, "speed", 1.f, source, where));

    if (auto curves = clip.find("curves"); curves != clip.end()) {
        if (!curves->is_array()) {
            Error(source, where + ".curves", "must be an array");
        } else {
            for (std::size_t i = 0; i < curves->size(); ++i) {
                Curve curve;
                // A failed curve may already hold a path and a property, but it is local to this
                // pass and simply dropped.
                if (ReadCurve((*curves)[i], source, where + ".curves[" + std::to_string(i) + "]", curve))
                    result->AddCurve(std::move(curve.path), std::move(curve.property),
                                     std::move(curve.curve));
            }
        }
    }
    if (auto events = clip.find("events"); events != clip.end()) {
        if (!events->is_array()) {
            Error(source, where + ".events", "must be an array");
        } else {
            for (const Json& e : *events) {
                if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("name") ||
                    !e["name"].is_string()) {
                    Error(source, where + ".events",
                          "has " + e.dump() + ", not {\"time\": seconds, \"name\": text}");
                    continue;
                }
                result->AddEvent({e["time"].get<float>(), e["name"].get<std::string>(), {}});
            }
        }
    }
    return result;
}

}  // namespace Engine

/*
 * Converts animation curves to JSON and back as an array of key objects. The curve specialization
 * hands its key list to FieldCodec, and the one for a single key handles the four named numbers.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/tween/ease/AnimationCurve.h"
#include "framework/data/FieldCodec.h"

// Designers write a curve as its keys: [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...];
// a tangent left out is flat.
template <>
struct Quorix::Framework::SavedType<Engine::AnimationCurve::Keyframe> {
    static nlohmann::json Encode(const Engine::AnimationCurve::Keyframe& key) {
        return {{"time", key.time},
                {"value", key.value},
                {"inTangent", key.inTangent},
                {"outTangent", key.outTangent}};
    }

    static void Decode(const nlohmann::json& json, Engine::AnimationCurve::Keyframe& key) {
        // A key that is not an object is refused by naming its JSON type: for 5 the message ends
        // in "found number".
        if (!json.is_object())
            throw FieldError(std::string("expected a key object, found ") + json.type_name());
        FieldCodec::Reader reader(json);
        reader("time", key.time);
        reader("value", key.value);
        reader("inTangent", key.inTangent);
        reader("outTangent", key.outTangent);
    }
};

template <>
struct Quorix::Framework::SavedType<Engine::AnimationCurve> {
    static nlohmann::json Encode(const Engine::AnimationCurve& curve) {
        return FieldCodec::Encode(curve.keys());
    }

    static void Decode(const nlohmann::json& json, Engine::AnimationCurve& curve) {
        // The keys are read into a local list, so an exception halfway leaves the curve as it was.
        std::vector<Engine::AnimationCurve::Keyframe> keys;
        FieldCodec::Decode(json, keys);
        curve = Engine::AnimationCurve(std::move(keys));
    }
};

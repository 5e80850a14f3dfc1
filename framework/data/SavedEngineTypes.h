/*
 * Teaches the field codec to save engine vectors and colours, which cannot list their own fields.
 * Each specialisation supplies only a table of key and member pairs; the shared base walks that
 * table in both directions, so reading and writing cannot disagree on the keys.
 */
#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Math.h"
#include "framework/data/FieldCodec.h"

namespace Quorix::Framework {

namespace Detail {
// Engine math values are stored as objects of named float components ({"x": 1, "y": 2}); a component
// missing from authored data keeps its default.
template <class T, class Self>
struct SavedFloatComponents {
    static nlohmann::json Encode(const T& value) {
        nlohmann::json object = nlohmann::json::object();
        // Self is still incomplete when this base is instantiated, so its table may be used only
        // inside function bodies. A Vector2 of 1 and 2 gives x: 1, y: 2.
        for (const auto& [name, member] : Self::kComponents) object[name] = value.*member;
        return object;
    }
    static void Decode(const nlohmann::json& json, T& value) {
        if (!json.is_object()) Mismatch("an object", json);
        FieldCodec::Reader reader(json);
        for (const auto& [name, member] : Self::kComponents) reader(name, value.*member);
    }
};
}  // namespace Detail

template <>
struct SavedType<Engine::Vector2> : Detail::SavedFloatComponents<Engine::Vector2, SavedType<Engine::Vector2>> {
    using V = Engine::Vector2;
    static constexpr std::array<std::pair<const char*, float V::*>, 2> kComponents{{{"x", &V::x}, {"y", &V::y}}};
};

template <>
struct SavedType<Engine::Vector3> : Detail::SavedFloatComponents<Engine::Vector3, SavedType<Engine::Vector3>> {
    using V = Engine::Vector3;
    static constexpr std::array<std::pair<const char*, float V::*>, 3> kComponents{
        {{"x", &V::x}, {"y", &V::y}, {"z", &V::z}}};
};

template <>
struct SavedType<Engine::Color> : Detail::SavedFloatComponents<Engine::Color, SavedType<Engine::Color>> {
    using C = Engine::Color;
    // The strings are the keys in saved files: renaming one leaves values saved under the old key
    // unread.
    static constexpr std::array<std::pair<const char*, float C::*>, 4> kComponents{
        {{"r", &C::r}, {"g", &C::g}, {"b", &C::b}, {"a", &C::a}}};
};

}  // namespace Quorix::Framework

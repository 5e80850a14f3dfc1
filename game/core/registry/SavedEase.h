/*
 * Teaches the field codec to store an ease as its name and to read it back from a name or an
 * integer, throwing FieldError on anything else.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/tween/ease/Ease.h"
#include "framework/core/EnumName.h"
#include "framework/data/FieldCodec.h"

// Designers write eases by name ("OutQuad") in settings assets; a number is accepted too.
template <>
struct Quorix::Framework::SavedType<Engine::Ease> {
    static nlohmann::json Encode(Engine::Ease ease) { return std::string(EnumName(ease)); }

    // Assigns only after a match, so a refused value leaves the caller's ease unchanged.
    static void Decode(const nlohmann::json& json, Engine::Ease& ease) {
        // A fractional number such as 2.0 is not an integer in JSON terms and ends in the error
        // for a wrong type.
        if (json.is_number_integer()) {
            int raw = 0;
            FieldCodec::Decode(json, raw);
            // An empty name means that no enumerator has this number.
            if (EnumName(static_cast<Engine::Ease>(raw)).empty())
                throw FieldError("no ease has the number " + json.dump());
            ease = static_cast<Engine::Ease>(raw);
            return;
        }
        if (!json.is_string())
            throw FieldError(std::string("expected an ease name, found ") + json.type_name());
        const std::string& name = json.get_ref<const std::string&>();
        for (int i = 0; i < kEnumNameRange; ++i) {
            const auto candidate = static_cast<Engine::Ease>(i);
            // The match is exact, including case. Unnamed candidates yield an empty name, so
            // without the first test an empty string would match one of them.
            if (!name.empty() && EnumName(candidate) == name) {
                ease = candidate;
                return;
            }
        }
        throw FieldError("unknown ease '" + name + "'");
    }
};

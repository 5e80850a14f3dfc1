/*
 * Turns a property name into a kind by a linear search of a fixed table, falling back to a custom
 * float.
 */
#include "engine/animation/AnimationProperty.h"

#include <array>
#include <utility>

namespace Engine {

AnimationProperty AnimationProperty::Parse(std::string_view text) {
    constexpr std::array<std::pair<std::string_view, Kind>, 9> kNames{
        {{"alpha", Kind::Alpha},
         {"localPosition.x", Kind::PositionX},
         {"localPosition.y", Kind::PositionY},
         {"localPosition.z", Kind::PositionZ},
         {"localScale.x", Kind::ScaleX},
         {"localScale.y", Kind::ScaleY},
         {"localScale.z", Kind::ScaleZ},
         {"localScale", Kind::Scale},
         {"localEulerAngles.z", Kind::RotationZ}}};
    // The whole text must match, case included, so "localScale" is not taken for "localScale.x"
    // and "Alpha" becomes a custom float.
    for (const auto& [name, kind] : kNames)
        if (name == text) return Of(kind);
    return Custom(std::string(text));
}

}  // namespace Engine

#pragma once

#include <string>
#include <string_view>

namespace Engine {

// What one curve of a clip drives on its target object.
struct AnimationProperty {
    enum class Kind {
        Alpha,  // the object's CanvasGroup
        // Local position, then local scale, one axis each.
        PositionX,
        PositionY,
        PositionZ,
        ScaleX,
        ScaleY,
        ScaleZ,
        Scale,      // all three axes at once
        RotationZ,  // local rotation about z, degrees
        Float,      // a setter bound on the Animator under `name`
    };

    Kind kind = Kind::Float;
    std::string name;  // Float only

    static AnimationProperty Of(Kind kind) { return {kind, {}}; }
    static AnimationProperty Custom(std::string name) { return {Kind::Float, std::move(name)}; }

    // "alpha", "localPosition.x" ... "localScale", "localEulerAngles.z"; any other name is a custom
    // float bound on the Animator.
    static AnimationProperty Parse(std::string_view text);
};

}  // namespace Engine

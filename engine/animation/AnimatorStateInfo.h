#pragma once

#include <string_view>

namespace Engine {

// What a layer of an Animator plays. `normalizedTime` counts passes: it keeps growing on a loop
// (its whole part is the number of passes done) and stops at 1 on a one-shot.
struct AnimatorStateInfo {
    std::string_view name;  // "" when the layer plays nothing
    float length = 0.f;     // seconds of one pass at speed 1
    float normalizedTime = 0.f;
    float speed = 1.f;  // the state's own rate, before the animator's speed
    bool loop = false;

    // A one-shot that has reached its end.
    bool isFinished() const { return !loop && !name.empty() && normalizedTime >= 1.f; }
};

}  // namespace Engine

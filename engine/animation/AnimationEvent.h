#pragma once

#include <functional>
#include <string>

namespace Engine {

// A moment of a clip: the Animator's event listener hears `name`, and `callback` (for clips
// authored in code) runs, when playback passes `time` seconds.
struct AnimationEvent {
    float time = 0.f;
    std::string name;
    std::function<void()> callback;
};

}  // namespace Engine

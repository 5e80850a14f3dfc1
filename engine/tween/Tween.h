#pragma once

#include "engine/tween/BasicTween.h"

namespace Engine {

// Handle to a value tween, a delayed call or (converted) a sequence. See BasicTween.
class Tween : public BasicTween<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenCore& core) : BasicTween(core) {}

private:
    friend class Sequence;
    TweenCore* core() const { return live(); }
};

}  // namespace Engine

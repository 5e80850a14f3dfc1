#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/controls/ScrollRect.h"

namespace Content::PopupScroll {

// A vertical list of `size` under `parent`, `offset` from its centre: a clipped viewport whose
// content stacks its rows top down, `spacing` apart, each as wide as the list. Rows go under the
// scroll rect's content().
Engine::ScrollRect* List(Engine::GameObject* parent, const std::string& name, Engine::Vector2 size,
                         Engine::Vector2 offset, float spacing);

}  // namespace Content::PopupScroll

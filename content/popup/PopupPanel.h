#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Content::PopupPanel {

// A popup's object: the shared panel (PopupLayout::Panel) with its UIPopupBehaviour, scaling and
// fading in over a dimmed background. The caller adds the controller.
Engine::GameObject* Scaled(Engine::GameObject& templateRoot, const std::string& name, Engine::Vector2 size);

}  // namespace Content::PopupPanel

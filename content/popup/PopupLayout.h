#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Content::PopupLayout {

// The look shared by the framework's popups and the scene overlay.
inline constexpr Engine::Color kPanel{0.18f, 0.21f, 0.31f, 1.f};
inline constexpr Engine::Color kPanelEdge{0.98f, 0.73f, 0.20f, 1.f};
inline constexpr Engine::Color kText = Engine::Color::white();
inline constexpr Engine::Color kYes{0.36f, 0.78f, 0.42f, 1.f};
inline constexpr Engine::Color kNo{0.90f, 0.38f, 0.38f, 1.f};
inline constexpr Engine::Color kButtonText{0.11f, 0.13f, 0.20f, 1.f};
// Buttons that show an ad, and the gold of a unit's stats.
inline constexpr Engine::Color kAds{0.56f, 0.33f, 0.95f, 1.f};
inline constexpr Engine::Color kStat{0.98f, 0.86f, 0.55f, 1.f};

// A UI object under `parent`, centred on it, `offset` canvas units from its centre (y up).
Engine::RectTransform* Place(Engine::GameObject* go, Engine::Vector2 size, Engine::Vector2 offset = {});

// The popup object of a template: a rounded panel of `size` in the middle of the screen, with the
// CanvasGroup a popup needs. Named after its controller.
Engine::GameObject* Panel(Engine::GameObject& templateRoot, const std::string& name, Engine::Vector2 size);

// The "X" in the top-right corner of a popup panel of `size`; a press closes the popup.
Engine::Button* CloseButton(Engine::GameObject* panel, Engine::Vector2 size);

Engine::Text* Label(Engine::GameObject* parent, const std::string& name, const std::string& text,
                    int fontSize, Engine::Vector2 size, Engine::Vector2 offset);

// A rounded rectangle of `color` that takes no taps: a tile's face, a badge, a shade.
Engine::Image* Fill(Engine::GameObject* parent, const std::string& name, Engine::Color color, Engine::Vector2 size,
                    Engine::Vector2 offset = {}, float cornerRadius = 26.f);

// A rounded button with a centred caption and press feedback.
Engine::Button* PressButton(Engine::GameObject* parent, const std::string& name, const std::string& caption,
                            Engine::Color color, Engine::Vector2 size, Engine::Vector2 offset);

}  // namespace Content::PopupLayout

#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace Platform {

// The few UI building steps the ad views share. Positions are canvas units.
class AdUi {
public:
    AdUi() = delete;

    // A UI object anchored and pivoted at `anchor` of its parent, `offset` from it (y up), `size` big.
    static Engine::RectTransform* Place(const std::string& name, Engine::Transform* parent,
                                        Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size);
    // A UI object filling its parent.
    static Engine::RectTransform* Fill(const std::string& name, Engine::Transform* parent);
    static Engine::Image* AddImage(Engine::RectTransform* rect, Engine::Color color,
                                   float cornerRadius = 0.f);
    // Centred, bold when asked, and transparent to taps.
    static Engine::Text* AddText(Engine::RectTransform* rect, const std::string& text, int size,
                                 Engine::Color color, bool bold = false);
};

}  // namespace Platform

#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/CanvasScaling.h"
#include "engine/core/Ref.h"
#include "platform/ads/BannerPosition.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Platform {

// A banner strip across the top or bottom of the screen on its own canvas, just under the
// full-screen ads. Its background takes the colour the game asks for; the labelled creative shows
// once the banner has loaded and reports taps. While shown the whole strip takes the taps on it, as
// a phone's banner view does, loaded or not. Hidden until shown.
class BannerView final : public Engine::Component {
public:
    static constexpr int kSortOrder = 31000;
    // The reference canvas is as wide as a 360-point phone screen.
    static constexpr float kUnitsPerPoint = Engine::CanvasScaling::kReferenceSize.x / 360.f;

    // `size` in device-independent points; drawn at the canvas's points-per-unit.
    static BannerView* Create(const std::string& adUnitId, BannerPosition position, Engine::Vector2 size,
                              std::function<void()> clicked);

    void SetVisible(bool visible);
    bool visible() const;
    void SetLoaded(bool loaded);
    void SetBackgroundColor(Engine::Color color);
    // Forgets the click listener and goes away.
    void Dismiss();

private:
    std::function<void()> _clicked;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::GameObject> _creative;
};

}  // namespace Platform

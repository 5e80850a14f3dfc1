/*
 * Draws the coin and the gem from stacked UI images instead of a picture file. Both functions size
 * the icon object first, then add layers from the largest to the smallest, later siblings drawing
 * over earlier ones. A call adds new children without removing old ones, so drawing twice into one
 * icon stacks a second set.
 */
#include "content/economy/CurrencyArt.h"

#include <string>

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Content::CurrencyArt {
namespace {

using namespace Engine;

Image* Layer(GameObject* icon, const std::string& name, Image::Shape shape, Color color, float size,
             Vector2 offset = {}, float degrees = 0.f) {
    GameObject* go = GameObject::Create<RectTransform>(name, icon->transform());
    auto* rt = RectTransform::From(go->transform());
    rt->SetSizeDelta({size, size});
    rt->SetAnchoredPosition(offset);
    rt->SetLocalEulerAngles({0.f, 0.f, degrees});
    auto* image = go->AddComponent<Image>();
    // The corner radius follows the layer's size, so the shape keeps its proportions at any scale:
    // 18 for a layer of 100.
    image->SetShape(shape, size * 0.18f);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

void Coin(GameObject* icon, float size) {
    RectTransform::From(icon->transform())->SetSizeDelta({size, size});
    Layer(icon, "Rim", Image::Shape::Circle, {0.80f, 0.50f, 0.08f, 1.f}, size);
    Layer(icon, "Face", Image::Shape::Circle, kCoin, size * 0.80f);
    Layer(icon, "Inner", Image::Shape::Circle, {0.93f, 0.66f, 0.14f, 1.f}, size * 0.46f);
    Layer(icon, "Shine", Image::Shape::Circle, {1.f, 0.98f, 0.85f, 0.85f}, size * 0.2f,
          {-size * 0.2f, size * 0.2f});
}

// A square of side 0.72 * size has a diagonal of about 1.02 * size, so once turned the rim roughly
// fills the icon's box.
void Gem(GameObject* icon, float size) {
    RectTransform::From(icon->transform())->SetSizeDelta({size, size});
    // Squares turned a quarter: a cut stone seen from above.
    Layer(icon, "Rim", Image::Shape::RoundedRect, {0.10f, 0.45f, 0.85f, 1.f}, size * 0.72f, {}, 45.f);
    Layer(icon, "Face", Image::Shape::RoundedRect, kGem, size * 0.54f, {}, 45.f);
    Layer(icon, "Table", Image::Shape::RoundedRect, {0.78f, 0.97f, 1.f, 1.f}, size * 0.26f, {}, 45.f);
    Layer(icon, "Shine", Image::Shape::Circle, {1.f, 1.f, 1.f, 0.9f}, size * 0.14f,
          {-size * 0.14f, size * 0.16f});
}

}  // namespace Content::CurrencyArt

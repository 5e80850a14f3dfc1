/*
 * Builds UI objects for the ad views in two steps: Place or Fill creates an object with its rect
 * set, then AddImage or AddText puts a graphic on that rect.
 */
#include "platform/ads/view/AdUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Platform {

using namespace Engine;

// With both anchors on one point, the size delta is the object's whole size. The pivot equals the
// anchor, so anchor {0.5, 1} with no offset hangs the object from the middle of the parent's top
// edge.
RectTransform* AdUi::Place(const std::string& name, Transform* parent, Vector2 anchor, Vector2 offset,
                           Vector2 size) {
    auto* rect = RectTransform::From(GameObject::Create<RectTransform>(name, parent)->transform());
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(offset);
    rect->SetSizeDelta(size);
    return rect;
}

RectTransform* AdUi::Fill(const std::string& name, Transform* parent) {
    auto* rect = RectTransform::From(GameObject::Create<RectTransform>(name, parent)->transform());
    // Anchors on opposite corners with zero offsets keep the edges on the parent's when it is
    // resized.
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
    return rect;
}

Image* AdUi::AddImage(RectTransform* rect, Color color, float cornerRadius) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    if (cornerRadius > 0.f) image->SetShape(Image::Shape::RoundedRect, cornerRadius);
    image->SetColor(color);
    return image;
}

Text* AdUi::AddText(RectTransform* rect, const std::string& text, int size, Color color, bool bold) {
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // Otherwise a label lying over a button could catch the taps meant for it.
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace Platform

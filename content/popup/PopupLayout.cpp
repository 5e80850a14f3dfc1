/*
 * The building blocks the popup templates share: placing, panels, labels, fills and buttons. Each
 * helper creates a child object, sizes it through Place and adds its graphics. Only the panel's
 * rim and the button faces are left to take taps; texts and fills let them through to what lies
 * behind.
 */
#include "content/popup/PopupLayout.h"

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/widget/UIGraphicScale.h"

namespace Content::PopupLayout {

using namespace Engine;

// Sets size and position only. The offset counts from the parent's centre as long as the anchors
// are left at the centre, so an object with other anchors is measured from those. The object must
// have a RectTransform.
RectTransform* Place(GameObject* go, Vector2 size, Vector2 offset) {
    auto* rt = RectTransform::From(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(offset);
    return rt;
}

GameObject* Panel(GameObject& templateRoot, const std::string& name, Vector2 size) {
    GameObject* panel = GameObject::Create<RectTransform>(name, templateRoot.transform());
    Place(panel, size);
    // The panel's own image is its gold rim; the face sits inside it, below everything else.
    auto* rim = panel->AddComponent<Image>();
    rim->SetShape(Image::Shape::RoundedRect, 44.f);
    rim->SetColor(kPanelEdge);
    panel->AddComponent<CanvasGroup>();
    GameObject* face = GameObject::Create<RectTransform>("Face", panel->transform());
    // Taking 12 off each dimension leaves a 6 unit rim on every side, and the corner radius
    // shrinks by the same 6, from 44 to 38, so the rim keeps its width round the corners.
    Place(face, size - Vector2{12.f, 12.f});
    auto* faceImage = face->AddComponent<Image>();
    faceImage->SetShape(Image::Shape::RoundedRect, 38.f);
    faceImage->SetColor(kPanel);
    faceImage->SetRaycastTarget(false);
    return panel;
}

Button* CloseButton(GameObject* panel, Vector2 size) {
    // Sits 60 units in from the top and right edges; a 940 by 1080 panel puts it at (410, 480).
    Button* close = PressButton(panel, "BtnClose", "X", kNo, {100.f, 100.f}, {size.x / 2.f - 60.f, size.y / 2.f - 60.f});
    // The popup behaviour is looked up now, not at the press, so it must be on the panel before
    // this call; Panel does not add it. The handler keeps a Ref and checks it at each press, doing
    // nothing if the popup is gone.
    close->onClick().Add([popup = Ref<Quorix::Framework::UIPopupBehaviour>(
                              panel->GetComponent<Quorix::Framework::UIPopupBehaviour>())] {
        if (auto* live = popup.get()) live->Close();
    });
    return close;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int fontSize, Vector2 size,
            Vector2 offset) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent->transform());
    Place(go, size, offset);
    auto* label = go->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(kText);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

Image* Fill(GameObject* parent, const std::string& name, Color color, Vector2 size, Vector2 offset, float cornerRadius) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent->transform());
    Place(go, size, offset);
    auto* image = go->AddComponent<Image>();
    image->SetShape(Image::Shape::RoundedRect, cornerRadius);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

Button* PressButton(GameObject* parent, const std::string& name, const std::string& caption, Color color,
                    Vector2 size, Vector2 offset) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent->transform());
    Place(go, size, offset);
    auto* face = go->AddComponent<Image>();
    // The corners follow the height: 100 units give a radius of 30, and 150 give 45.
    face->SetShape(Image::Shape::RoundedRect, size.y * 0.3f);
    face->SetColor(color);
    auto* button = go->AddComponent<Button>();
    go->AddComponent<Quorix::Framework::UIGraphicScale>();
    // Templates find this child by the name "Label" to restyle the caption, so renaming it breaks
    // them.
    Text* label = Label(go, "Label", caption, 52, size, {});
    label->SetColor(kButtonText);
    label->SetBold(true);
    return button;
}

}  // namespace Content::PopupLayout

/*
 * Registers the toast's builder under the name that UINotificationText itself defines. The builder
 * nests a full-size root with the notification component, a fixed-size box and a text line, then
 * hands the text to the component.
 */
#include "content/popup/ToastTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "services/ui/UINotificationText.h"

namespace Content {

void RegisterToastTemplate() {
    using namespace Engine;
    using Quorix::Sdk::UINotificationText;
    // The lambda captures nothing and builds a fresh toast under the root it is given.
    Templates::Register(UINotificationText::kDefaultTemplate, [](GameObject& root) {
        GameObject* toast = GameObject::Create<RectTransform>("UINotificationText", root.transform());
        auto* rect = RectTransform::From(toast->transform());
        rect->Stretch();
        // The toast never takes a tap meant for what lies under it.
        toast->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
        auto* component = toast->AddComponent<UINotificationText>();

        GameObject* box = GameObject::Create<RectTransform>("Box", toast->transform());
        auto* boxRect = RectTransform::From(box->transform());
        // Both anchors meet at the middle of the bottom edge, so the box stays 1000 by 120
        // whatever the parent's size.
        boxRect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
        boxRect->SetSizeDelta({1000.f, 120.f});
        auto* face = box->AddComponent<Image>();
        face->SetShape(Image::Shape::RoundedRect, 40.f);
        face->SetColor({0.08f, 0.09f, 0.13f, 0.92f});
        face->SetRaycastTarget(false);

        GameObject* line = GameObject::Create<RectTransform>("TxtMain", box->transform());
        auto* lineRect = RectTransform::From(line->transform());
        // An inset of 24 at both ends leaves 952 of the box's 1000 units for text.
        lineRect->Stretch({24.f, 0.f}, {-24.f, 0.f});
        auto* text = line->AddComponent<Text>();
        // One line: long messages shrink rather than wrap.
        text->SetWrapping(false);
        // Sizes stay between 24 and 40, so a message too long at 24 gets no smaller.
        text->SetBestFit(true, 24, 40);
        text->SetColor(Color::white());
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
        component->SetTxtMain(text);
    });
}

}  // namespace Content

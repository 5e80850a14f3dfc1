/*
 * Builds a vertical list as three nested objects: the outer one carries the ScrollRect, the
 * viewport inside it clips, and the content inside that grows with its rows. The scroll rect gets
 * the viewport and content last, once both exist.
 */
#include "content/popup/PopupScroll.h"

#include "content/popup/PopupLayout.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/groups/VerticalLayoutGroup.h"

namespace Content::PopupScroll {

using namespace Engine;

ScrollRect* List(GameObject* parent, const std::string& name, Vector2 size, Vector2 offset, float spacing) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent->transform());
    PopupLayout::Place(go, size, offset);
    // Clear, but it takes the drags that scroll the list.
    go->AddComponent<Image>()->SetColor(Color::clear());
    auto* scroll = go->AddComponent<ScrollRect>();
    GameObject* viewport = GameObject::Create<RectTransform>("Viewport", go->transform());
    RectTransform::From(viewport->transform())->Stretch();
    viewport->AddComponent<RectMask2D>();
    GameObject* content = GameObject::Create<RectTransform>("Content", viewport->transform());
    auto* rt = RectTransform::From(content->transform());
    // Stretched along the viewport's top edge with the pivot on it, so added rows extend the
    // content downwards.
    rt->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rt->SetPivot({0.5f, 1.f});
    rt->SetAnchoredPosition({0.f, 0.f});
    rt->SetSizeDelta({0.f, 0.f});
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetPadding({8, 8, 8, 8});
    layout->SetChildControlWidth(true);
    // A row keeps the height of its own rect, so it must be given one when it is built.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    // Height follows the rows: three of 100 spaced 10 apart give 300 + 20 + 16 padding = 336.
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(RectTransform::From(viewport->transform()));
    scroll->SetContent(rt);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    return scroll;
}

}  // namespace Content::PopupScroll

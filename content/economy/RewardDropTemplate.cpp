/*
 * Builds the drifting reward bubble as one tree of UI objects and hands its parts to the
 * components that run it. The tree splits into two anchors that mark where the drift turns, and a
 * chain of horizontal root, vertical root and picture that carries the bubble. The ad button lies
 * over the picture, inside the same chain, so it travels with the bubble. The movement and drop
 * components come last, because they are given pointers to objects built before them.
 */
#include "content/economy/RewardDropTemplate.h"

#include "content/economy/CurrencyArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/widget/UIGraphicScale.h"
#include "game/economy/drop/RewardDrop.h"
#include "game/economy/drop/RewardDropMovement.h"
#include "services/ads/game/UIButtonAdsReward.h"

namespace Content {
namespace {

using namespace Engine;

constexpr float kHeight = 260.f;
constexpr float kBubble = 190.f;
// Where the drift turns, from each edge of the parent.
constexpr float kAnchorInset = 150.f;
// A slow crossing and a gentle bob, so the bubble is easy to catch.
constexpr Game::RewardDropMovement::Settings kDrift{
    .horizontalDuration = 8.f,
    .horizontalEase = Ease::InOutSine,
    .verticalHeight = 36.f,
    .verticalDuration = 1.4f,
    .verticalEase = Ease::InOutSine,
};

RectTransform* Rect(GameObject* go) {
    return RectTransform::From(go->transform());
}

GameObject* Child(GameObject* parent, const char* name, Vector2 size, Vector2 at = {}) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent->transform());
    Rect(go)->SetSizeDelta(size);
    Rect(go)->SetAnchoredPosition(at);
    return go;
}

Image* Picture(GameObject* go, Image::Shape shape, Color color) {
    auto* image = go->AddComponent<Image>();
    // The radius is read from the object's height, so the size must be set before this call, as
    // Child does. The 44-unit badge gets 13.2.
    image->SetShape(shape, Rect(go)->sizeDelta().y * 0.3f);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

Text* Label(GameObject* go, int size, Color color) {
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetBold(true);
    text->SetColor(color);
    text->SetOutline(CurrencyArt::kOutline, 3.f);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetWrapping(false);
    text->SetRaycastTarget(false);
    return text;
}

void Build(GameObject& root) {
    GameObject* go = GameObject::Create<RectTransform>("RewardDrop", root.transform());
    auto* rt = Rect(go);
    // The root is stretched from the parent's left edge to its right, so the width delta of 0
    // keeps the two equal and the side anchors follow the parent's edges.
    rt->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
    rt->SetSizeDelta({0.f, kHeight});
    go->AddComponent<CanvasGroup>();

    GameObject* left = Child(go, "AnchorLeft", {0.f, 0.f});
    Rect(left)->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    // On a parent 1080 units wide the anchors land at x = 150 and x = 930, so the drift covers 780
    // units. A bubble of radius 95 centred on an anchor stays 55 clear of the edge.
    Rect(left)->SetAnchoredPosition({kAnchorInset, 0.f});
    GameObject* right = Child(go, "AnchorRight", {0.f, 0.f});
    Rect(right)->SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
    Rect(right)->SetAnchoredPosition({-kAnchorInset, 0.f});

    GameObject* horizontal = Child(go, "RootHorizontal", {kBubble, kBubble});
    // Nesting gives the sideways drift and the bob a transform each, so neither has to preserve
    // the other's position.
    GameObject* vertical = Child(horizontal, "RootVertical", {kBubble, kBubble});
    GameObject* renderer = Child(vertical, "Renderer", {kBubble, kBubble});
    Picture(renderer, Image::Shape::Circle, {0.62f, 0.88f, 1.f, 0.35f});
    Picture(Child(renderer, "Glass", {kBubble * 0.86f, kBubble * 0.86f}), Image::Shape::Circle,
            {0.80f, 0.95f, 1.f, 0.25f});
    // The child is created without a size because Coin sets it to 92 itself.
    CurrencyArt::Coin(Child(renderer, "Coin", {}, {0.f, 16.f}), 92.f);
    Text* value = Label(Child(renderer, "TxtRewardValue", {kBubble + 60.f, 56.f}, {0.f, -52.f}), 40,
                        CurrencyArt::kCoin);

    // Over the whole bubble and invisible: the press lands on it wherever the bubble is touched.
    GameObject* ads = Child(vertical, "BtnAdsReward", {kBubble, kBubble});
    // The hit area is a sibling of the picture, not its parent, so scaling the picture on a press
    // leaves the touch area as it was. Its image keeps its raycast target, unlike those made by
    // Picture.
    auto* hit = ads->AddComponent<Image>();
    hit->SetShape(Image::Shape::Circle);
    hit->SetColor({1.f, 1.f, 1.f, 0.f});
    ads->AddComponent<Button>()->SetTransition(Button::Transition::None);
    ads->AddComponent<Quorix::Framework::UIGraphicScale>()->SetTfTarget(renderer->transform());
    auto* adsButton = ads->AddComponent<Quorix::Sdk::UIButtonAdsReward>();
    adsButton->SetPlacement(Quorix::Sdk::AdsRewardPlacement::Home_Reward_Drop);
    // The offset (62, 66) is about 91 units from the centre, which puts the badge on the rim of
    // the 95-unit radius.
    GameObject* badge = Child(ads, "Badge", {74.f, 44.f}, {62.f, 66.f});
    Picture(badge, Image::Shape::RoundedRect, {0.93f, 0.33f, 0.33f, 1.f});
    Label(Child(badge, "Label", {74.f, 44.f}), 28, Color::white())->SetText("AD");

    auto* movement = go->AddComponent<Game::RewardDropMovement>();
    movement->SetRoots(Rect(horizontal), Rect(vertical));
    movement->SetRenderer(renderer->transform());
    movement->SetAnchors(left->transform(), right->transform());
    movement->SetSettings(kDrift);
    auto* drop = go->AddComponent<Game::RewardDrop>();
    // This finds the group added to the root near the top of the function, so that step has to
    // stay ahead of this one.
    drop->SetCanvasGroup(go->GetComponent<CanvasGroup>());
    drop->SetTxtRewardValue(value);
    // The event is passed by address and lives inside the button component, so the pointer is good
    // only while that button exists; both belong to the same tree.
    drop->SetBtnAdsReward(adsButton, &adsButton->eventReward);
}

}  // namespace

void RegisterRewardDropTemplate() {
    Templates::Register("RewardDrop", &Build);
}

}  // namespace Content

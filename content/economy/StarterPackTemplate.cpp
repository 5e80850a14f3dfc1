/*
 * Builds the starter pack popup and its item tile in code and registers both builders by name.
 * Each builder hangs its object under the root it is given, adds the game component and then hands
 * that component the parts it works with. Popup and tile are linked only by the name s_item, so
 * both have to be registered before the popup can create tiles.
 */
#include "content/economy/StarterPackTemplate.h"

#include "content/economy/CurrencyArt.h"
#include "content/economy/RewardPopupTemplates.h"
#include "content/popup/PopupLayout.h"
#include "content/popup/PopupPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/groups/HorizontalLayoutGroup.h"
#include "game/economy/starter/StarterPackItem.h"
#include "game/economy/starter/StarterPackPopup.h"
#include "services/ads/game/UIButtonAdsReward.h"

namespace Content {
namespace {

using namespace Engine;
using namespace PopupLayout;

constexpr Color kTile{0.24f, 0.28f, 0.41f, 1.f};
constexpr Vector2 kTileSize{230.f, 300.f};
// The pack's figures are scaled for small rows; the tiles show them this much larger.
constexpr float kFigureScale = 4.f;

void BuildItem(GameObject& root) {
    GameObject* tile = GameObject::Create<RectTransform>(StarterPackTemplate::s_item, root.transform());
    RectTransform::From(tile->transform())->SetSizeDelta(kTileSize);
    auto* face = tile->AddComponent<Image>();
    face->SetShape(Image::Shape::RoundedRect, 28.f);
    face->SetColor(kTile);
    face->SetRaycastTarget(false);
    auto* item = tile->AddComponent<Game::StarterPackItem>();
    GameObject* figureRoot = GameObject::Create<RectTransform>("ItemRoot", tile->transform());
    Place(figureRoot, {0.f, 0.f}, {0.f, -20.f});
    // Only the figure root is scaled. The coin and the quantity are its siblings, so they keep
    // their own sizes.
    figureRoot->transform()->SetLocalScale({kFigureScale, kFigureScale, 1.f});
    GameObject* coin = GameObject::Create<RectTransform>("GoCurrency", tile->transform());
    Place(coin, {130.f, 130.f}, {0.f, 30.f});
    CurrencyArt::Coin(coin, 130.f);
    Text* quantity = Label(tile, "TxtQuantity", "", 48, {220.f, 60.f}, {0.f, -110.f});
    quantity->SetBold(true);
    quantity->SetOutline(CurrencyArt::kOutline, 3.f);
    item->SetItemRoot(figureRoot->transform());
    item->SetGoCurrency(coin);
    item->SetTxtQuantity(quantity);
}

void BuildPopup(GameObject& root) {
    GameObject* panel = PopupPanel::Scaled(root, StarterPackTemplate::s_name, {900.f, 900.f});
    auto* popup = panel->AddComponent<Game::StarterPackPopup>();
    Label(panel, "Title", "STARTER PACK", 76, {800.f, 110.f}, {0.f, 360.f})->SetBold(true);
    Label(panel, "Caption", "One time only: watch an ad to take it all", 36, {820.f, 50.f}, {0.f, 290.f});
    GameObject* items = GameObject::Create<RectTransform>("ItemRoot", panel->transform());
    Place(items, {820.f, kTileSize.y}, {0.f, 50.f});
    auto* row = items->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(24.f);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    // With control and expansion off, tiles keep the size BuildItem gave them and the group only
    // positions them. Three tiles take 3 * 230 + 2 * 24 = 738 of the 820 units; four would need
    // 992 and spill over the sides.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    Button* take = PressButton(panel, "ButtonAdsReward", "WATCH AD", kAds, {520.f, 140.f}, {0.f, -260.f});
    // The lookup is used unchecked, so PressButton has to give the button a child named Label that
    // carries a Text.
    take->transform()->Find("Label")->gameObject()->GetComponent<Text>()->SetColor(Color::white());
    auto* ads = take->gameObject()->AddComponent<Quorix::Sdk::UIButtonAdsReward>();
    // The placement list names no starter pack placement; Unset keeps it from counting as another's.
    ads->SetPlacement(Quorix::Sdk::AdsRewardPlacement::Unset);
    // Centred on the same point as the ad button, so the two overlap whenever both are active.
    Text* noRoom = Label(panel, "GoNoRoom", "Make room on the board first", 40, {800.f, 80.f}, {0.f, -260.f});
    noRoom->SetColor(kNo);
    noRoom->SetBold(true);
    Button* close = PressButton(panel, "ButtonClose", "X", kNo, {100.f, 100.f}, {390.f, 390.f});

    popup->SetButtonClose(close);
    popup->SetItemRoot(items->transform());
    // The event is passed by address from inside the ads component, which therefore has to live as
    // long as the popup uses it.
    popup->SetButtonAdsReward(ads, &ads->eventReward);
    popup->SetItemTemplate(StarterPackTemplate::s_item);
    popup->SetPopupReceive(RewardPopupTemplates::s_receive);
    popup->SetGoNoRoom(noRoom->gameObject());
}

}  // namespace

void StarterPackTemplate::Register() {
    Templates::Register(s_name, &BuildPopup);
    Templates::Register(s_item, &BuildItem);
}

}  // namespace Content

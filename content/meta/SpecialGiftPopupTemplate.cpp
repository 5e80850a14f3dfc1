/*
 * Builds the special gift popup and its reward tile, and registers both by name. The popup
 * prepares an empty stack for the rewards and gives Game::SpecialGift the tile's name and height,
 * the gift configs and the receiver, so the tiles are not created here. The tile gives its own
 * component an icon mount and a quantity label.
 */
#include "content/meta/SpecialGiftPopupTemplate.h"

#include "content/popup/PopupLayout.h"
#include "content/popup/PopupPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/groups/VerticalLayoutGroup.h"
#include "game/core/registry/FactoryTemplate.h"
#include "game/meta/FactoryMeta.h"
#include "game/meta/gift/SpecialGift.h"
#include "game/meta/gift/SpecialGiftItem.h"
#include "services/ads/game/UIButtonAdsReward.h"
#include "services/ads/game/UIPopupAdsInterstitial.h"

namespace Content {
namespace {

using namespace Engine;
using namespace PopupLayout;

constexpr Vector2 kPanel{940.f, 1080.f};
constexpr Vector2 kTile{200.f, 220.f};
constexpr Color kTileFace{0.26f, 0.30f, 0.44f, 1.f};

void BuildItem(GameObject& root) {
    GameObject* go = GameObject::Create<RectTransform>(SpecialGiftPopupTemplate::s_item, root.transform());
    Place(go, kTile);
    // Made first so that it lies behind the icon and the quantity.
    Fill(go, "Face", kTileFace, kTile);
    GameObject* icon = GameObject::Create<RectTransform>("ImgIcon", go->transform());
    // Zero size: this is only a mount point, a little above the centre to leave room for the
    // quantity below.
    Place(icon, {}, {0.f, 24.f});
    Text* quantity = Label(go, "TextQuantity", "", 44, {kTile.x, 60.f}, {0.f, -72.f});
    quantity->SetBold(true);
    auto* item = go->AddComponent<Game::SpecialGiftItem>();
    item->SetImgIcon(icon->transform());
    item->SetTextQuantity(quantity);
}

void Build(GameObject& root) {
    GameObject* panel = PopupPanel::Scaled(root, SpecialGiftPopupTemplate::s_name, kPanel);
    panel->AddComponent<Quorix::Sdk::UIPopupAdsInterstitial>()->SetPlacement(
        Quorix::Sdk::AdsInterPlacement::Special_Gift_Close);
    Text* title = Label(panel, "Title", "SPECIAL GIFT", 80, {860.f, 110.f}, {0.f, kPanel.y / 2.f - 90.f});
    title->SetBold(true);
    title->SetColor(kPanelEdge);
    Label(panel, "Hint", "Watch one ad and take it all!", 40, {860.f, 60.f}, {0.f, kPanel.y / 2.f - 180.f});

    // Rows stack from the top of the content, centred.
    GameObject* content = GameObject::Create<RectTransform>("Content", panel->transform());
    // Room for two rows of tiles with one gap: 2 * 220 + 20 = 460, from y 270 down to -190. A
    // third row would need 700 and reach -430, over the take-all button, whose top is at -335.
    Place(content, {kPanel.x - 60.f, 2.f * kTile.y + 20.f}, {0.f, 40.f});
    auto* stack = content->AddComponent<VerticalLayoutGroup>();
    // The same 20 units are counted in the content's height above, so change both together.
    stack->SetSpacing(20.f);
    stack->SetChildAlignment(TextAnchor::UpperCenter);
    // The stack only positions the rows; with control and expansion off they keep the size they
    // were given.
    stack->SetChildControlWidth(false);
    stack->SetChildControlHeight(false);
    stack->SetChildForceExpandWidth(false);
    stack->SetChildForceExpandHeight(false);

    Button* takeAll = PressButton(panel, "ButtonAdsReward", "TAKE ALL", kAds, {560.f, 150.f}, {0.f, -kPanel.y / 2.f + 130.f});
    // The default caption colour is dark, so it is turned white for the purple button. The lookup
    // relies on PressButton calling its caption "Label".
    takeAll->transform()->Find("Label")->gameObject()->GetComponent<Text>()->SetColor(Color::white());
    auto* ads = takeAll->gameObject()->AddComponent<Quorix::Sdk::UIButtonAdsReward>();
    ads->SetPlacement(Quorix::Sdk::AdsRewardPlacement::Home_Special_Gift);
    Button* close = PressButton(panel, "ButtonClose", "X", kNo, {100.f, 100.f}, {kPanel.x / 2.f - 60.f, kPanel.y / 2.f - 60.f});

    auto* gift = panel->AddComponent<Game::SpecialGift>();
    gift->SetItemTemplate(SpecialGiftPopupTemplate::s_item, kTile.y);
    gift->SetContent(content->transform());
    // The second argument points into the ads component itself, so it is valid only as long as
    // that component lives; both belong to this one popup.
    gift->SetButtonAdsReward(ads, &ads->eventReward);
    gift->SetButtonClose(close);
    // The configs and the receiver are fetched while this builder runs, so both factories must be
    // able to supply them by then.
    gift->SetConfigs(Game::FactoryMeta::specialGiftConfigs());
    gift->SetReceive(Game::FactoryTemplate::receive());
}

}  // namespace

void SpecialGiftPopupTemplate::Register() {
    Templates::Register(s_name, &Build);
    Templates::Register(s_item, &BuildItem);
}

}  // namespace Content

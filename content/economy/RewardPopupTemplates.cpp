/*
 * Builds the refill popup, the two reward popups, the received list and the row tiles that list is
 * made of, and registers them as templates. A builder creates a panel with its controller, adds
 * labels, icons and buttons, and then passes them to the controller through setters; the popups'
 * behaviour lives in those controllers. Ad buttons are passed together with the address of their
 * own reward event, so they must live as long as the controller uses them. The list is given its
 * rows as template names, not objects, so those names have to be registered before a row is
 * instantiated.
 */
#include "content/economy/RewardPopupTemplates.h"

#include <string>

#include "content/economy/CurrencyArt.h"
#include "content/popup/PopupLayout.h"
#include "content/popup/PopupPanel.h"
#include "content/popup/PopupScroll.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/groups/GridLayoutGroup.h"
#include "game/economy/receive/Receive.h"
#include "game/economy/receive/ReceiveItem.h"
#include "game/economy/refill/CurrencyRefillPopup.h"
#include "game/economy/reward/CurrencyRewardGemPopup.h"
#include "game/economy/reward/CurrencyRewardPopup.h"
#include "services/ads/game/UIButtonAdsReward.h"
#include "services/ads/game/UIPopupAdsInterstitial.h"

namespace Content {
namespace {

using namespace Engine;
using namespace PopupLayout;
using Quorix::Sdk::AdsRewardPlacement;
using Quorix::Sdk::UIButtonAdsReward;

constexpr Color kRow{0.24f, 0.28f, 0.41f, 1.f};
constexpr float kOfferIcon = 220.f;
// Used both for the tile itself and for the grid's cell, so a change here also alters how many
// tiles fit the list.
constexpr Vector2 kRowSize{210.f, 230.f};
// Units' menu figures are sized for lists of small rows; the received rows show them this large.
constexpr float kRowFigureScale = 3.5f;

// A popup panel with its controller `T`.
template <class T>
T* PopupPanel(GameObject& root, const std::string& name, Vector2 size, GameObject*& panel) {
    // Before "::" the compiler looks only for namespaces and types, so this name does not clash
    // with the function template being defined. The panel goes back through the reference, as the
    // caller needs it as well as the controller.
    panel = PopupPanel::Scaled(root, name, size);
    return panel->AddComponent<T>();
}

// The size is given to Place and again to the art function, which sets the same square and scales
// its layers from it.
GameObject* Icon(GameObject* parent, const std::string& name, bool isCoin, float size, Vector2 offset) {
    GameObject* icon = GameObject::Create<RectTransform>(name, parent->transform());
    Place(icon, {size, size}, offset);
    (isCoin ? CurrencyArt::Coin : CurrencyArt::Gem)(icon, size);
    return icon;
}

// A purple "WATCH AD" button with a caption under it; the reward event is the button's own.
UIButtonAdsReward* AdsButton(GameObject* parent, const std::string& name, const std::string& caption,
                             AdsRewardPlacement placement, Vector2 size, Vector2 offset) {
    Button* button = PressButton(parent, name, caption, kAds, size, offset);
    // This depends on PressButton making a child named "Label" that carries the Text; renaming
    // that child would break the lookup.
    button->transform()->Find("Label")->gameObject()->GetComponent<Text>()->SetColor(Color::white());
    auto* ads = button->gameObject()->AddComponent<UIButtonAdsReward>();
    ads->SetPlacement(placement);
    return ads;
}

// One offer of the refill popup: the big icon, its "x" amount and the ad button that pays it.
GameObject* RefillOffer(GameObject* panel, bool isCoin, Text*& amount,
                        Game::CurrencyRefillPopup::AdsButton& ads, Transform*& target) {
    // Both offers take the same place and size in the panel, so they would overlap if shown
    // together. The popup gets the two roots separately through SetGoCoin and SetGoGem.
    GameObject* offer = GameObject::Create<RectTransform>(isCoin ? "GoCoin" : "GoGem", panel->transform());
    Place(offer, {760.f, 560.f}, {0.f, -40.f});
    GameObject* icon = Icon(offer, isCoin ? "TargetCoin" : "TargetGem", isCoin, kOfferIcon, {0.f, 130.f});
    target = icon->transform();
    // The amount starts empty, and the label is returned through the reference so that the caller
    // can pass it to the popup.
    amount = Label(offer, isCoin ? "TextCoinValue" : "TextGemValue", "", 76, {600.f, 100.f}, {0.f, -40.f});
    amount->SetBold(true);
    amount->SetColor(isCoin ? CurrencyArt::kCoin : CurrencyArt::kGem);
    amount->SetOutline(CurrencyArt::kOutline, 4.f);
    UIButtonAdsReward* button =
        AdsButton(offer, isCoin ? "ButtonAdsRewardCoin" : "ButtonAdsRewardGem", "WATCH AD",
                  isCoin ? AdsRewardPlacement::CurrencyRefill_Button_Coin
                         : AdsRewardPlacement::CurrencyRefill_Button_Gem,
                  {520.f, 140.f}, {0.f, -190.f});
    // The pair holds the button and a pointer to the event inside it, not a copy of the event.
    ads = {button, &button->eventReward};
    return offer;
}

void BuildRefill(GameObject& root) {
    GameObject* panel = nullptr;
    auto* popup =
        PopupPanel<Game::CurrencyRefillPopup>(root, RewardPopupTemplates::s_refill, {860.f, 820.f}, panel);
    panel->AddComponent<Quorix::Sdk::UIPopupAdsInterstitial>()->SetPlacement(
        Quorix::Sdk::AdsInterPlacement::Refill_Currency_Close);
    Label(panel, "Title", "OUT OF FUNDS?", 70, {780.f, 100.f}, {0.f, 320.f})->SetBold(true);
    Label(panel, "Caption", "Watch an ad for a free refill", 40, {780.f, 60.f}, {0.f, 245.f});
    // RefillOffer fills these through references, one set per currency, so both calls have to come
    // before the setters at the end.
    Text* coins = nullptr;
    Text* gems = nullptr;
    Game::CurrencyRefillPopup::AdsButton coinAds;
    Game::CurrencyRefillPopup::AdsButton gemAds;
    Transform* targetCoin = nullptr;
    Transform* targetGem = nullptr;
    GameObject* goCoin = RefillOffer(panel, true, coins, coinAds, targetCoin);
    GameObject* goGem = RefillOffer(panel, false, gems, gemAds, targetGem);
    Button* close = PressButton(panel, "ButtonClose", "X", kNo, {100.f, 100.f}, {370.f, 370.f});

    popup->SetButtonClose(close);
    popup->SetTextCoinValue(coins);
    popup->SetTextGemValue(gems);
    popup->SetButtonAdsRewardCoin(coinAds);
    popup->SetButtonAdsRewardGem(gemAds);
    popup->SetTargetCoin(targetCoin);
    popup->SetTargetGem(targetGem);
    popup->SetGoCoin(goCoin);
    popup->SetGoGem(goGem);
}

// The reward popups differ only in their currency, controller and ad placement.
template <class T>
void BuildReward(GameObject& root, const char* name, bool isCoin, AdsRewardPlacement placement) {
    // The controller type must offer SetTxtAmount and SetBtnDouble; the template compiles only for
    // types that have both. No close button is added here, and the hint tells the player to tap
    // outside instead.
    GameObject* panel = nullptr;
    T* popup = PopupPanel<T>(root, name, {820.f, 760.f}, panel);
    panel->AddComponent<Quorix::Sdk::UIPopupAdsInterstitial>()->SetPlacement(
        Quorix::Sdk::AdsInterPlacement::Currency_Reward_Button_Close);
    Label(panel, "Title", "REWARD!", 80, {760.f, 110.f}, {0.f, 290.f})->SetBold(true);
    Icon(panel, "Icon", isCoin, kOfferIcon, {0.f, 100.f});
    Text* amount = Label(panel, "TxtAmount", "", 80, {600.f, 100.f}, {0.f, -60.f});
    amount->SetBold(true);
    amount->SetColor(isCoin ? CurrencyArt::kCoin : CurrencyArt::kGem);
    amount->SetOutline(CurrencyArt::kOutline, 4.f);
    UIButtonAdsReward* doubled =
        AdsButton(panel, "BtnDouble", "x2 WATCH AD", placement, {520.f, 140.f}, {0.f, -220.f});
    Label(panel, "Hint", "Tap outside to take it", 34, {700.f, 50.f}, {0.f, -330.f});
    popup->SetTxtAmount(amount);
    // The controller gets the button and the address of its event separately, as the refill popup
    // does in its pair.
    popup->SetBtnDouble(doubled, &doubled->eventReward);
}

// A row of the received list: a tile with a picture root, a count label and, for icon rows, a title.
void BuildReceiveRow(GameObject& root, const char* name, int kind) {
    // The kind picks the parts that differ: 0 draws a coin, 1 enlarges whatever is put under the
    // icon root, and 2 adds a title. The tile, the icon root and the count label are common to the
    // three.
    GameObject* row = GameObject::Create<RectTransform>(name, root.transform());
    RectTransform::From(row->transform())->SetSizeDelta(kRowSize);
    auto* face = row->AddComponent<Image>();
    face->SetShape(Image::Shape::RoundedRect, 28.f);
    face->SetColor(kRow);
    face->SetRaycastTarget(false);
    auto* item = row->AddComponent<Game::ReceiveItem>();
    GameObject* icon = GameObject::Create<RectTransform>("ImgIcon", row->transform());
    // A zero size makes the root a bare point, 20 units above the tile's middle. It has to be set
    // before the coin is drawn, since Coin then widens the same object to 110.
    Place(icon, {0.f, 0.f}, {0.f, 20.f});
    if (kind == 0) CurrencyArt::Coin(icon, 110.f);
    // The scale sits on the root, so a figure added under it later is enlarged too: one 40 units
    // wide shows at 140.
    if (kind == 1) icon->transform()->SetLocalScale({kRowFigureScale, kRowFigureScale, 1.f});
    Text* count = Label(row, "Text", "", 44, {200.f, 56.f}, {0.f, -80.f});
    count->SetBold(true);
    count->SetOutline(CurrencyArt::kOutline, 3.f);
    item->SetImgIcon(icon->transform());
    item->SetText(count);
    // Rows of the other kinds never receive a title label, so the item has to cope without one.
    if (kind == 2) {
        Text* title = Label(row, "TxtTitle", "", 28, {200.f, 40.f}, {0.f, 92.f});
        title->SetBold(true);
        item->SetTxtTitle(title);
    }
}

void BuildReceive(GameObject& root) {
    GameObject* panel = nullptr;
    auto* popup = PopupPanel<Game::Receive>(root, RewardPopupTemplates::s_receive, {940.f, 1320.f}, panel);
    Label(panel, "Title", "YOU RECEIVED", 72, {860.f, 100.f}, {0.f, 575.f})->SetBold(true);

    // Twelve tiles fit the grid: four rows of three.
    GameObject* grid = GameObject::Create<RectTransform>("ContentGrid", panel->transform());
    // Three tiles need 3 * 210 + 2 * 24 = 678 of the 720 width, and a fourth would need 912. Four
    // rows need 4 * 230 + 3 * 24 = 992 of the 1000 height, so a taller tile or a wider gap would
    // push the last row out.
    Place(grid, {720.f, 1000.f}, {0.f, -10.f});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->SetCellSize(kRowSize);
    layout->SetSpacing({24.f, 24.f});
    layout->SetChildAlignment(TextAnchor::UpperCenter);
    // The scrolling list covers the same area as the grid, and the popup is handed both
    // containers. Keep their sizes and offsets equal, so that the rows appear in the same place
    // with either one.
    ScrollRect* scroll = PopupScroll::List(panel, "ContentScroll", {720.f, 1000.f}, {0.f, -10.f}, 16.f);
    Button* close = PressButton(panel, "ButtonClose", "OK", kYes, {360.f, 120.f}, {0.f, -590.f});

    popup->SetContentGrid(grid);
    popup->SetContentScroll(scroll->gameObject());
    popup->SetRootGrid(grid->transform());
    // Rows for the scrolling list belong under its content object, which is what scrolls, while
    // SetContentScroll takes the list as a whole. For the grid one object plays both parts.
    popup->SetRootScroll(scroll->content()->transform());
    popup->SetButtonClose(close);
    // These are the names used in Register below; the shared constants keep the two sides matched.
    popup->SetItemCurrency(RewardPopupTemplates::s_receiveCurrency);
    popup->SetItemCharacter(RewardPopupTemplates::s_receiveCharacter);
    popup->SetItemIcon(RewardPopupTemplates::s_receiveIcon);
}

}  // namespace

// Registering only stores the builders; a tree is built when its template is instantiated. The
// lambdas need no capture, because the names they use are static members, and they exist to fit
// builders with extra arguments to the one-argument form that Templates takes.
void RewardPopupTemplates::Register() {
    Templates::Register(s_refill, &BuildRefill);
    Templates::Register(s_rewardCoin, [](GameObject& root) {
        BuildReward<Game::CurrencyRewardPopup>(root, s_rewardCoin, true,
                                               AdsRewardPlacement::Currency_Reward_Button_x2);
    });
    Templates::Register(s_rewardGem, [](GameObject& root) {
        BuildReward<Game::CurrencyRewardGemPopup>(root, s_rewardGem, false,
                                                  AdsRewardPlacement::Currency_Gem_Reward_Button_x2);
    });
    Templates::Register(s_receive, &BuildReceive);
    Templates::Register(s_receiveCurrency,
                        [](GameObject& root) { BuildReceiveRow(root, s_receiveCurrency, 0); });
    Templates::Register(s_receiveCharacter,
                        [](GameObject& root) { BuildReceiveRow(root, s_receiveCharacter, 1); });
    Templates::Register(s_receiveIcon, [](GameObject& root) { BuildReceiveRow(root, s_receiveIcon, 2); });
}

}  // namespace Content

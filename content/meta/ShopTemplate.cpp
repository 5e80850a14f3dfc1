/*
 * Builds the shop popup with its two tabs and registers it together with the unit row template.
 * The two lists are filled differently: booster rows are built at once from a fixed table of
 * offers, while for units the popup hands Game::Shop a template name and a price list. Row,
 * RowLabel and PriceButton give both kinds of row the same frame, text and buy button. The
 * builders only lay out and wire; the components they add receive the parts through setters.
 */
#include "content/meta/ShopTemplate.h"

#include <string>
#include <vector>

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
#include "game/field/character/CharacterManager.h"
#include "game/meta/shop/Shop.h"
#include "game/meta/shop/ShopBoosterItem.h"
#include "game/meta/shop/ShopCharacterItem.h"
#include "game/meta/shop/ShopTab.h"
#include "services/ads/game/UIPopupAdsInterstitial.h"

namespace Content {
namespace {

using namespace Engine;
using namespace PopupLayout;
using Game::BoosterType;

constexpr Vector2 kPanel{960.f, 1480.f};
constexpr Vector2 kList{880.f, 1080.f};
// With a height of 1080 the lists span y -690 to 390, below the tabs, whose lower edge is at 520 -
// 60 = 460.
constexpr Vector2 kListOffset{0.f, -150.f};
constexpr float kRowHeight = 190.f;
constexpr Color kRow{0.24f, 0.28f, 0.41f, 1.f};
constexpr Color kTabNormal{0.30f, 0.34f, 0.48f, 1.f};
constexpr Color kTabSelected{0.98f, 0.73f, 0.20f, 1.f};
constexpr Color kBuy{0.98f, 0.76f, 0.22f, 1.f};
constexpr Color kLock{0.05f, 0.06f, 0.1f, 0.55f};
// The menu figures are sized for these rows at this scale.
constexpr float kFigureScale = 1.1f;
// Shop units are the ladders' rungs, melee and ranged in turn up the levels.
constexpr int kShopLevels = 10;

// The gem prices: a day of missions pays about one booster.
struct BoosterOffer {
    // Passed to the row's component, so it decides which booster the row stands for, whatever the
    // name says.
    BoosterType type;
    // Used three times: as the row's caption, as the end of the row object's name, and for the
    // letter on the badge.
    const char* name;
    const char* blurb;
    // Keep this a whole number: the label shows it cut to an integer, while the component gets the
    // float. A price of 120.5 would be shown as 120.
    float price;
    Color color;
};
constexpr BoosterOffer kBoosters[] = {
    {BoosterType::Healing, "Healing", "Heals every unit", 120.f, {0.36f, 0.82f, 0.45f, 1.f}},
    {BoosterType::Rocket, "Rocket", "Blasts a crowd of enemies", 150.f, {0.95f, 0.45f, 0.25f, 1.f}},
    {BoosterType::Ice, "Ice", "Freezes the enemies", 150.f, {0.45f, 0.80f, 1.f, 1.f}},
    {BoosterType::KnockBack, "Knock Back", "Pushes the enemies back", 120.f, {0.75f, 0.55f, 0.95f, 1.f}},
};

RectTransform* Rect(GameObject* go) {
    return RectTransform::From(go->transform());
}

// The frame common to both kinds of row: the fixed height and a rounded face that takes no taps.
GameObject* Row(Transform* parent, const std::string& name) {
    GameObject* row = GameObject::Create<RectTransform>(name, parent);
    Rect(row)->SetSizeDelta({0.f, kRowHeight});
    auto* face = row->AddComponent<Image>();
    face->SetShape(Image::Shape::RoundedRect, 30.f);
    face->SetColor(kRow);
    face->SetRaycastTarget(false);
    return row;
}

// Left-aligned text beside the row's picture.
Text* RowLabel(GameObject* row, const std::string& name, const std::string& text, int size, Vector2 offset) {
    GameObject* go = GameObject::Create<RectTransform>(name, row->transform());
    // Anchor and pivot both sit at the middle of the left edge, so `offset.x` is the distance from
    // the row's left end to where the text begins, whatever the row's width.
    Rect(go)->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    Rect(go)->SetPivot({0.f, 0.5f});
    // The box has the same size for every label, so neighbours on one line may overlap; short
    // texts keep them apart. In the unit row the HP value starts at 270 and the ATK caption at
    // 360, which leaves the value 90 units.
    Rect(go)->SetSizeDelta({360.f, 60.f});
    Rect(go)->SetAnchoredPosition(offset);
    auto* label = go->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(kText);
    label->SetAlignment(TextAnchor::MiddleLeft);
    label->SetRaycastTarget(false);
    return label;
}

// The buy button at the row's right end: the currency's icon and the price.
Button* PriceButton(GameObject* row, bool isCoin, Text*& price) {
    GameObject* go = GameObject::Create<RectTransform>("ButtonPurchase", row->transform());
    // Anchored to the right end, so the button keeps its distance there: centred 165 units in and
    // 280 wide, it ends 25 units from the edge.
    Rect(go)->SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
    Rect(go)->SetSizeDelta({280.f, 120.f});
    Rect(go)->SetAnchoredPosition({-165.f, 0.f});
    auto* face = go->AddComponent<Image>();
    face->SetShape(Image::Shape::RoundedRect, 36.f);
    face->SetColor(kBuy);
    auto* button = go->AddComponent<Button>();
    go->AddComponent<Quorix::Framework::UIGraphicScale>()->SetTfTarget(go->transform());
    GameObject* icon = GameObject::Create<RectTransform>("Icon", go->transform());
    // The icon spans x -120 to -60 in the button, and the price box begins at -60, so the two meet
    // without overlapping.
    Place(icon, {60.f, 60.f}, {-90.f, 0.f});
    (isCoin ? CurrencyArt::Coin : CurrencyArt::Gem)(icon, 60.f);
    // The label goes back through the reference parameter because the caller either fills it at
    // once (boosters) or passes it on to its component (units).
    price = Label(go, "TextPrice", "", 50, {180.f, 70.f}, {30.f, 0.f});
    price->SetColor(kButtonText);
    price->SetBold(true);
    return button;
}

// The template for one unit row. The level, stats and price are left empty, and the row component
// gets the labels to fill.
void BuildCharacterItem(GameObject& root) {
    GameObject* row = Row(root.transform(), ShopTemplate::s_characterItem);
    auto* item = row->AddComponent<Game::ShopCharacterItem>();
    // An empty mount with no graphic of its own; the component receives its transform for the
    // unit's figure.
    GameObject* figure = GameObject::Create<RectTransform>("ImgCharacter", row->transform());
    Rect(figure)->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    Rect(figure)->SetAnchoredPosition({105.f, -70.f});
    figure->transform()->SetLocalScale({kFigureScale, kFigureScale, 1.f});
    Text* level = RowLabel(row, "TextLevel", "", 52, {210.f, 40.f});
    level->SetBold(true);
    Text* hp = RowLabel(row, "TextHp", "", 38, {270.f, -35.f});
    hp->SetColor(kStat);
    Text* atk = RowLabel(row, "TextAtk", "", 38, {430.f, -35.f});
    atk->SetColor(kStat);
    RowLabel(row, "CaptionHp", "HP", 30, {210.f, -35.f});
    RowLabel(row, "CaptionAtk", "ATK", 30, {360.f, -35.f});
    Text* price = nullptr;
    // Units are priced in coins, boosters in gems, hence `true` here and `false` in
    // BuildBoosterRows.
    Button* buy = PriceButton(row, true, price);

    // Over the whole row while the unit is not unlocked yet.
    GameObject* lock = GameObject::Create<RectTransform>("GoCantPurchase", row->transform());
    Rect(lock)->Stretch();
    auto* shade = lock->AddComponent<Image>();
    shade->SetShape(Image::Shape::RoundedRect, 30.f);
    shade->SetColor(kLock);
    // The shade lets taps through, so it changes only how the row looks.
    shade->SetRaycastTarget(false);
    // These offsets count from the row's centre. In a row as wide as the 880 unit list, 275 is the
    // buy button's centre: 440 - 165.
    Label(lock, "Caption", "LOCKED", 44, {300.f, 60.f}, {275.f, 0.f})->SetBold(true);
    // A child of the row and not of the lock, so the two notices can be shown independently.
    Text* full = Label(row, "GoFullSlot", "BOARD FULL", 30, {280.f, 40.f}, {275.f, -76.f});
    full->SetColor(kNo);
    full->SetBold(true);

    item->SetImgCharacter(figure->transform());
    item->SetTextLevel(level);
    item->SetTextHp(hp);
    item->SetTextAtk(atk);
    item->SetTextCurrency(price);
    item->SetButtonPurchase(buy);
    item->SetGoCantPurchase(lock);
    item->SetGoFullSlot(full->gameObject());
}

// Makes one finished row for each entry of kBoosters, in table order, so a new offer needs only a
// new entry there.
void BuildBoosterRows(Transform* content) {
    for (const BoosterOffer& offer : kBoosters) {
        GameObject* row = Row(content, std::string("ShopBoosterItem") + offer.name);
        auto* item = row->AddComponent<Game::ShopBoosterItem>();
        GameObject* badge = GameObject::Create<RectTransform>("Icon", row->transform());
        Rect(badge)->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
        Rect(badge)->SetSizeDelta({130.f, 130.f});
        // The badge spans 40 to 170 from the row's left end, and the texts start at 200.
        Rect(badge)->SetAnchoredPosition({105.f, 0.f});
        auto* face = badge->AddComponent<Image>();
        face->SetShape(Image::Shape::Circle);
        face->SetColor(offer.color);
        face->SetRaycastTarget(false);
        // The first letter of the name stands in for a picture, for example "K" for Knock Back.
        Label(badge, "Letter", std::string(1, offer.name[0]), 70, {130.f, 130.f}, {})->SetBold(true);
        RowLabel(row, "TextName", offer.name, 50, {200.f, 45.f})->SetBold(true);
        RowLabel(row, "TextBlurb", offer.blurb, 30, {200.f, -5.f});
        // Left empty here, unlike the price: the number owned is not part of the offer.
        Text* owned = RowLabel(row, "TextOwned", "", 34, {200.f, -50.f});
        owned->SetColor(kStat);
        Text* price = nullptr;
        Button* buy = PriceButton(row, false, price);
        price->SetText(std::to_string(int(offer.price)));
        item->SetType(offer.type);
        item->SetPrice(offer.price);
        item->SetButtonPurchase(buy);
        item->SetTextPrice(price);
        item->SetTextOwned(owned);
    }
}

// A tab button with its normal and selected faces.
Game::ShopTab* Tab(GameObject* panel, const std::string& name, const std::string& caption, float x,
                   Button*& button) {
    // Both faces are children of the tab and fill it, so switching the tab means showing one and
    // hiding the other. The button comes back through the reference parameter and the ShopTab as
    // the result, since Shop needs both.
    GameObject* go = GameObject::Create<RectTransform>(name, panel->transform());
    Place(go, {420.f, 120.f}, {x, 520.f});
    auto* hit = go->AddComponent<Image>();
    // The invisible image is what takes the taps. The faces and captions turn raycasts off, so the
    // tap area is the same whichever face is shown.
    hit->SetColor(Color::clear());
    button = go->AddComponent<Button>();
    auto* tab = go->AddComponent<Game::ShopTab>();
    GameObject* faces[2] = {};
    const Color colors[2] = {kTabNormal, kTabSelected};
    const char* names[2] = {"Normal", "Selected"};
    // Index 0 is the normal face and 1 the selected one in all three arrays. The caption is white
    // on the dark normal face and dark on the gold one.
    for (int i = 0; i < 2; ++i) {
        faces[i] = GameObject::Create<RectTransform>(names[i], go->transform());
        Rect(faces[i])->Stretch();
        auto* face = faces[i]->AddComponent<Image>();
        face->SetShape(Image::Shape::RoundedRect, 36.f);
        face->SetColor(colors[i]);
        face->SetRaycastTarget(false);
        Text* label = Label(faces[i], "Label", caption, 50, {400.f, 100.f}, {});
        label->SetBold(true);
        label->SetColor(i == 0 ? kText : kButtonText);
    }
    tab->SetNormal(faces[0]);
    tab->SetSelected(faces[1]);
    return tab;
}

// Lists two units per level, ranged before melee, with levels counted from 0. That makes 20
// entries, and level 3, for instance, takes indices 6 and 7.
std::vector<Game::CharacterPrice> CharacterPrices() {
    std::vector<Game::CharacterPrice> prices;
    for (int level = 0; level < kShopLevels; ++level)
        for (Game::CharacterType type : {Game::CharacterType::Ranged, Game::CharacterType::Melee})
            prices.push_back({Game::CharacterData(type, level), 0});
    return prices;
}

// Creates the panel and its parts first and connects them to Game::Shop at the end, once all the
// pointers are known.
void BuildShop(GameObject& root) {
    GameObject* panel = PopupPanel::Scaled(root, ShopTemplate::s_name, kPanel);
    panel->AddComponent<Quorix::Sdk::UIPopupAdsInterstitial>()->SetPlacement(
        Quorix::Sdk::AdsInterPlacement::Shop_Close);
    auto* shop = panel->AddComponent<Game::Shop>();
    Label(panel, "Title", "SHOP", 84, {700.f, 110.f}, {0.f, 650.f})->SetBold(true);
    Button* character = nullptr;
    Button* booster = nullptr;
    // Each tab is 420 wide, so centres at -215 and 215 leave a 10 unit gap in the middle. The
    // calls also fill in `character` and `booster`, which are null until then.
    Game::ShopTab* tabCharacter = Tab(panel, "ButtonContentCharacter", "UNITS", -215.f, character);
    Game::ShopTab* tabBooster = Tab(panel, "ButtonContentBooster", "BOOSTERS", 215.f, booster);
    // Both lists take the same place and size, so only one of them should be visible at a time,
    // matching the selected tab.
    ScrollRect* units = PopupScroll::List(panel, "ScrollCharacter", kList, kListOffset, 16.f);
    ScrollRect* boosters = PopupScroll::List(panel, "ScrollBooster", kList, kListOffset, 16.f);
    BuildBoosterRows(boosters->content()->transform());
    Button* close = PressButton(panel, "ButtonClose", "X", kNo, {100.f, 100.f}, {420.f, 680.f});

    shop->SetButtonClose(close);
    shop->SetScrollCharacter(units);
    shop->SetScrollBooster(boosters);
    shop->SetButtonContentCharacter(character);
    shop->SetButtonContentBooster(booster);
    shop->SetTabCharacter(tabCharacter);
    shop->SetTabBooster(tabBooster);
    // Must be the name under which Register stores BuildCharacterItem.
    shop->SetCharacterItem(ShopTemplate::s_characterItem);
    shop->SetCharacterPrices(CharacterPrices());
}

}  // namespace

void ShopTemplate::Register() {
    Templates::Register(s_name, &BuildShop);
    Templates::Register(s_characterItem, &BuildCharacterItem);
}

}  // namespace Content

/*
 * Builds the home screen's meta buttons in two columns, one along each side, and registers the
 * popups and icons they refer to. Every slot function returns the slot object, which Build pairs
 * with a reveal level; shop and mission buttons already on the panel join the same list before
 * HomeActiveLogic receives it. Buttons with changing state also get a component holding pointers
 * to their badges and texts. Popups and gift icons are linked by name, so Register has to have run
 * by the time they are created.
 */
#include "content/meta/HomeMetaColumn.h"

#include <string>
#include <vector>

#include "content/economy/CurrencyArt.h"
#include "content/meta/DailyRewardPopupTemplate.h"
#include "content/meta/EncyclopediaPopupTemplate.h"
#include "content/meta/GiftIconTemplates.h"
#include "content/meta/SpecialGiftPopupTemplate.h"
#include "content/meta/MetaDump.h"
#include "content/meta/RatingPopupTemplate.h"
#include "content/popup/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/widget/UIButtonOpenPopup.h"
#include "framework/popup/widget/UIGraphicScale.h"
#include "game/core/registry/FactoryTemplate.h"
#include "game/meta/FactoryMeta.h"
#include "game/meta/box/Box.h"
#include "game/meta/daily/DailyRewardButton.h"
#include "game/meta/home/GameStart.h"
#include "game/ui/group/UIGroup.h"  // before Home.h, whose setters need it whole
#include "game/meta/home/Home.h"
#include "game/meta/home/HomeActiveLogic.h"
#include "game/ui/audio/UIButtonSfx.h"

namespace Content {
namespace {

using namespace Engine;
using namespace PopupLayout;

// Two short columns down the screen's edges, below the counters' strip.
constexpr Vector2 kButton{150.f, 150.f};
// The centre of a button whose outer edge is 30 units from the side: 30 + 75 = 105. The right
// column uses the same value negated.
constexpr float kColumnX = 30.f + kButton.x / 2.f;
constexpr float kColumnTop = 300.f;
// Leaves room for the texts under a button. The countdown's lower edge is 75 + 56 + 22 = 153 below
// the button's centre, and the next button starts 250 - 75 = 175 below it, so 22 units stay free.
constexpr float kColumnStep = 250.f;
constexpr Color kFace{0.20f, 0.24f, 0.38f, 1.f};
constexpr Color kMark{0.95f, 0.25f, 0.25f, 1.f};

enum class Side { Left, Right };

// A slot of a column: HomeActiveLogic shows or hides the slot, the button inside may hide itself.
GameObject* Slot(Transform* column, const std::string& name, Side side, int row) {
    GameObject* slot = GameObject::Create<RectTransform>("Slot" + name, column);
    auto* rect = RectTransform::From(slot->transform());
    // Picks the top corner the slot hangs from. The sign of the x offset has to follow the same
    // side: +105 from the left corner and -105 from the right one both point inwards.
    const float anchor = side == Side::Left ? 0.f : 1.f;
    rect->SetAnchors({anchor, 1.f}, {anchor, 1.f});
    rect->SetSizeDelta(kButton);
    rect->SetAnchoredPosition({side == Side::Left ? kColumnX : -kColumnX, -kColumnTop - float(row) * kColumnStep});
    return slot;
}

// A round button with its caption underneath, opening `popup` (none when empty).
GameObject* RoundButton(GameObject* slot, const std::string& name, const std::string& caption, const std::string& popup) {
    GameObject* go = GameObject::Create<RectTransform>(name, slot->transform());
    Place(go, kButton);
    auto* face = go->AddComponent<Image>();
    face->SetShape(Image::Shape::Circle);
    face->SetColor(kFace);
    GameObject* rim = GameObject::Create<RectTransform>("Rim", go->transform());
    // Shrinks the inner circle to 136, which leaves a 7-unit ring of the face colour.
    Place(rim, kButton - Vector2{14.f, 14.f});
    auto* rimImage = rim->AddComponent<Image>();
    rimImage->SetShape(Image::Shape::Circle);
    rimImage->SetColor({0.28f, 0.33f, 0.52f, 1.f});
    rimImage->SetRaycastTarget(false);
    go->AddComponent<Button>();
    go->AddComponent<Quorix::Framework::UIGraphicScale>();
    go->AddComponent<Game::UIButtonSfx>();
    // Without a name the component is left out altogether, so pressing the button opens nothing by
    // itself; the gift box relies on this and handles its press in Box.
    if (!popup.empty()) go->AddComponent<Quorix::Framework::UIButtonOpenPopup>()->SetPopup(popup);
    Text* text = Label(go, "Caption", caption, 34, {kButton.x + 60.f, 48.f}, {0.f, -kButton.y / 2.f - 14.f});
    text->SetBold(true);
    text->SetOutline(CurrencyArt::kOutline, 4.f);
    return go;
}

// A small gift: a box with a ribbon.
void GiftPicture(GameObject* button, Color box, Vector2 size) {
    Fill(button, "Box", box, size, {0.f, 4.f}, 12.f);
    Fill(button, "Ribbon", CurrencyArt::kCoin, {size.x * 0.22f, size.y}, {0.f, 4.f}, 2.f);
    // The parts scale with the box. For a size of 80 by 70 the ribbon is 17.6 wide, and the lid is
    // 90 by 14, centred at 4 + 21 = 25, so it overhangs the box by 5 units on each side.
    Fill(button, "Lid", CurrencyArt::kCoin, {size.x + 10.f, size.y * 0.2f}, {0.f, 4.f + size.y * 0.3f}, 4.f);
}

// A round badge at the button's top-right corner, inside the button's width so the right column's
// badges stay on screen.
GameObject* Badge(GameObject* button, const char* name, Color color, const char* text, float width = 56.f) {
    // The width cancels out at the right edge, which stays at 75 + 6 = 81 whatever the text needs:
    // a 56-wide badge is centred at 53 and a 100-wide one at 31. In the right column that edge is
    // still 24 units short of the panel's side, and wider badges grow inwards.
    const Vector2 at{kButton.x / 2.f - width / 2.f + 6.f, kButton.y / 2.f - 20.f};
    // A corner radius of 28 is half the height, so the default width gives a circle and a larger
    // one a pill.
    GameObject* badge = Fill(button, name, color, {width, 56.f}, at, 28.f)->gameObject();
    Label(badge, "Text", text, 32, {width, 56.f}, {})->SetBold(true);
    return badge;
}

// The ready badge and the countdown text belong to DailyRewardButton, which sits on the button;
// the returned slot is left to the level reveal.
GameObject* DailyRewardSlot(Transform* column) {
    GameObject* slot = Slot(column, "DailyReward", Side::Left, 0);
    GameObject* button = RoundButton(slot, "BtnDailyReward", "DAILY", DailyRewardPopupTemplate::s_name);
    GiftPicture(button, {0.98f, 0.52f, 0.25f, 1.f}, {76.f, 66.f});
    GameObject* ready = Badge(button, "ObjReady", kMark, "!");
    Text* time = Label(button, "TxtTime", "", 30, {kButton.x + 40.f, 44.f}, {0.f, -kButton.y / 2.f - 56.f});
    time->SetColor({0.98f, 0.86f, 0.55f, 1.f});
    time->SetOutline(CurrencyArt::kOutline, 4.f);

    auto* daily = button->AddComponent<Game::DailyRewardButton>();
    daily->SetObjReady(ready);
    daily->SetTxtTime(time);
    return slot;
}

// A plain popup opener: its look is fixed and no component of its own is attached.
GameObject* EncyclopediaSlot(Transform* column) {
    GameObject* slot = Slot(column, "Encyclopedia", Side::Left, 1);
    GameObject* button = RoundButton(slot, "BtnEncyclopedia", "UNITS", EncyclopediaPopupTemplate::s_name);
    // A closed book: cover, pages and a bookmark.
    Fill(button, "Pages", {0.95f, 0.92f, 0.84f, 1.f}, {76.f, 92.f}, {6.f, 0.f}, 8.f);
    // Shifted 10 units left of the pages and 6 narrower, so the pages show as a 13-unit strip on
    // the right, from 31 to 44.
    Fill(button, "Cover", {0.36f, 0.62f, 0.95f, 1.f}, {70.f, 92.f}, {-4.f, 0.f}, 8.f);
    Fill(button, "Bookmark", {0.95f, 0.25f, 0.25f, 1.f}, {14.f, 40.f}, {16.f, 34.f}, 3.f);
    return slot;
}

// The gift box: counting down with the ad badge, then shaking with the open badge.
GameObject* GiftBoxSlot(Transform* column) {
    GameObject* slot = Slot(column, "GiftBox", Side::Right, 0);
    // No popup name, because the press is handled by Box, which receives this Button below.
    GameObject* button = RoundButton(slot, "BtnOpen", "GIFT", "");
    GiftPicture(button, {0.36f, 0.78f, 0.42f, 1.f}, {80.f, 70.f});
    GameObject* iconAds = Badge(button, "IconAds", {0.56f, 0.33f, 0.95f, 1.f}, "AD", 64.f);
    // Shares the corner with the AD badge, and their right edges coincide. Box holds both
    // pointers, so the choice between them is made there.
    GameObject* iconOpen = Badge(button, "IconOpen", kMark, "OPEN", 100.f);
    Text* time = Label(button, "TimeText", "", 30, {kButton.x + 40.f, 44.f}, {0.f, -kButton.y / 2.f - 56.f});
    time->SetColor({0.98f, 0.86f, 0.55f, 1.f});
    time->SetOutline(CurrencyArt::kOutline, 4.f);

    auto* box = button->AddComponent<Game::Box>();
    box->SetTimeText(time);
    // RoundButton has already added the Button, so the lookup finds the one on this same object.
    box->SetBtnOpen(button->GetComponent<Button>());
    box->SetBadges(iconAds, iconOpen);
    // Maps each reward to the template name of its picture. The COIN and GEM rows carry Healing
    // only to fill the booster field, so three rows share that value and only the gift type tells
    // them apart; a match on the booster alone would be ambiguous. A new reward needs a row here
    // and an icon registered in GiftIconTemplates.
    box->SetItemIcons({{Game::GiftType::BOOSTER, Game::BoosterType::Healing, GiftIconTemplates::s_healing},
                       {Game::GiftType::BOOSTER, Game::BoosterType::Rocket, GiftIconTemplates::s_rocket},
                       {Game::GiftType::BOOSTER, Game::BoosterType::Ice, GiftIconTemplates::s_ice},
                       {Game::GiftType::BOOSTER, Game::BoosterType::KnockBack, GiftIconTemplates::s_knockBack},
                       {Game::GiftType::COIN, Game::BoosterType::Healing, GiftIconTemplates::s_coin},
                       {Game::GiftType::GEM, Game::BoosterType::Healing, GiftIconTemplates::s_gem}});
    box->SetBoxConfigs(Game::FactoryMeta::boxConfigs());
    box->SetReceive(Game::FactoryTemplate::receive());
    return slot;
}

// The AD badge is a fixed decoration: its pointer is not kept, and no component in this slot
// receives it.
GameObject* SpecialGiftSlot(Transform* column) {
    GameObject* slot = Slot(column, "SpecialGift", Side::Right, 1);
    GameObject* button = RoundButton(slot, "BtnSpecialGift", "SPECIAL", SpecialGiftPopupTemplate::s_name);
    GiftPicture(button, {0.92f, 0.36f, 0.62f, 1.f}, {80.f, 70.f});
    Badge(button, "Ads", {0.56f, 0.33f, 0.95f, 1.f}, "AD", 64.f);
    return slot;
}

}  // namespace

// Covers more than the buttons' own popups: the gift icons are named in the box's reward table,
// and the rating popup is named for GameStart.
void HomeMetaColumn::Register() {
    DailyRewardPopupTemplate::Register();
    EncyclopediaPopupTemplate::Register();
    GiftIconTemplates::Register();
    SpecialGiftPopupTemplate::Register();
    RatingPopupTemplate::Register();
}

// Expects the panel to be in place already: the shop and mission buttons are looked up among its
// objects, and Home on its parent. Each of these lookups may fail, in which case that link is
// skipped and the rest is still built.
void HomeMetaColumn::Build(GameObject& root, Transform* panel) {
    GameObject* column = GameObject::Create<RectTransform>("MetaButtons", panel);
    RectTransform::From(column->transform())->Stretch();
    std::vector<Game::HomeActiveLogic::Config> reveal;
    // The position comes from the side and row fixed in each slot function, not from the order of
    // this list.
    reveal.push_back({DailyRewardSlot(column->transform()), Game::FactoryMeta::levelDailyReward()});
    reveal.push_back({EncyclopediaSlot(column->transform()), Game::FactoryMeta::levelEncyclopedia()});
    reveal.push_back({GiftBoxSlot(column->transform()), Game::FactoryMeta::levelGiftBox()});
    reveal.push_back({SpecialGiftSlot(column->transform()), Game::FactoryMeta::levelSpecialGift()});
    // The shop and the missions stand over the path (HomeMetaButtons); their levels live here too.
    if (Transform* shop = panel->Find("BtnShop")) reveal.push_back({shop->gameObject(), Game::FactoryMeta::levelShop()});
    if (Transform* mission = panel->Find("BtnMission"))
        reveal.push_back({mission->gameObject(), Game::FactoryMeta::levelMission()});
    // Comes after the shop and mission entries because the list is moved away here; anything
    // pushed later would not reach the component.
    column->AddComponent<Game::HomeActiveLogic>()->SetConfig(std::move(reveal));
    // The home screen opens the special gift when a watched-ads mission asks for it.
    if (auto* home = panel->parent() ? panel->parent()->gameObject()->GetComponent<Game::Home>() : nullptr)
        home->SetSpecialGift(SpecialGiftPopupTemplate::s_name);

    // These go on the scene root rather than the column, so they do not depend on the column's own
    // active state.
    root.AddComponent<Game::GameStart>()->SetPopups(DailyRewardPopupTemplate::s_name, RatingPopupTemplate::s_name);
    root.AddComponent<MetaDump>();
}

}  // namespace Content

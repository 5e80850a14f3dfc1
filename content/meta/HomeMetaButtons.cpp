/*
 * Builds a column of round buttons on the home panel and registers the popups that they and the
 * scene start refer to. Each button sits in a slot of its own; Build pairs the slots with their
 * reveal levels and gives the list to HomeActiveLogic. Popups are linked by template name only, so
 * Register has to have run by the time one is opened.
 */
#include "content/meta/HomeMetaButtons.h"

#include <string>
#include <vector>

#include "content/economy/CurrencyArt.h"
#include "content/meta/DailyRewardPopupTemplate.h"
#include "content/meta/EncyclopediaPopupTemplate.h"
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
#include "game/meta/FactoryMeta.h"
#include "game/meta/daily/DailyRewardButton.h"
#include "game/meta/home/GameStart.h"
#include "game/meta/home/HomeActiveLogic.h"
#include "game/ui/audio/UIButtonSfx.h"

namespace Content {
namespace {

using namespace Engine;
using namespace PopupLayout;

// Down the left edge, below the counters' strip.
constexpr Vector2 kButton{170.f, 170.f};
// The centre of a button whose left edge is 40 units in: 40 + 85 = 125.
constexpr float kColumnX = 40.f + kButton.x / 2.f;
constexpr float kColumnTop = 330.f;
constexpr float kColumnStep = 230.f;
constexpr Color kFace{0.20f, 0.24f, 0.38f, 1.f};
constexpr Color kMark{0.95f, 0.25f, 0.25f, 1.f};

// A slot of the column: HomeActiveLogic shows or hides the slot, the button inside may hide itself.
GameObject* Slot(Transform* column, const std::string& name, int row) {
    // The slot is a bare rect around the button. Keeping it separate lets the level reveal and the
    // button's own logic switch different objects without undoing each other.
    GameObject* slot = GameObject::Create<RectTransform>("Slot" + name, column);
    auto* rect = RectTransform::From(slot->transform());
    rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect->SetSizeDelta(kButton);
    // Measured from the top-left corner, where downwards is negative: row 0 is centred at -330 and
    // row 1 at -330 - 230 = -560.
    rect->SetAnchoredPosition({kColumnX, -kColumnTop - float(row) * kColumnStep});
    return slot;
}

// A round button with its caption underneath, opening `popup`.
GameObject* RoundButton(GameObject* slot, const std::string& name, const std::string& caption, const std::string& popup) {
    GameObject* go = GameObject::Create<RectTransform>(name, slot->transform());
    Place(go, kButton);
    auto* face = go->AddComponent<Image>();
    face->SetShape(Image::Shape::Circle);
    face->SetColor(kFace);
    GameObject* rim = GameObject::Create<RectTransform>("Rim", go->transform());
    // The inner circle is 156 across inside the 170 face, which leaves a 7-unit ring of the face
    // colour around it.
    Place(rim, kButton - Vector2{14.f, 14.f});
    auto* rimImage = rim->AddComponent<Image>();
    rimImage->SetShape(Image::Shape::Circle);
    rimImage->SetColor({0.28f, 0.33f, 0.52f, 1.f});
    // Lets the pointer through to the face, whose object carries the Button.
    rimImage->SetRaycastTarget(false);
    go->AddComponent<Button>();
    go->AddComponent<Quorix::Framework::UIGraphicScale>();
    go->AddComponent<Game::UIButtonSfx>();
    go->AddComponent<Quorix::Framework::UIButtonOpenPopup>()->SetPopup(popup);
    // The caption's centre is 14 units below the button's bottom edge: at -99 with a height of 48
    // it spans -75 to -123 and overlaps the circle's rect by 10 units. It is 60 wider than the
    // button to leave room for longer words.
    Text* text = Label(go, "Caption", caption, 34, {kButton.x + 60.f, 48.f}, {0.f, -kButton.y / 2.f - 14.f});
    text->SetBold(true);
    text->SetOutline(CurrencyArt::kOutline, 4.f);
    return go;
}

// Builds the button, its gift picture, the ready mark and the countdown text, then hands the last
// two to DailyRewardButton. The slot is returned rather than the button, because the slot is what
// the level reveal switches.
GameObject* DailyRewardSlot(Transform* column, int row) {
    GameObject* slot = Slot(column, "DailyReward", row);
    GameObject* button = RoundButton(slot, "BtnDailyReward", "DAILY", DailyRewardPopupTemplate::s_name);
    // A small gift: a box with a ribbon.
    GameObject* icon = GameObject::Create<RectTransform>("Icon", button->transform());
    Place(icon, {90.f, 80.f}, {0.f, 6.f});
    auto* box = icon->AddComponent<Image>();
    box->SetShape(Image::Shape::RoundedRect, 12.f);
    box->SetColor({0.98f, 0.52f, 0.25f, 1.f});
    box->SetRaycastTarget(false);
    GameObject* ribbon = GameObject::Create<RectTransform>("Ribbon", icon->transform());
    Place(ribbon, {20.f, 80.f});
    auto* ribbonImage = ribbon->AddComponent<Image>();
    ribbonImage->SetColor(CurrencyArt::kCoin);
    ribbonImage->SetRaycastTarget(false);

    GameObject* ready = GameObject::Create<RectTransform>("ObjReady", button->transform());
    // A 56-unit mark centred at (60, 60) spans 32 to 88 on both axes, so it reaches 3 units past
    // the button's half size of 85.
    Place(ready, {56.f, 56.f}, {60.f, 60.f});
    auto* mark = ready->AddComponent<Image>();
    mark->SetShape(Image::Shape::Circle);
    mark->SetColor(kMark);
    mark->SetRaycastTarget(false);
    Label(ready, "Text", "!", 40, {56.f, 56.f}, {})->SetBold(true);
    // Starts empty and sits 42 units below the caption's centre.
    Text* time = Label(button, "TxtTime", "", 30, {kButton.x + 40.f, 44.f}, {0.f, -kButton.y / 2.f - 56.f});
    time->SetColor({0.98f, 0.86f, 0.55f, 1.f});
    time->SetOutline(CurrencyArt::kOutline, 4.f);

    auto* daily = button->AddComponent<Game::DailyRewardButton>();
    daily->SetObjReady(ready);
    daily->SetTxtTime(time);
    return slot;
}

// Needs no component beyond what RoundButton adds, since the button only opens its popup.
GameObject* EncyclopediaSlot(Transform* column, int row) {
    GameObject* slot = Slot(column, "Encyclopedia", row);
    GameObject* button = RoundButton(slot, "BtnEncyclopedia", "UNITS", EncyclopediaPopupTemplate::s_name);
    // A closed book: cover, pages and a bookmark.
    Fill(button, "Pages", {0.95f, 0.92f, 0.84f, 1.f}, {76.f, 92.f}, {6.f, 0.f}, 8.f);
    // The cover spans -39 to 31 across and the pages -32 to 44, so 13 units of the pages stick out
    // on the right. The bookmark's top, at 54, rises 8 above the cover's.
    Fill(button, "Cover", {0.36f, 0.62f, 0.95f, 1.f}, {70.f, 92.f}, {-4.f, 0.f}, 8.f);
    Fill(button, "Bookmark", {0.95f, 0.25f, 0.25f, 1.f}, {14.f, 40.f}, {16.f, 34.f}, 3.f);
    return slot;
}

}  // namespace

// Registers the rating popup too, although no button opens it: GameStart receives its name in
// Build.
void HomeMetaButtons::Register() {
    DailyRewardPopupTemplate::Register();
    EncyclopediaPopupTemplate::Register();
    RatingPopupTemplate::Register();
}

// Creates the column under the panel but puts the scene-start components on the scene root, so the
// two parameters are not interchangeable.
void HomeMetaButtons::Build(GameObject& root, Transform* panel) {
    GameObject* column = GameObject::Create<RectTransform>("MetaButtons", panel);
    // Stretched over the whole panel, so the slots' top-left anchors refer to the panel's corner.
    RectTransform::From(column->transform())->Stretch();
    std::vector<Game::HomeActiveLogic::Config> reveal;
    // The row numbers are fixed here, so a slot that is hidden by its level leaves its place empty
    // rather than moving the next one up.
    reveal.push_back({DailyRewardSlot(column->transform(), 0), Game::FactoryMeta::levelDailyReward()});
    reveal.push_back({EncyclopediaSlot(column->transform(), 1), Game::FactoryMeta::levelEncyclopedia()});
    column->AddComponent<Game::HomeActiveLogic>()->SetConfig(std::move(reveal));

    root.AddComponent<Game::GameStart>()->SetPopups(DailyRewardPopupTemplate::s_name, RatingPopupTemplate::s_name);
    root.AddComponent<MetaDump>();
}

}  // namespace Content

/*
 * Builds the daily mission popup and one mission row, and registers both builders under the names
 * in MissionTemplate. Each builder creates its objects in code, adds the game component that will
 * drive them, and passes that component the parts it needs through setters. Texts that depend on a
 * mission start out empty here. The popup never builds rows itself: it gives Mission the list's
 * content and the row template's name.
 */
#include "content/meta/MissionTemplate.h"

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
#include "game/meta/mission/Mission.h"
#include "game/meta/mission/MissionItem.h"
#include "services/ads/game/UIButtonAdsInterstitial.h"
#include "services/ads/game/UIPopupAdsInterstitial.h"

namespace Content {
namespace {

using namespace Engine;
using namespace PopupLayout;

constexpr Vector2 kPanel{960.f, 1480.f};
constexpr float kRowHeight = 200.f;
constexpr Color kRow{0.24f, 0.28f, 0.41f, 1.f};
constexpr Color kBarBack{0.10f, 0.12f, 0.18f, 1.f};
constexpr Color kBarFill{0.36f, 0.78f, 0.42f, 1.f};
constexpr Color kGo{0.35f, 0.62f, 0.98f, 1.f};
constexpr Color kClaim{0.98f, 0.76f, 0.22f, 1.f};
constexpr Color kClaimed{0.45f, 0.47f, 0.55f, 1.f};
constexpr Vector2 kBar{420.f, 36.f};
constexpr Vector2 kButton{210.f, 110.f};
// Shared by the row's three buttons. With a width of 210 a button spans x 225 to 435 from the
// row's centre, clear of the reward, which ends at 175.
constexpr float kButtonX = 330.f;

RectTransform* Rect(GameObject* go) {
    return RectTransform::From(go->transform());
}

// The alignment is to the left edge of the label's box, while `offset` still places the box's
// centre. The description, 520 wide at x -120, therefore starts at -380, the same left edge as the
// 420 wide bar at -170.
Text* LeftLabel(GameObject* row, const std::string& name, int size, Vector2 size2, Vector2 offset) {
    Text* label = Label(row, name, "", size, size2, offset);
    label->SetAlignment(TextAnchor::MiddleLeft);
    return label;
}

// Makes one row under the template root. The graphics behind and over the buttons turn raycasts
// off, so within the row the buttons are what takes taps.
void BuildItem(GameObject& root) {
    GameObject* row = GameObject::Create<RectTransform>(MissionTemplate::s_item, root.transform());
    Rect(row)->SetSizeDelta({0.f, kRowHeight});
    auto* face = row->AddComponent<Image>();
    face->SetShape(Image::Shape::RoundedRect, 30.f);
    face->SetColor(kRow);
    face->SetRaycastTarget(false);
    auto* item = row->AddComponent<Game::MissionItem>();

    Text* description = LeftLabel(row, "TextDescription", 44, {520.f, 60.f}, {-120.f, 45.f});
    description->SetBold(true);
    GameObject* bar = GameObject::Create<RectTransform>("Bar", row->transform());
    Place(bar, kBar, {-170.f, -25.f});
    auto* back = bar->AddComponent<Image>();
    back->SetShape(Image::Shape::RoundedRect, kBar.y * 0.5f);
    back->SetColor(kBarBack);
    back->SetRaycastTarget(false);
    GameObject* fillGo = GameObject::Create<RectTransform>("ImgFill", bar->transform());
    Rect(fillGo)->Stretch();
    auto* fill = fillGo->AddComponent<Image>();
    fill->SetColor(kBarFill);
    // Progress is shown by how much of the image is filled, so the object stays stretched over the
    // whole bar.
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    // Created after the fill so that the text lies over it; the outline keeps it readable on both
    // the dark back and the green fill.
    Text* progress = Label(bar, "TextProgress", "", 30, kBar, {});
    progress->SetBold(true);
    progress->SetOutline(CurrencyArt::kOutline, 3.f);

    // The gem reward between the bar and the button; the box hides once claimed.
    GameObject* box = GameObject::Create<RectTransform>("ImgBox", row->transform());
    Place(box, {70.f, 70.f}, {105.f, 10.f});
    CurrencyArt::Gem(box, 70.f);
    Text* reward = Label(row, "TextRewardValue", "", 38, {140.f, 50.f}, {105.f, -50.f});
    reward->SetBold(true);
    reward->SetColor(CurrencyArt::kGem);
    reward->SetOutline(CurrencyArt::kOutline, 3.f);
    // An empty point at the same place as the box. It hangs from the row and not from the box, so
    // it stays usable when the box is hidden.
    GameObject* target = GameObject::Create<RectTransform>("Target", row->transform());
    Place(target, {0.f, 0.f}, {105.f, 10.f});

    // The three buttons lie on exactly the same spot, one for each state of the mission, so just
    // one of them should be active at a time.
    Button* go = PressButton(row, "ButtonOnGoing", "GO", kGo, kButton, {kButtonX, 0.f});
    go->gameObject()->AddComponent<Quorix::Sdk::UIButtonAdsInterstitial>()->SetPlacement(
        Quorix::Sdk::AdsInterPlacement::Mission_Button_Go);
    Button* collect = PressButton(row, "ButtonCollect", "CLAIM", kClaim, kButton, {kButtonX, 0.f});
    Button* claimed = PressButton(row, "ButtonClaimed", "DONE", kClaimed, kButton, {kButtonX, 0.f});
    claimed->SetInteractable(false);
    // The claimed mark dims the finished row.
    GameObject* mark = GameObject::Create<RectTransform>("GoClaimed", row->transform());
    Rect(mark)->Stretch();
    auto* shade = mark->AddComponent<Image>();
    shade->SetShape(Image::Shape::RoundedRect, 30.f);
    shade->SetColor({0.f, 0.f, 0.f, 0.35f});
    // The shade covers the whole row, buttons included, so it must let taps through.
    shade->SetRaycastTarget(false);

    // Every part the row component works with is handed over here; a part added above needs its
    // own setter call to be reachable this way.
    item->SetTextDescription(description);
    item->SetImgFill(fill);
    item->SetTextProgress(progress);
    item->SetTarget(target->transform());
    item->SetImgBox(box);
    item->SetTextRewardValue(reward);
    item->SetGoClaimed(mark);
    item->SetButtonClaimed(claimed);
    item->SetButtonOnGoing(go);
    item->SetButtonCollect(collect);
}

// Makes the popup: the panel with its close placement, the captions, the scroll list and the close
// button, then wires them into Mission.
void BuildMission(GameObject& root) {
    GameObject* panel = PopupPanel::Scaled(root, MissionTemplate::s_name, kPanel);
    panel->AddComponent<Quorix::Sdk::UIPopupAdsInterstitial>()->SetPlacement(
        Quorix::Sdk::AdsInterPlacement::Míssion_Close);
    auto* mission = panel->AddComponent<Game::Mission>();
    Label(panel, "Title", "DAILY MISSIONS", 76, {800.f, 110.f}, {0.f, 650.f})->SetBold(true);
    Label(panel, "Caption", "New missions every day", 36, {800.f, 50.f}, {0.f, 580.f});
    // The list spans y -720 to 560, which leaves 20 units above the panel's bottom edge at -740.
    ScrollRect* list = PopupScroll::List(panel, "ScrollRect", {900.f, 1280.f}, {0.f, -80.f}, 14.f);
    // This is a plain PressButton with no handler of its own; Mission receives it below. The
    // offset matches the usual corner place: 960 / 2 - 60 = 420 and 1480 / 2 - 60 = 680.
    Button* close = PressButton(panel, "ButtonClose", "X", kNo, {100.f, 100.f}, {420.f, 680.f});
    mission->SetButtonClose(close);
    mission->SetScrollRect(list->content()->transform());
    // The same constant names the row in Register, so the two have to stay in step.
    mission->SetItemTemplate(MissionTemplate::s_item);
}

}  // namespace

void MissionTemplate::Register() {
    Templates::Register(s_name, &BuildMission);
    Templates::Register(s_item, &BuildItem);
}

}  // namespace Content

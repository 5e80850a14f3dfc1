/*
 * Builds the popup for a new unit: a title, a spotlit figure, attack and health, a rewarded-ad
 * button and a close button. Build creates the widgets with their changing texts empty and then
 * hands them to Game::NewCharacterPopup, which is where the content comes from. Register files
 * Build under s_name, the name HomeScreen and the daily reward popup use to refer to it.
 */
#include "content/home/NewCharacterPopupTemplate.h"

#include "content/popup/PopupLayout.h"
#include "content/popup/PopupPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/meta/popup/NewCharacterPopup.h"
#include "services/ads/game/UIButtonAdsReward.h"

namespace Content {
namespace {

using namespace Engine;
using namespace PopupLayout;

constexpr Color kGlow{0.34f, 0.42f, 0.66f, 1.f};
// The menu picture is sized for lists; the popup shows it large.
constexpr float kFigureScale = 2.7f;

void Build(GameObject& root) {
    GameObject* panel = PopupPanel::Scaled(root, NewCharacterPopupTemplate::s_name, {860.f, 1060.f});
    auto* popup = panel->AddComponent<Game::NewCharacterPopup>();

    Label(panel, "Title", "NEW UNIT!", 84, {800.f, 110.f}, {0.f, 420.f})->SetBold(true);
    // A spotlight behind the figure; the figure stands on the root, scaled up from its menu size.
    GameObject* glow = GameObject::Create<RectTransform>("Glow", panel->transform());
    // Radius 210 around y = 100, so the glow reaches from -110 to 310.
    Place(glow, {420.f, 420.f}, {0.f, 100.f});
    auto* glowFace = glow->AddComponent<Image>();
    glowFace->SetShape(Image::Shape::Circle);
    glowFace->SetColor(kGlow);
    glowFace->SetRaycastTarget(false);
    GameObject* characterRoot = GameObject::Create<RectTransform>("CharacterRoot", panel->transform());
    // A point without size, 30 above the lower edge of the glow. Scaling works from this point, so
    // a figure standing on it grows upwards and keeps its feet in place.
    Place(characterRoot, {0.f, 0.f}, {0.f, -80.f});
    characterRoot->transform()->SetLocalScale({kFigureScale, kFigureScale, 1.f});
    // The two columns mirror each other at -190 and 190; at a width of 360 each they keep 20
    // between them. The captions sit 55 above their values.
    Text* attack = Label(panel, "TxtAttack", "", 52, {360.f, 70.f}, {-190.f, -205.f});
    attack->SetColor(kStat);
    Text* health = Label(panel, "TxtHP", "", 52, {360.f, 70.f}, {190.f, -205.f});
    health->SetColor(kStat);
    Label(panel, "CaptionAttack", "ATTACK", 36, {360.f, 50.f}, {-190.f, -150.f});
    Label(panel, "CaptionHP", "HP", 36, {360.f, 50.f}, {190.f, -150.f});

    Button* getCoin = PressButton(panel, "BtnGetCoin", "", kAds, {560.f, 150.f}, {0.f, -350.f});
    // Relies on PressButton naming its caption child "Label"; the result is used directly, so the
    // two must stay in step.
    Text* reward = getCoin->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    reward->SetColor(Color::white());
    auto* ads = getCoin->gameObject()->AddComponent<Quorix::Sdk::UIButtonAdsReward>();
    ads->SetPlacement(Quorix::Sdk::AdsRewardPlacement::New_Character_Button_Reward);
    Button* close = PressButton(panel, "BtnClose", "X", kNo, {100.f, 100.f}, {370.f, 470.f});

    popup->SetTxtAttack(attack);
    popup->SetTxtHP(health);
    popup->SetTxtGetCoin(reward);
    // The popup gets the ad button along with a pointer to the event inside it; both belong to the
    // same panel.
    popup->SetBtnGetCoin(ads, &ads->eventReward);
    // At (370, 470) with a size of 100, the button ends 10 inside the panel's right and top edges
    // (430 and 530).
    popup->SetBtnClose(close);
    popup->SetCharacterRoot(characterRoot->transform());
}

}  // namespace

void NewCharacterPopupTemplate::Register() { Templates::Register(s_name, &Build); }

}  // namespace Content

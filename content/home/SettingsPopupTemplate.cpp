/*
 * Builds the settings popup and the gear button that opens it. Build lays out one Row for each
 * switch, with the toggle class as template parameter, and each row receives an on and an off
 * picture painted in code by SwitchPicture. The toggles swap those pictures on the row's image, so
 * no image files are involved. BuildGear is separate from the popup: it runs with the home panel
 * and refers to the popup by name, which Register must have made known.
 */
#include "content/home/SettingsPopupTemplate.h"

#include <cmath>

#include "content/battle/BoosterArt.h"
#include "content/popup/PixelArt.h"
#include "content/popup/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/transition/UIPopupTransitionBackground.h"
#include "framework/popup/transition/UIPopupTransitionFade.h"
#include "framework/popup/transition/UIPopupTransitionScale.h"
#include "framework/popup/widget/UIButtonOpenPopup.h"
#include "game/meta/popup/SettingsPopup.h"
#include "game/ui/audio/UIButtonSfx.h"
#include "game/ui/label/UITextGameVersion.h"
#include "game/ui/settings/SettingsToggleMusic.h"
#include "game/ui/settings/SettingsToggleSound.h"
#include "game/ui/settings/SettingsToggleVibration.h"

namespace Content {
namespace {

using namespace Engine;
using namespace PopupLayout;

constexpr Color kTrackOn{0.36f, 0.78f, 0.42f, 1.f};
constexpr Color kTrackOff{0.42f, 0.45f, 0.52f, 1.f};
constexpr Color kKnob{0.97f, 0.97f, 0.99f, 1.f};
constexpr Color kGear{0.86f, 0.88f, 0.93f, 1.f};
constexpr Color kGearFace{0.18f, 0.21f, 0.31f, 0.92f};
constexpr int kSwitchWidth = 200;
constexpr int kSwitchHeight = 100;
constexpr Vector2 kGearSize{96.f, 96.f};
// In the margin left of the enemy grid, below the counters.
constexpr Vector2 kGearCorner{8.f, -168.f};

// A switch: a pill track with the knob at the right when on, at the left when off.
std::shared_ptr<const Texture> SwitchPicture(bool on) {
    // Half the height, 50, is the radius of the pill's round ends, and also the knob's distance
    // from the end it rests at: x = 50 when off, 150 when on.
    const float r = kSwitchHeight * 0.5f;
    const Color track = on ? kTrackOn : kTrackOff;
    const float knobX = on ? kSwitchWidth - r : r;
    return PixelArt::Paint(kSwitchWidth, kSwitchHeight, [=](float x, float y) {
        // Clamping x to 50..150 gives the nearest point on the pill's middle line, so one distance
        // test covers the straight part and both round ends. The pixel (20, 50) is measured from
        // (50, 50): distance 30, inside the track radius of 48.
        const float cx = std::clamp(x, r, kSwitchWidth - r);
        const float inTrack = PixelArt::Coverage(std::hypot(x - cx, y - r), r - 2.f);
        // The knob's radius is 40 against the track's 48, which leaves a border of 8. The same
        // pixel (20, 50) lies on the knob when off, but 130 away from it when on, and then shows
        // the track.
        const float inKnob = PixelArt::Coverage(std::hypot(x - knobX, y - r), r - 10.f);
        Color c = track;
        // Blends from the track colour to the knob colour by the knob's coverage, so the pixels at
        // its edge mix both instead of forming steps.
        c.r += (kKnob.r - c.r) * inKnob;
        c.g += (kKnob.g - c.g) * inKnob;
        c.b += (kKnob.b - c.b) * inKnob;
        c.a = std::max(inTrack, inKnob);
        return c;
    });
}

template <class Toggle>
void Row(GameObject* panel, const char* button, const char* caption, float y) {
    // Skips the first three characters of the button's name, so "BtnMusic" gives "TxtMusic". A
    // name passed here must therefore start with a prefix of exactly that length.
    Text* label = Label(panel, (std::string("Txt") + (button + 3)).c_str(), caption, 60, {420.f, 90.f}, {-150.f, y});
    label->SetAlignment(TextAnchor::MiddleLeft);
    GameObject* go = GameObject::Create<RectTransform>(button, panel->transform());
    // The caption spans x from -360 to 60 and the switch from 120 to 320, so the two stay 60
    // apart.
    Place(go, {float(kSwitchWidth), float(kSwitchHeight)}, {220.f, y});
    auto* face = go->AddComponent<Image>();
    go->AddComponent<Button>()->SetTargetGraphic(face);
    go->AddComponent<Game::UIButtonSfx>();
    auto* toggle = go->AddComponent<Toggle>();
    // The image gets no picture here; the toggle needs both the image and the pair of pictures, on
    // first and off second.
    toggle->SetImgToggle(face);
    toggle->SetTxrToggle(SwitchPicture(true), SwitchPicture(false));
}

void Build(GameObject& root) {
    GameObject* panel = Panel(root, SettingsPopupTemplate::s_name, {820.f, 900.f});
    panel->AddComponent<Quorix::Framework::UIPopupBehaviour>();
    panel->AddComponent<Quorix::Framework::UIPopupTransitionBackground>();
    panel->AddComponent<Quorix::Framework::UIPopupTransitionScale>();
    panel->AddComponent<Quorix::Framework::UIPopupTransitionFade>();
    auto* popup = panel->AddComponent<Game::SettingsPopup>();

    Label(panel, "Title", "SETTINGS", 84, {700.f, 110.f}, {0.f, 340.f})->SetBold(true);
    // The rows are 150 apart and the switches 100 high, which leaves 50 between neighbours.
    Row<Game::SettingsToggleMusic>(panel, "BtnMusic", "Music", 160.f);
    Row<Game::SettingsToggleSound>(panel, "BtnSound", "Sound", 10.f);
    Row<Game::SettingsToggleVibration>(panel, "BtnVibration", "Vibration", -140.f);
    Text* version = Label(panel, "TxtVersion", "", 40, {700.f, 60.f}, {0.f, -360.f});
    version->SetColor({0.75f, 0.78f, 0.86f, 1.f});
    version->gameObject()->AddComponent<Game::UITextGameVersion>();
    // Ends 10 inside the panel's right and top edges: 350 + 50 against 410, and 390 + 50 against
    // 450.
    popup->SetBtnClose(PressButton(panel, "BtnClose", "X", kNo, {100.f, 100.f}, {350.f, 390.f}));
}

}  // namespace

void SettingsPopupTemplate::Register() { Templates::Register(s_name, &Build); }

// Draws the gear from simple shapes on a round face. Each bar runs through the centre and shows at
// both ends, so four bars turned by 0, 45, 90 and 135 degrees make the eight teeth.
void SettingsPopupTemplate::BuildGear(Transform* panel) {
    GameObject* go = GameObject::Create<RectTransform>("BtnSettings", panel);
    auto* rect = RectTransform::From(go->transform());
    rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect->SetPivot({0.f, 1.f});
    rect->SetSizeDelta(kGearSize);
    rect->SetAnchoredPosition(kGearCorner);
    auto* face = go->AddComponent<Image>();
    face->SetShape(Image::Shape::Circle);
    face->SetColor(kGearFace);
    // Eight teeth around a wheel with a hole.
    for (int i = 0; i < 4; ++i)
        BoosterArt::Piece(go, "Tooth", Image::Shape::RoundedRect, kGear, {76.f, 18.f}, {}, 45.f * float(i), 6.f);
    // Added after the bars to cover their crossing: they reach 38 from the centre and the wheel
    // 27, so 11 of each tooth stays visible. The hole comes last and repeats the face colour to
    // look cut out.
    BoosterArt::Piece(go, "Wheel", Image::Shape::Circle, kGear, {54.f, 54.f});
    BoosterArt::Piece(go, "Hole", Image::Shape::Circle, kGearFace, {22.f, 22.f});
    go->AddComponent<Button>()->SetTargetGraphic(face);
    go->AddComponent<Game::UIButtonSfx>();
    go->AddComponent<Quorix::Framework::UIButtonOpenPopup>()->SetPopup(SettingsPopupTemplate::s_name);
}

}  // namespace Content

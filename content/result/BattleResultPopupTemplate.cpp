/*
 * Builds the popup that ends a battle and the confetti for a win. Build makes the panel, then the
 * title, wheel and claim buttons, and connects them to their game components. Those for the wheel,
 * the spin and the popup share the panel object, so one function can leave a component there for
 * another to fetch. The list of multiples sets the number of segments, their angles and the labels
 * together. AddCelebration works apart from the popup and refers to the confetti by its template
 * name.
 */
#include "content/result/BattleResultPopupTemplate.h"

#include <string>
#include <vector>

#include "content/economy/CurrencyArt.h"
#include "content/effects/EffectLifetime.h"
#include "content/popup/PopupLayout.h"
#include "content/result/BattleResultDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/transition/UIPopupTransitionBackground.h"
#include "framework/popup/transition/UIPopupTransitionFade.h"
#include "framework/popup/transition/UIPopupTransitionScale.h"
#include "game/core/pool/GamePoolItem.h"
#include "game/economy/result/BattleResultPopup.h"
#include "game/economy/result/BattleResultSpin.h"
#include "game/economy/result/BattleResultSpinWheel.h"
#include "game/economy/result/BattleResultVfx.h"
#include "game/economy/result/UITitle.h"
#include "game/ui/audio/UIButtonSfx.h"
#include "services/ads/game/UIButtonAdsReward.h"

namespace Content {
namespace {

using namespace Engine;
using namespace PopupLayout;

constexpr Vector2 kPanelSize{920.f, 1300.f};
// Lighter than the stock dimming: the celebration in the world below stays in view.
constexpr Color kDim{0.f, 0.f, 0.f, 0.45f};

// The title: the figure stands on the text, which grows from a third of its size.
constexpr float kFigureFeet = 330.f;
constexpr float kFigureScale = 230.f;  // canvas units per rig unit
constexpr float kTitleY = 250.f;
constexpr int kTitleFont = 120;
constexpr float kTitleStartScale = 0.3f;

// The wheel: eight segments, the top prize first, so a fresh wheel shows it at the top.
const std::vector<float> kMultiples{5.f, 2.f, 3.f, 2.f, 4.f, 2.f, 3.f, 2.f};
// One turn is one loop of the spin sound: a tick per segment.
constexpr float kSpinDuration = 2.4f;
// The rim, 556 across, spans 153 to -403 from the panel's centre. That fits between the title
// text, which ends at 170, and the buttons, which begin at -440.
constexpr float kWheelY = -125.f;
constexpr float kWheelSize = 520.f;
// The label layout rule places labels 100 to 115 units out; the label root scales them onto a
// wheel of this size.
constexpr float kLabelScale = 1.85f;
constexpr Color kSegmentA{0.24f, 0.33f, 0.58f, 1.f};
constexpr Color kSegmentB{0.16f, 0.22f, 0.42f, 1.f};
constexpr Color kSegmentTop{0.62f, 0.20f, 0.36f, 1.f};
constexpr Color kHighlight{1.f, 0.92f, 0.3f, 0.42f};
constexpr Color kNeedle{1.f, 0.92156863f, 0.015686275f, 1.f};

constexpr float kButtonY = -520.f;
constexpr Vector2 kButton{410.f, 160.f};
constexpr Color kClaim{0.36f, 0.78f, 0.42f, 1.f};

// Confetti in five colours, thrown up and falling back.
constexpr Color kConfetti[] = {{1.f, 0.92f, 0.02f, 1.f},
                               {0.98f, 0.36f, 0.42f, 1.f},
                               {0.36f, 0.86f, 0.52f, 1.f},
                               {0.40f, 0.70f, 1.f, 1.f},
                               {0.86f, 0.52f, 1.f, 1.f}};
constexpr float kConfettiSeconds = 2.6f;
constexpr int kConfettiOrder = 60;  // above the units and their effects
// Bursts across a band of the battlefield, corner to corner, starting with the result: they are
// in full view for the battle flow's half second before the popup opens.
constexpr Rect kCelebrationArea{-4.f, -1.5f, 8.f, 5.f};
constexpr int kCelebrationCount = 6;
// With no start delay, six bursts fall at 0, 0.15 and so on up to 0.75 seconds.
constexpr float kCelebrationBetween = 0.15f;

GameObject* Ui(const std::string& name, GameObject* parent, Vector2 size, Vector2 offset = {}) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent->transform());
    Place(go, size, offset);
    return go;
}

// Raycasts are off so that decoration laid over a button does not take its taps. For a rounded
// shape with a chosen radius, call SetShape again on the returned image.
Image* Shape(GameObject* go, Image::Shape shape, Color color) {
    auto* image = go->AddComponent<Image>();
    image->SetShape(shape);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// A wedge of one segment centred on the wheel's up direction: a clockwise eighth sweep from the
// top, turned back by half a segment.
GameObject* Wedge(const std::string& name, GameObject* parent, float size, Color color, float segment) {
    GameObject* go = Ui(name, parent, {size, size});
    Image* image = Shape(go, Image::Shape::Circle, color);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(Image::FillOrigin::Top);
    image->SetFillClockwise(true);
    image->SetFillAmount(1.f / float(kMultiples.size()));
    // The clockwise fill covers the 45 degrees right of the top; turning it back by 22.5 leaves
    // 22.5 on either side of straight up.
    go->transform()->SetLocalEulerAngles({0.f, 0.f, segment * 0.5f});
    return go;
}

Game::UITitle* BuildTitle(GameObject* panel) {
    GameObject* go = Ui("Title", panel, {kPanelSize.x, 420.f}, {0.f, kTitleY + 60.f});
    auto* title = go->AddComponent<Game::UITitle>();

    GameObject* figure = Ui("Figure", go, {260.f, 260.f});
    auto* rect = RectTransform::From(figure->transform());
    rect->SetPivot({0.5f, 0.f});
    // kFigureFeet is measured from the panel's centre, while this position is relative to the
    // title object, which sits at 250 + 60 = 310. The feet therefore land at 330 - 310 = 20 above
    // the title object's centre.
    rect->SetAnchoredPosition({0.f, kFigureFeet - kTitleY - 60.f});
    auto* skeleton = figure->AddComponent<SkeletonGraphic>("result_hero");
    skeleton->SetPixelsPerUnit(kFigureScale);

    // The -60 cancels the 60 added to the title object's position, so the text is centred at
    // kTitleY on the panel.
    Text* text = Label(go, "TxtMain", "", kTitleFont, {kPanelSize.x, 160.f}, {0.f, -60.f});
    text->SetBold(true);
    text->SetWrapping(false);
    text->SetOutline(CurrencyArt::kOutline, 8.f);
    // The starting size for the growth: a 120 font first appears as large as 36.
    text->transform()->SetLocalScale({kTitleStartScale, kTitleStartScale, 1.f});

    title->SetTxtMain(text);
    // Each outcome takes a pair of animation names, the appearance first and the idle second.
    title->SetAnimWin({"win_appear", "win_idle"});
    title->SetAnimLose({"lose_appear", "lose_idle"});
    title->SetAnimNormal({"normal_appear", "normal_idle"});
    return title;
}

// Builds the wheel from back to front, since later siblings draw over earlier ones: rim, faces,
// highlight, labels, then needle and hub. The wheel component is added at the end, when the
// transforms it needs exist.
void BuildWheel(GameObject* panel) {
    const float segment = 360.f / float(kMultiples.size());
    GameObject* wheel = Ui("Wheel", panel, {kWheelSize, kWheelSize}, {0.f, kWheelY});
    // The extra 36 units show as an 18-unit ring around the faces.
    Shape(Ui("Rim", wheel, {kWheelSize + 36.f, kWheelSize + 36.f}), Image::Shape::Circle, kPanelEdge);
    for (std::size_t i = 0; i < kMultiples.size(); ++i) {
        // The top prize is recognised by exact value, so its entry in kMultiples must equal
        // s_topMultiple. The rest alternate by index, which needs an even count: with an odd one
        // the last and first segments would both have even indices and meet at the top.
        const Color color = kMultiples[i] == Game::BattleResultSpinWheel::s_topMultiple ? kSegmentTop
                            : i % 2 == 0                                                ? kSegmentA
                                                                                        : kSegmentB;
        GameObject* holder = Ui("Segment" + std::to_string(i), wheel, {kWheelSize, kWheelSize});
        // Segments run counterclockwise from the top, 45 degrees apart, so segment 2 is centred at
        // 90. The half-segment turn sits on the child wedge, which leaves the holder's angle a
        // plain multiple of 45.
        holder->transform()->SetLocalEulerAngles({0.f, 0.f, segment * float(i)});
        Wedge("Face", holder, kWheelSize, color, segment);
    }
    // The glow is a child for the same reason as the faces: this object can take a segment's angle
    // directly. Placed before the labels, it tints a face without covering the multiplier.
    GameObject* highlight = Ui("Highlight", wheel, {kWheelSize, kWheelSize});
    Wedge("Glow", highlight, kWheelSize, kHighlight, segment);

    GameObject* labels = Ui("SplitMultipleRoot", wheel, {0.f, 0.f});
    // The scale acts on distance as well as size: 100 to 115 units out become 185 to about 213,
    // inside the wheel's radius of 260, and the 42 font shows at about 78.
    labels->transform()->SetLocalScale({kLabelScale, kLabelScale, 1.f});
    // One label per multiple, left empty at the centre until the arranging call at the end.
    for (std::size_t i = 0; i < kMultiples.size(); ++i) {
        Text* label = Label(labels, "Split" + std::to_string(i), "", 42, {110.f, 60.f}, {});
        label->SetBold(true);
        label->SetWrapping(false);
        label->SetOutline(CurrencyArt::kOutline, 3.f);
    }

    // The needle turns about the hub at the wheel's centre.
    GameObject* pointer = Ui("Pointer", wheel, {0.f, 0.f});
    // Raised by half its length, so its lower end rests on the pointer's origin and turning the
    // pointer swings the tip. The tip reaches 250 of the wheel's 260 radius.
    GameObject* needle = Ui("Needle", pointer, {30.f, 250.f}, {0.f, 125.f});
    Image* face = Shape(needle, Image::Shape::RoundedRect, kNeedle);
    // A radius of 15 is half the needle's width, which rounds its ends fully.
    face->SetShape(Image::Shape::RoundedRect, 15.f);
    // Created after the needle so that it covers the needle's lower end.
    Shape(Ui("Hub", pointer, {96.f, 96.f}), Image::Shape::Circle, kPanelEdge);
    Shape(Ui("HubCap", pointer, {52.f, 52.f}), Image::Shape::Circle, kPanel);

    auto* spinWheel = panel->AddComponent<Game::BattleResultSpinWheel>();
    spinWheel->SetSplitMultipleRoot(labels->transform());
    spinWheel->SetPointer(pointer->transform());
    spinWheel->SetHighlight(highlight->transform());
    spinWheel->SetSpinDuration(kSpinDuration);
    spinWheel->SetSplitMultiple(kMultiples);
    // Comes last because it needs the label root and the multiples set above.
    spinWheel->ArrangeSplitMultiple();
}

// A claim button: its first label is the one the panel writes; a coin sits before it.
Button* ClaimButton(GameObject* panel, const char* name, Color color, float x, Color textColor) {
    Button* button = PressButton(panel, name, "", color, kButton, {x, kButtonY});
    GameObject* go = button->gameObject();
    go->AddComponent<Game::UIButtonSfx>();
    // Needs PressButton to have made a child named "Label" that carries a Text.
    Text* label = go->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    label->SetColor(textColor);
    label->SetFontSize(56);
    label->SetWrapping(false);
    // Shifted right to make room for the coin, whose centre lies at -205 + 60 = -145, 60 units in
    // from the button's left edge.
    RectTransform::From(label->transform())->SetAnchoredPosition({34.f, 0.f});
    CurrencyArt::Coin(Ui("Coin", go, {0.f, 0.f}, {-kButton.x * 0.5f + 60.f, 0.f}), 68.f);
    return button;
}

// Makes the wheel and both claim buttons, then connects the buttons to the spin component. At 410
// wide and centred on -215 and 215, the buttons leave a gap of 20.
void BuildSpin(GameObject* panel) {
    BuildWheel(panel);
    Button* ads = ClaimButton(panel, "BtnClaimAds", kAds, -215.f, Color::white());
    // Centred on the button's top edge, 40 units in from the right, so half of the tag stands
    // above the button and it juts out 8 units at the side.
    GameObject* tag = Ui("AdTag", ads->gameObject(), {96.f, 54.f}, {kButton.x * 0.5f - 40.f, kButton.y * 0.5f});
    Shape(tag, Image::Shape::RoundedRect, kNo)->SetShape(Image::Shape::RoundedRect, 16.f);
    Label(tag, "TxtAd", "AD", 36, {96.f, 54.f}, {})->SetBold(true);
    auto* adsButton = ads->gameObject()->AddComponent<Quorix::Sdk::UIButtonAdsReward>();
    adsButton->SetPlacement(Quorix::Sdk::AdsRewardPlacement::Battle_Result_Button_Reward);
    Button* claim = ClaimButton(panel, "BtnClaim", kClaim, 215.f, kButtonText);

    auto* spin = panel->AddComponent<Game::BattleResultSpin>();
    // The second argument points into adsButton itself, so it is valid for as long as that
    // component exists.
    spin->SetBtnClaimAds(adsButton, &adsButton->eventReward);
    spin->SetBtnClaim(claim);
}

void Build(GameObject& root) {
    GameObject* panel = Panel(root, BattleResultPopupTemplate::s_name, kPanelSize);
    auto* behaviour = panel->AddComponent<Quorix::Framework::UIPopupBehaviour>();
    // It ends with the scene reload, never by a close.
    behaviour->SetAllowClose(false);
    auto* background = panel->AddComponent<Quorix::Framework::UIPopupTransitionBackground>();
    // Goes with the line above: a tap on the dimming is no way out either.
    background->SetCloseOnClick(false);
    background->SetColor(kDim);
    panel->AddComponent<Quorix::Framework::UIPopupTransitionScale>();
    panel->AddComponent<Quorix::Framework::UIPopupTransitionFade>();
    auto* popup = panel->AddComponent<Game::BattleResultPopup>();
    popup->SetTitle(BuildTitle(panel));
    BuildSpin(panel);
    // BuildSpin returns nothing and leaves the spin component on the panel, so it must run before
    // this lookup.
    popup->SetSpin(panel->GetComponent<Game::BattleResultSpin>());
    // Added after the spin, which the dump looks up on this same object.
    panel->AddComponent<BattleResultDump>();
}

// Makes one single-burst particle system per colour, as a system is given one start colour here.
// Five bursts of 16 make 80 pieces, each burst within its system's limit of 18.
void BuildConfetti(GameObject& root) {
    root.AddComponent<Game::GamePoolItem>();
    root.AddComponent<EffectLifetime>(kConfettiSeconds);
    int order = kConfettiOrder;
    for (const Color& color : kConfetti) {
        auto* go = GameObject::Create("Confetti", root.transform());
        auto* pieces = go->AddComponent<ParticleSystem>();
        // The systems take orders 60 to 64, so overlapping colours stack in a fixed order.
        pieces->SetSortingOrder(order++);
        pieces->SetLoop(false);
        pieces->SetDuration(0.1f);
        pieces->SetMaxParticles(18);
        pieces->SetShape(ParticleShape::Cone(40.f, 0.3f));
        pieces->SetRenderMode(ParticleSystem::RenderMode::SoftSquare);
        pieces->SetStartSpeed({5.f, 10.f});
        pieces->SetStartSize({0.16f, 0.3f});
        pieces->SetStartLifetime({1.6f, 2.4f});
        pieces->SetStartColor(color);
        pieces->SetGravityModifier(0.9f);
        // White leaves the start colour unchanged, so the pieces fade by alpha alone.
        pieces->SetColorOverLifetime(Color::white(), Color(1.f, 1.f, 1.f, 0.f));
        pieces->SetSizeOverLifetime(1.f, 0.6f);
        // A zero rate leaves the burst as the one source of pieces.
        pieces->emission().SetRateOverTime(0.f);
        pieces->emission().AddBurst({0.f, 16});
    }
}

}  // namespace

// Sets up the spawner and hands it the effect by name, so Register must have run before the effect
// is made. The position is taken relative to `parent`.
void BattleResultPopupTemplate::AddCelebration(Transform* parent, Vector3 position) {
    GameObject* go = GameObject::Create("BattleResultVfx", parent);
    go->transform()->SetLocalPosition(position);
    auto* vfx = go->AddComponent<Game::BattleResultVfx>();
    vfx->SetEffectTemplate(s_celebration);
    vfx->SetCount(kCelebrationCount);
    vfx->SetRect(kCelebrationArea);
    vfx->SetDelayStart(0.f);
    vfx->SetDelayBetween(kCelebrationBetween);
}

void BattleResultPopupTemplate::Register() {
    Templates::Register(s_name, &Build);
    Templates::Register(s_celebration, &BuildConfetti);
}

}  // namespace Content

/*
 * Registers a small scene for trying out rewarded and interstitial ads. Loading the scene starts
 * the services and then instantiates a template, whose Build function creates the camera, the
 * canvas, the labels and two ad buttons. The reward button reports its result through an event to
 * AdsDemoWallet, which holds the coin, watched and status labels. Row, Label and ButtonFace are
 * the layout helpers, all measuring downwards from the parent's top.
 */
#include "content/demo/AdsDemo.h"

#include <string>

#include "content/demo/AdsDemoWallet.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "services/boot/SplashScene.h"
#include "engine/core/Templates.h"
#include "engine/render/world/Camera.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "services/ads/game/UIButtonAdsInterstitial.h"
#include "services/ads/game/UIButtonAdsReward.h"

namespace Content {
namespace {

using namespace Engine;

constexpr Color kBackground{0.10f, 0.12f, 0.19f, 1.f};
constexpr Color kGold{0.98f, 0.76f, 0.22f, 1.f};
constexpr Color kViolet{0.56f, 0.33f, 0.95f, 1.f};
constexpr Color kSlate{0.30f, 0.36f, 0.50f, 1.f};

// Anchor and pivot are both at the top centre, so `top` is the distance from the parent's upper
// edge to the row's. The title at 120 with height 120 ends at 240, where the subtitle begins.
RectTransform* Row(const std::string& name, Transform* parent, float top, Vector2 size) {
    auto* rt = RectTransform::From(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rt->SetPivot({0.5f, 1.f});
    rt->SetAnchoredPosition({0.f, -top});
    rt->SetSizeDelta(size);
    return rt;
}

// Adds the text to the row's own object. Raycasts are off so that a caption lying over a button
// does not take its taps.
Text* Label(RectTransform* rt, const std::string& text, int size, Color color) {
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// A rounded button face with a centred caption.
GameObject* ButtonFace(const std::string& name, Transform* parent, float top, Color color,
                       const std::string& caption) {
    RectTransform* rt = Row(name, parent, top, {760.f, 170.f});
    auto* face = rt->gameObject()->AddComponent<Image>();
    face->SetShape(Image::Shape::RoundedRect, 44.f);
    face->SetColor(color);
    rt->gameObject()->AddComponent<Button>();
    // The caption gets a child object of its own, stretched over the face, because the face's
    // object already carries the Image.
    auto* text = RectTransform::From(GameObject::Create<RectTransform>("Label", rt)->transform());
    text->Stretch();
    Label(text, caption, 54, Color::white())->SetBold(true);
    return rt->gameObject();
}

void Build(GameObject& root) {
    auto* camera = GameObject::Create("Main Camera", root.transform());
    // Set back along z so that the world at z = 0 lies in front of the camera.
    camera->transform()->SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>()->SetBackgroundColor(kBackground);

    GameObject* canvas = GameObject::Create<RectTransform>("Canvas", root.transform());
    canvas->AddComponent<Canvas>();
    Transform* ui = canvas->transform();
    Label(Row("Title", ui, 120, {1000, 120}), "Ads demo", 84, Color::white())->SetBold(true);
    Label(Row("Subtitle", ui, 240, {1000, 70}), "Test ad network - no real ads", 40, kSlate);

    RectTransform* purse = Row("Purse", ui, 420, {760, 260});
    auto* purseFace = purse->gameObject()->AddComponent<Image>();
    purseFace->SetShape(Image::Shape::RoundedRect, 48.f);
    purseFace->SetColor({0.16f, 0.19f, 0.29f, 1.f});
    // This row's parent is the purse, so 40 counts from the purse's top. The two rows end at 150
    // and 220, inside its height of 260.
    Text* coins = Label(Row("CoinsLabel", purse, 40, {700, 110}), "", 80, kGold);
    coins->SetBold(true);
    Text* watched = Label(Row("WatchedLabel", purse, 160, {700, 60}), "", 40, Color::white());
    Text* status = Label(Row("StatusLabel", ui, 720, {1000, 60}), "", 40, kSlate);

    GameObject* rewardFace = ButtonFace("BtnAdsReward", ui, 820, kViolet, "Watch ad: +100 coins");
    // Added after ButtonFace has put the Button on the same object.
    auto* reward = rewardFace->AddComponent<Quorix::Sdk::UIButtonAdsReward>();
    reward->SetPlacement(Quorix::Sdk::AdsRewardPlacement::Home_Spawn_Button);

    // The first button ends at 820 + 170 = 990, which leaves 50 units between the two.
    GameObject* interFace = ButtonFace("BtnAdsInterstitial", ui, 1040, kSlate, "Interstitial");
    interFace->AddComponent<Quorix::Sdk::UIButtonAdsInterstitial>()->SetPlacement(
        Quorix::Sdk::AdsInterPlacement::Shop_Close);
    Label(Row("InterstitialNote", ui, 1220, {1000, 100}), "(none in the first minute after the first launch)",
          34, kSlate);

    auto* wallet = canvas->AddComponent<AdsDemoWallet>();
    // The labels are bound before the listener below is added, so the wallet has them by the time
    // a reward arrives.
    wallet->Bind(coins, watched, status);
    // The listener holds a bare pointer and relies on the wallet living as long as the button
    // does; both belong to the same canvas. The flag is passed on even when it is false, leaving
    // that case to the wallet.
    reward->eventReward.Add([wallet](bool earned) { wallet->Rewarded(earned); });
}

}  // namespace

// Only registers the template and the scene; nothing is built until the scene is loaded. Call it
// before loading "AdsDemo" by name.
void RegisterAdsDemo() {
    Templates::Register("AdsDemoScene", &Build);
    // A demo of the ads needs the services, so it boots them as the splash does.
    SceneManager::RegisterScene("AdsDemo", [](Scene&) {
        // Has to come before the template, so the ad components are created after the boot call.
        Quorix::Sdk::SplashScene::GameInit();
        Templates::Instantiate("AdsDemoScene");
    });
}

}  // namespace Content

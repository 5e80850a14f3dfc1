#include "content/economy/CurrencyTemplates.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/economy/CurrencyArt.h"
#include "content/economy/RewardDropTemplate.h"
#include "content/economy/RewardPopupTemplates.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/economy/bar/CurrencyCoinBar.h"
#include "game/economy/bar/CurrencyDump.h"
#include "game/economy/bar/CurrencyGemBar.h"
#include "game/economy/refill/UIButtonOpenPopupRefill.h"
#include "game/economy/spread/CurrencyCoinBarSpread.h"
#include "game/economy/spread/CurrencyGemBarSpread.h"
#include "game/economy/spread/CurrencySpread.h"
#include "game/economy/spread/CurrencySpreadConfigCoin.h"
#include "game/economy/spread/CurrencySpreadConfigGem.h"
#include "game/ui/audio/UIButtonSfx.h"
#include "game/ui/notification/UINotificationLink.h"
#include "services/ui/UINotificationText.h"

namespace Content {
namespace {

using namespace Engine;

// The look of one currency.
struct Kind {
    const char* name;  // "Coin" or "Gem"
    void (*art)(GameObject* icon, float size);
    Color labelColor;
    int spawnPoints;  // icons per fly-in
};
constexpr Kind kCoin{"Coin", &CurrencyArt::Coin, CurrencyArt::kCoin, 10};
constexpr Kind kGem{"Gem", &CurrencyArt::Gem, CurrencyArt::kGem, 6};

// The counters, laid out for the 1080 x 1920 canvas: pills along the top-left edge, clear of the
// top-right corner where the settings go.
constexpr Vector2 kBarSize{330.f, 96.f};
constexpr float kBarTop = 44.f;
constexpr float kCoinBarLeft = 70.f;
constexpr float kGemBarLeft = 420.f;
constexpr float kBarIcon = 112.f;
constexpr float kFlyIcon = 84.f;
constexpr float kRefillButton = 72.f;
constexpr Color kRefillFace{0.36f, 0.78f, 0.42f, 1.f};
constexpr Color kBarFace{0.07f, 0.08f, 0.13f, 0.86f};
// Dims the screen while icons fly, and keeps taps from reaching what is below until they are in.
constexpr Color kBackdrop{0.f, 0.f, 0.f, 0.45f};
// The backdrop stops short of the counters' strip: a fly-in sits just below its own counter, above
// the other one, which must not be dimmed.
constexpr float kBackdropTop = kBarTop + kBarSize.y + 36.f;
constexpr float kVfxSize = 150.f;
constexpr float kVfxLength = 0.35f;

std::string Named(const Kind& kind, const char* what) {
    return std::string("Currency") + kind.name + what;
}

RectTransform* Rect(GameObject* go) {
    return RectTransform::From(go->transform());
}

Text* AddLabel(GameObject* go, int fontSize, Color color) {
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetBold(true);
    text->SetColor(color);
    text->SetOutline(CurrencyArt::kOutline, 4.f);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetWrapping(false);
    text->SetRaycastTarget(false);
    return text;
}

// A UI template: its one UI object under the template's root.
template <class Build>
void RegisterUi(const std::string& name, Build build) {
    Templates::Register(name, [name, build](GameObject& root) {
        build(*GameObject::Create<RectTransform>(name, root.transform()));
    });
}

void BuildIcon(GameObject& go, const Kind& kind) {
    kind.art(&go, kFlyIcon);
}

// A flash and four sparks, played once on real time; the fly-in removes it with itself.
void BuildVfx(GameObject& go, const Kind& kind) {
    Rect(&go)->SetSizeDelta({kVfxSize, kVfxSize});
    go.AddComponent<CanvasGroup>();
    auto* flash = go.AddComponent<Image>();
    flash->SetShape(Image::Shape::Circle);
    flash->SetColor({kind.labelColor.r, kind.labelColor.g, kind.labelColor.b, 0.7f});
    flash->SetRaycastTarget(false);
    auto clip = std::make_shared<AnimationClip>("Burst", kVfxLength);
    clip->AddCurve("", AnimationProperty::Of(AnimationProperty::Kind::Scale),
                   AnimationCurve::Linear(0.f, 0.3f, kVfxLength, 1.2f));
    clip->AddCurve("", AnimationProperty::Of(AnimationProperty::Kind::Alpha),
                   AnimationCurve::Linear(0.f, 1.f, kVfxLength, 0.f));
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Spark" + std::to_string(i);
        GameObject* spark = GameObject::Create<RectTransform>(name, go.transform());
        Rect(spark)->SetSizeDelta({18.f, 18.f});
        auto* dot = spark->AddComponent<Image>();
        dot->SetShape(Image::Shape::Circle);
        dot->SetColor({1.f, 1.f, 0.9f, 1.f});
        dot->SetRaycastTarget(false);
        const float angle = Mathf::Deg2Rad * (45.f + 90.f * float(i));
        clip->AddCurve(name, AnimationProperty::Of(AnimationProperty::Kind::PositionX),
                       AnimationCurve::Linear(0.f, 0.f, kVfxLength, 70.f * std::cos(angle)));
        clip->AddCurve(name, AnimationProperty::Of(AnimationProperty::Kind::PositionY),
                       AnimationCurve::Linear(0.f, 0.f, kVfxLength, 70.f * std::sin(angle)));
    }
    auto* animator = go.AddComponent<Animator>();
    animator->SetUpdateUnscaled(true);
    animator->AddClip(std::move(clip));
    animator->Play("Burst");
}

// Over the parent below the counters' strip: the backdrop, the spawn points in a loose cluster, and
// the "+amount" label above them. Icons and label are placed in world space, wherever the reward is.
void BuildSpread(GameObject& go, const Kind& kind, const Game::CurrencySpreadConfig& config) {
    auto* rt = Rect(&go);
    rt->Stretch({0.f, 0.f}, {0.f, -kBackdropTop});
    go.AddComponent<Image>()->SetColor(kBackdrop);
    auto* spread = go.AddComponent<Game::CurrencySpread>();

    GameObject* pointRoot = GameObject::Create<RectTransform>("SpawnPointRoot", go.transform());
    Rect(pointRoot)->SetSizeDelta({0.f, 0.f});
    std::vector<Ref<Transform>> points;
    for (int i = 0; i < kind.spawnPoints; ++i) {
        // A sunflower spiral: evenly filled, never two points on top of each other.
        const float radius = 38.f * std::sqrt(float(i) + 0.5f);
        const float angle = 2.39996f * float(i);
        GameObject* point =
            GameObject::Create<RectTransform>("SpawnPoint" + std::to_string(i), pointRoot->transform());
        Rect(point)->SetSizeDelta({0.f, 0.f});
        Rect(point)->SetAnchoredPosition({radius * std::cos(angle), radius * std::sin(angle)});
        points.emplace_back(point->transform());
    }

    GameObject* group = GameObject::Create<RectTransform>("TextGroup", go.transform());
    Rect(group)->SetSizeDelta({480.f, 110.f});
    GameObject* label = GameObject::Create<RectTransform>("TextCount", group->transform());
    Rect(label)->SetSizeDelta({480.f, 110.f});
    Rect(label)->SetAnchoredPosition({0.f, 170.f});

    spread->SetConfig(&config);
    spread->SetSpawnPointRoot(pointRoot->transform());
    spread->SetSpawnPoints(std::move(points));
    spread->SetTextGroup(group->AddComponent<CanvasGroup>());
    spread->SetTextCount(AddLabel(label, 76, kind.labelColor));
}

// The "+" at the pill's right end: the refill offer of the pill's currency. The counters draw above
// the popups, so it is reachable while the shop is open too.
void BuildRefillButton(GameObject& bar, const Kind& kind) {
    GameObject* go = GameObject::Create<RectTransform>(std::string("BtnRefill") + kind.name, bar.transform());
    Rect(go)->SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
    Rect(go)->SetSizeDelta({kRefillButton, kRefillButton});
    Rect(go)->SetAnchoredPosition({-kRefillButton * 0.5f - 8.f, 0.f});
    auto* face = go->AddComponent<Image>();
    face->SetShape(Image::Shape::Circle);
    face->SetColor(kRefillFace);
    go->AddComponent<Button>();
    go->AddComponent<Game::UIButtonSfx>();
    GameObject* label = GameObject::Create<RectTransform>("Label", go->transform());
    Rect(label)->Stretch();
    AddLabel(label, 60, Color::white())->SetText("+");
    auto* refill = go->AddComponent<Game::UIButtonOpenPopupRefill>();
    refill->SetPopup(RewardPopupTemplates::s_refill);
    refill->SetType(&kind == &kCoin ? Game::CurrencyType::Coin : Game::CurrencyType::Gem);
}

// A pill with the currency's icon overhanging its left end, the balance beside it and the refill
// button at its right end.
template <class TBar, class TSpread>
void BuildBar(GameObject& go, const Kind& kind) {
    auto* rt = Rect(&go);
    rt->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rt->SetPivot({0.f, 1.f});
    rt->SetSizeDelta(kBarSize);
    auto* face = go.AddComponent<Image>();
    face->SetShape(Image::Shape::RoundedRect, kBarSize.y * 0.5f);
    face->SetColor(kBarFace);
    face->SetRaycastTarget(false);  // the counters sit above the popups: taps go through

    GameObject* target = GameObject::Create<RectTransform>("Target", go.transform());
    Rect(target)->SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    Rect(target)->SetAnchoredPosition({22.f, 0.f});
    kind.art(target, kBarIcon);

    GameObject* count = GameObject::Create<RectTransform>("TxtCount", go.transform());
    Rect(count)->Stretch({90.f, 0.f}, {-kRefillButton - 16.f, 0.f});
    BuildRefillButton(go, kind);

    Text* label = AddLabel(count, 56, Color::white());
    label->SetBestFit(true, 32, 56);  // "999.99aa" still fits the pill
    go.AddComponent<TBar>()->SetTxtCount(label);
    auto* spread = go.AddComponent<TSpread>();
    spread->SetTarget(target->transform());
    spread->SetSpreadTemplate(Named(kind, "Spread"));
}

void BuildCoinBar(GameObject& go) {
    BuildBar<Game::CurrencyCoinBar, Game::CurrencyCoinBarSpread>(go, kCoin);
}
void BuildGemBar(GameObject& go) {
    BuildBar<Game::CurrencyGemBar, Game::CurrencyGemBarSpread>(go, kGem);
}

// The fly-ins are siblings of the counters, so this full-screen canvas is also what their
// backdrops cover.
void BuildBarCanvas(GameObject& go) {
    go.AddComponent<Canvas>()->SetSortOrder(kCurrencyBarSortOrder);
    go.AddComponent<Game::CurrencyDump>();
    GameObject* coins = GameObject::Create<RectTransform>("CurrencyCoinBar", go.transform());
    BuildCoinBar(*coins);
    Rect(coins)->SetAnchoredPosition({kCoinBarLeft, -kBarTop});
    GameObject* gems = GameObject::Create<RectTransform>("CurrencyGemBar", go.transform());
    BuildGemBar(*gems);
    Rect(gems)->SetAnchoredPosition({kGemBarLeft, -kBarTop});
}

}  // namespace

void RegisterCurrencyTemplates() {
    // The toast lives in the service layer; the game reaches it through this link.
    Game::UINotificationLink::Bind(&Quorix::Sdk::UINotificationText::Push);

    for (const Kind* kind : {&kCoin, &kGem}) {
        RegisterUi(Named(*kind, "Icon"), [kind](GameObject& go) { BuildIcon(go, *kind); });
        RegisterUi(Named(*kind, "VfxEnd"), [kind](GameObject& go) { BuildVfx(go, *kind); });
    }
    // The settings asset is read when a fly-in is built, once the assets are reachable.
    RegisterUi(Named(kCoin, "Spread"),
               [](GameObject& go) { BuildSpread(go, kCoin, Game::CurrencySpreadConfigCoin::asset()); });
    RegisterUi(Named(kGem, "Spread"),
               [](GameObject& go) { BuildSpread(go, kGem, Game::CurrencySpreadConfigGem::asset()); });
    RegisterUi("CurrencyCoinBar", &BuildCoinBar);
    RegisterUi("CurrencyGemBar", &BuildGemBar);
    RegisterUi("CurrencyBarCanvas", &BuildBarCanvas);
    RegisterRewardDropTemplate();
    RewardPopupTemplates::Register();
}

}  // namespace Content

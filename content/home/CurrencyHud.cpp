/*
 * Builds the coin and gem counters in code and registers the templates for the icons that fly into
 * them. Register stores builders by name, and each counter is later given the name of its fly-in,
 * so the names in Register and Build must agree. A fly-in consists of a dimming backdrop, a set of
 * spawn points and a count text, all handed to one spread component. Register has to come before
 * the first fly-in, while Build makes the visible counters.
 */
#include "content/home/CurrencyHud.h"

#include <string>
#include <vector>

#include "content/popup/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/economy/bar/CurrencyCoinBar.h"
#include "game/economy/bar/CurrencyDump.h"
#include "game/economy/bar/CurrencyGemBar.h"
#include "game/economy/spread/CurrencyCoinBarSpread.h"
#include "game/economy/spread/CurrencyGemBarSpread.h"
#include "game/economy/spread/CurrencySpread.h"
#include "game/economy/spread/CurrencySpreadConfigCoin.h"
#include "game/economy/spread/CurrencySpreadConfigGem.h"

namespace Content {
namespace {

using namespace Engine;

constexpr Color kCoin{0.98f, 0.78f, 0.20f, 1.f};
constexpr Color kGem{0.36f, 0.84f, 0.98f, 1.f};
constexpr Color kBarFace{0.08f, 0.09f, 0.14f, 0.85f};
constexpr float kIcon = 72.f;
// Above popups, below the scene-change overlay.
constexpr int kSortOrder = 100;
// One icon flies from each point, around the start.
constexpr Vector2 kSpawnOffsets[] = {{-90.f, 0.f}, {-45.f, 60.f}, {0.f, -30.f}, {45.f, 60.f},
                                     {90.f, 0.f},  {-60.f, -70.f}, {60.f, -70.f}, {0.f, 90.f}};

// Adds the flat image used for the icons, the bars and the backdrop. The radius of 14 is passed
// whatever the shape. Raycasts are off, so none of these images takes a touch meant for what lies
// below, not even the full-screen backdrop.
Image* Disc(GameObject* go, Color color, Image::Shape shape) {
    auto* image = go->AddComponent<Image>();
    image->SetShape(shape, 14.f);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

void RegisterIcon(const std::string& name, Color color, Image::Shape shape) {
    // The builder runs long after this call has returned, so name, color and shape are captured by
    // value; a reference to the name would dangle.
    Templates::Register(name, [name, color, shape](GameObject& root) {
        GameObject* icon = GameObject::Create<RectTransform>(name, root.transform());
        PopupLayout::Place(icon, {kIcon, kIcon});
        Disc(icon, color, shape);
    });
}

// The settings asset is read when a fly-in is built, once assets are reachable.
template <class TConfig>
void RegisterSpread(const std::string& name) {
    Templates::Register(name, [name](GameObject& root) {
        // The spread is given the address of these settings, so asset() must return a lasting
        // object and not a temporary.
        const Game::CurrencySpreadConfig& config = TConfig::asset();
        GameObject* go = GameObject::Create<RectTransform>(name, root.transform());
        auto* rt = RectTransform::From(go->transform());
        // Anchors on opposite corners with a zero size delta make the rect fill its parent at any
        // screen size.
        rt->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        rt->SetSizeDelta({0.f, 0.f});
        // The backdrop that dims the screen while the icons fly.
        Disc(go, {0.f, 0.f, 0.f, 0.35f}, Image::Shape::Rect);
        auto* spread = go->AddComponent<Game::CurrencySpread>();
        GameObject* pointRoot = GameObject::Create<RectTransform>("SpawnPointRoot", go->transform());
        std::vector<Ref<Transform>> points;
        // The number of points follows the offsets table, eight as it stands, so adding an offset
        // is enough to add an icon.
        for (Vector2 offset : kSpawnOffsets) {
            GameObject* point = GameObject::Create<RectTransform>("SpawnPoint", pointRoot->transform());
            RectTransform::From(point->transform())->SetAnchoredPosition(offset);
            points.emplace_back(point->transform());
        }
        GameObject* group = GameObject::Create<RectTransform>("TextGroup", go->transform());
        PopupLayout::Place(group, {400.f, 90.f});
        Text* text = PopupLayout::Label(group, "TextCount", "", 64, {400.f, 90.f}, {});
        text->SetBold(true);
        spread->SetConfig(&config);
        spread->SetSpawnPointRoot(pointRoot->transform());
        spread->SetSpawnPoints(std::move(points));
        spread->SetTextGroup(group->AddComponent<CanvasGroup>());
        spread->SetTextCount(text);
    });
}

// Builds one counter: a bar with an icon and a number, the component that shows the amount, and
// the one that sends the fly-in. TBar and TSpread must be of the same currency, since nothing here
// checks the pair.
template <class TBar, class TSpread>
void Counter(Transform* canvas, const std::string& name, float x, Color color, Image::Shape shape,
             const std::string& spreadTemplate) {
    GameObject* go = GameObject::Create<RectTransform>(name, canvas);
    // Hold and Release bracket the whole set-up, so the text, the target and the template are set
    // by the time the object is released. Further set-up belongs between them.
    go->Hold();
    auto* rt = RectTransform::From(go->transform());
    // Hung from the top centre, so x is measured from the middle. At x of -220 and 220 and a width
    // of 380, the bars cover -410 to -30 and 30 to 410, leaving a gap of 60.
    rt->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rt->SetSizeDelta({380.f, 100.f});
    rt->SetAnchoredPosition({x, -90.f});
    // Disc has already set a radius of 14; the second call raises it to 50, half the bar's height
    // of 100, for fully round ends.
    Disc(go, kBarFace, Image::Shape::RoundedRect)->SetShape(Image::Shape::RoundedRect, 50.f);
    GameObject* icon = GameObject::Create<RectTransform>("Icon", go->transform());
    // The icon spans -176 to -104 inside the bar, and the text box starts at -90, so a long number
    // doesn't run under the icon.
    PopupLayout::Place(icon, {kIcon, kIcon}, {-140.f, 0.f});
    Disc(icon, color, shape);
    Text* count = PopupLayout::Label(go, "TxtCount", "0", 56, {260.f, 90.f}, {40.f, 0.f});
    count->SetBold(true);
    go->AddComponent<TBar>()->SetTxtCount(count);
    auto* spread = go->AddComponent<TSpread>();
    // The flying icons head for the counter's own icon, not the middle of the bar.
    spread->SetTarget(icon->transform());
    spread->SetSpreadTemplate(spreadTemplate);
    go->Release();
}

}  // namespace

void CurrencyHud::Register() {
    RegisterIcon("CurrencyCoinIcon", kCoin, Image::Shape::Circle);
    RegisterIcon("CurrencyGemIcon", kGem, Image::Shape::RoundedRect);
    // A brief flash where an icon lands; the fly-in removes it with itself.
    RegisterIcon("CurrencyCoinVfxEnd", {1.f, 0.95f, 0.6f, 0.5f}, Image::Shape::Circle);
    RegisterIcon("CurrencyGemVfxEnd", {0.7f, 0.95f, 1.f, 0.5f}, Image::Shape::Circle);
    // Build repeats these two names when it sets up the counters; rename them in both places.
    RegisterSpread<Game::CurrencySpreadConfigCoin>("CurrencyCoinSpread");
    RegisterSpread<Game::CurrencySpreadConfigGem>("CurrencyGemSpread");
}

void CurrencyHud::Build(Transform* parent) {
    // A canvas of its own above the popups: rewards paid by a popup fly into a visible counter.
    GameObject* hud = GameObject::Create<RectTransform>("CurrencyHud", parent);
    hud->AddComponent<Canvas>()->SetSortOrder(kSortOrder);
    Transform* canvas = hud->transform();
    Counter<Game::CurrencyCoinBar, Game::CurrencyCoinBarSpread>(canvas, "CurrencyCoinBar", -220.f, kCoin,
                                                                Image::Shape::Circle, "CurrencyCoinSpread");
    Counter<Game::CurrencyGemBar, Game::CurrencyGemBarSpread>(canvas, "CurrencyGemBar", 220.f, kGem,
                                                              Image::Shape::RoundedRect, "CurrencyGemSpread");
    // Placed under the HUD's canvas, so it goes when the counters go.
    GameObject::Create("CurrencyDump", canvas)->AddComponent<Game::CurrencyDump>();
}

}  // namespace Content

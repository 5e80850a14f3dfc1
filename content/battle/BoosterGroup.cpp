/*
 * Lays out the battle's booster buttons and wires each to its game component. Build walks the
 * kKinds table for the row, then adds the free button by hand. Both sorts start from Face, which
 * makes the tappable rimmed square, and get their picture from BoosterArt. The parts a component
 * has to control are built first, because they are handed over when it is added.
 */
#include "content/battle/BoosterGroup.h"

#include <string>

#include "content/battle/BoosterArt.h"
#include "content/economy/CurrencyArt.h"
#include "content/popup/BannerStrip.h"
#include "content/popup/PointingHand.h"
#include "content/popup/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/popup/widget/UIGraphicScale.h"
#include "game/battle/booster/BoosterAttack.h"
#include "game/battle/booster/BoosterButton.h"

namespace Content {
namespace {

using namespace Engine;
using Game::BoosterType;
using BoosterArt::Icon;
using BoosterArt::Piece;

constexpr Vector2 kButton{170.f, 170.f};
// With buttons 170 wide this leaves a gap of 26 between neighbours.
constexpr float kSpacing = 196.f;
constexpr float kRowY = BannerStrip::s_clearance + kButton.y / 2.f;
// The free booster stands over the row's left end, under the player's grid in the battle view.
constexpr Vector2 kFree{180.f, 180.f};
// The height adds half the row button, a gap of 20 and half the free button, so its centre is 195
// above the row's.
constexpr Vector2 kFreeAt{-400.f, kRowY + kButton.y / 2.f + 20.f + kFree.y / 2.f};
constexpr Vector2 kBadge{74.f, 56.f};
constexpr Color kFace{0.16f, 0.19f, 0.29f, 0.95f};
constexpr Color kRim{0.98f, 0.73f, 0.20f, 1.f};
constexpr Color kBadgeCount{0.93f, 0.27f, 0.25f, 1.f};
constexpr Color kBadgeAds{0.36f, 0.78f, 0.42f, 1.f};

// One row entry; the order of the table is the order of the buttons from left to right.
struct Kind {
    BoosterType type;
    const char* name;
    int placement;
};
// Placement numbers of the boosters' rewarded ads in the ads layer's list.
constexpr Kind kKinds[] = {
    {BoosterType::AttackSpeed, "BtnBoosterAttackSpeed", 601}, {BoosterType::Healing, "BtnBoosterHealing", 701},
    {BoosterType::Rocket, "BtnBoosterRocket", 704},           {BoosterType::Ice, "BtnBoosterIce", 702},
    {BoosterType::KnockBack, "BtnBoosterKnockBack", 703},
};

// Returns the text rather than the badge; callers that need the whole badge go up to the text's
// parent.
Text* Badge(GameObject* button, const char* name, Color color, const char* caption, Vector2 offset) {
    Image* badge = Piece(button, name, Image::Shape::RoundedRect, color, kBadge, offset, 0.f, 24.f);
    Text* text = PopupLayout::Label(badge->gameObject(), "Text", caption, 36, kBadge, {});
    text->SetBold(true);
    text->SetOutline(CurrencyArt::kOutline, 4.f);
    return text;
}

GameObject* Face(Transform* parent, const char* name, Vector2 size, Vector2 at) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    auto* rect = PopupLayout::Place(go, size, at);
    // Anchored to the bottom centre, so `at` counts up from the parent's lower edge whatever the
    // screen height.
    rect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    auto* rim = go->AddComponent<Image>();
    rim->SetShape(Image::Shape::RoundedRect, size.y * 0.25f);
    rim->SetColor(kRim);
    // Being 12 smaller, the face leaves 6 units of rim on each side. Piece turns its raycasts off,
    // so the rim behind it is what takes the tap.
    Piece(go, "Face", Image::Shape::RoundedRect, kFace, size - Vector2{12.f, 12.f}, {}, 0.f, size.y * 0.22f);
    auto* button = go->AddComponent<Button>();
    button->SetTargetGraphic(rim);
    go->AddComponent<Quorix::Framework::UIGraphicScale>();
    return go;
}

void BoosterButtonAt(Transform* group, const Kind& kind, float x) {
    GameObject* go = Face(group, kind.name, kButton, {x, kRowY});
    Icon(Piece(go, "Icon", Image::Shape::Rect, Color::clear(), {110.f, 110.f})->gameObject(), kind.type);
    // For a 170 button this is (68, 68) from the centre, so the 74 wide badge hangs 20 past the
    // right edge. Both badges use this one spot and overlap if they are active together.
    const Vector2 corner{kButton.x * 0.4f, kButton.y * 0.4f};
    Game::BoosterButton::Settings settings;
    settings.type = kind.type;
    settings.adsRewardPlacement = kind.placement;
    settings.textCount = Badge(go, "ObjCount", kBadgeCount, "", corner);
    settings.objCount = settings.textCount->transform()->parent()->gameObject();
    settings.objAds = Badge(go, "ObjAds", kBadgeAds, "AD", corner)->transform()->parent()->gameObject();
    go->AddComponent<Game::BoosterButton>(settings);
}

}  // namespace

void BoosterGroup::Build(Transform* group) {
    // Centres the row on x = 0: five buttons give -196 * 4 / 2 = -392, then -196, 0, 196 and 392.
    const float first = -kSpacing * float(std::size(kKinds) - 1) * 0.5f;
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        BoosterButtonAt(group, kKinds[i], first + kSpacing * float(i));

    // This one has no badges and is driven by BoosterAttack instead of BoosterButton.
    GameObject* free = Face(group, "BoosterAttack", kFree, kFreeAt);
    Icon(Piece(free, "Icon", Image::Shape::Rect, Color::clear(), {120.f, 120.f})->gameObject(),
         BoosterType::AttackSpeed);
    Text* label = PopupLayout::Label(free, "Free", "FREE", 38, {kFree.x, 50.f}, {0.f, -kFree.y * 0.5f + 10.f});
    label->SetBold(true);
    label->SetOutline(CurrencyArt::kOutline, 5.f);
    // The hand points at the icon's lower half, so it stays below the player's grid.
    GameObject* target = GameObject::Create<RectTransform>("Target", free->transform());
    // A point rather than a visible shape; BoosterAttack receives its transform along with the
    // hand.
    PopupLayout::Place(target, {1.f, 1.f}, {0.f, -60.f});
    free->AddComponent<Game::BoosterAttack>(target->transform(), PointingHand(free));
}

}  // namespace Content

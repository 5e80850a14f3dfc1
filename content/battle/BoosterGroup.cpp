#include "content/battle/BoosterGroup.h"

#include <string>

#include "content/economy/CurrencyArt.h"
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

constexpr Vector2 kButton{170.f, 170.f};
constexpr float kSpacing = 196.f;
constexpr float kRowY = 130.f;
constexpr Vector2 kFree{200.f, 200.f};
constexpr Vector2 kFreeAt{-400.f, 400.f};
constexpr Vector2 kBadge{74.f, 56.f};
constexpr Color kFace{0.16f, 0.19f, 0.29f, 0.95f};
constexpr Color kRim{0.98f, 0.73f, 0.20f, 1.f};
constexpr Color kBadgeCount{0.93f, 0.27f, 0.25f, 1.f};
constexpr Color kBadgeAds{0.36f, 0.78f, 0.42f, 1.f};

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

// Each icon from a few shapes, so the kinds tell apart at a glance.
void Icon(GameObject* icon, BoosterType type) {
    using S = Image::Shape;
    switch (type) {
        case BoosterType::AttackSpeed:  // a lightning bolt
            PopupLayout::Shape(icon, "Upper", S::Rect, {1.f, 0.85f, 0.2f, 1.f}, {26.f, 70.f}, {8.f, 22.f}, -25.f);
            PopupLayout::Shape(icon, "Lower", S::Rect, {1.f, 0.85f, 0.2f, 1.f}, {26.f, 70.f}, {-8.f, -22.f}, -25.f);
            PopupLayout::Shape(icon, "Middle", S::Rect, {1.f, 0.85f, 0.2f, 1.f}, {50.f, 18.f}, {0.f, 0.f}, -25.f);
            break;
        case BoosterType::Healing:  // a red cross on a white disc
            PopupLayout::Shape(icon, "Disc", S::Circle, Color::white(), {100.f, 100.f});
            PopupLayout::Shape(icon, "Across", S::Rect, {0.9f, 0.2f, 0.25f, 1.f}, {66.f, 22.f});
            PopupLayout::Shape(icon, "Down", S::Rect, {0.9f, 0.2f, 0.25f, 1.f}, {22.f, 66.f});
            break;
        case BoosterType::Rocket:  // a tilted rocket with a red nose and a flame
            PopupLayout::Shape(icon, "Flame", S::Circle, {1.f, 0.6f, 0.15f, 1.f}, {30.f, 30.f}, {-30.f, -30.f});
            PopupLayout::Shape(icon, "Hull", S::RoundedRect, {0.85f, 0.88f, 0.92f, 1.f}, {34.f, 90.f}, {0.f, 0.f}, -45.f, 14.f);
            PopupLayout::Shape(icon, "Nose", S::Circle, {0.9f, 0.2f, 0.25f, 1.f}, {34.f, 34.f}, {26.f, 26.f});
            break;
        case BoosterType::Ice:  // a snowflake
            for (int i = 0; i < 3; ++i)
                PopupLayout::Shape(icon, "Arm", S::RoundedRect, {0.6f, 0.9f, 1.f, 1.f}, {16.f, 100.f}, {}, 60.f * float(i), 6.f);
            PopupLayout::Shape(icon, "Core", S::Circle, Color::white(), {30.f, 30.f});
            break;
        case BoosterType::KnockBack:  // a rising wave of three bars
            for (int i = 0; i < 3; ++i)
                PopupLayout::Shape(icon, "Wave", S::RoundedRect, {0.55f, 0.75f, 1.f, 1.f - 0.25f * float(i)},
                      {100.f - 18.f * float(i), 16.f}, {0.f, -28.f + 28.f * float(i)}, 0.f, 8.f);
            break;
    }
}

Text* Badge(GameObject* button, const char* name, Color color, const char* caption, Vector2 offset) {
    Image* badge = PopupLayout::Shape(button, name, Image::Shape::RoundedRect, color, kBadge, offset, 0.f, 24.f);
    Text* text = PopupLayout::Label(badge->gameObject(), "Text", caption, 36, kBadge, {});
    text->SetBold(true);
    text->SetOutline(CurrencyArt::kOutline, 4.f);
    return text;
}

GameObject* Face(Transform* parent, const char* name, Vector2 size, Vector2 at) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    auto* rect = PopupLayout::Place(go, size, at);
    rect->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    auto* rim = go->AddComponent<Image>();
    rim->SetShape(Image::Shape::RoundedRect, size.y * 0.25f);
    rim->SetColor(kRim);
    PopupLayout::Shape(go, "Face", Image::Shape::RoundedRect, kFace, size - Vector2{12.f, 12.f}, {}, 0.f, size.y * 0.22f);
    auto* button = go->AddComponent<Button>();
    button->SetTargetGraphic(rim);
    go->AddComponent<Quorix::Framework::UIGraphicScale>();
    return go;
}

void BoosterButtonAt(Transform* group, const Kind& kind, float x) {
    GameObject* go = Face(group, kind.name, kButton, {x, kRowY});
    Icon(PopupLayout::Shape(go, "Icon", Image::Shape::Rect, Color::clear(), {110.f, 110.f})->gameObject(), kind.type);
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
    const float first = -kSpacing * float(std::size(kKinds) - 1) * 0.5f;
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        BoosterButtonAt(group, kKinds[i], first + kSpacing * float(i));

    GameObject* free = Face(group, "BoosterAttack", kFree, kFreeAt);
    Icon(PopupLayout::Shape(free, "Icon", Image::Shape::Rect, Color::clear(), {120.f, 120.f})->gameObject(),
         BoosterType::AttackSpeed);
    Text* label = PopupLayout::Label(free, "Free", "FREE", 38, {kFree.x, 50.f}, {0.f, -kFree.y * 0.5f + 10.f});
    label->SetBold(true);
    label->SetOutline(CurrencyArt::kOutline, 5.f);
    GameObject* target = GameObject::Create<RectTransform>("Target", free->transform());
    PopupLayout::Place(target, {1.f, 1.f}, {0.f, 0.f});
    free->AddComponent<Game::BoosterAttack>(target->transform(), PointingHand(free));
}

}  // namespace Content

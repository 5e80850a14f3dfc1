#include "content/field/FieldBubbleTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/world/ShapeRenderer.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ease/Ease.h"
#include "game/field/bubble/FieldBubbleItem.h"

namespace Content {
namespace {

using namespace Engine;

// Inside the cell's frame, so the rim does not melt into it.
constexpr float kRadius = 0.68f;
// The picture's scale at the lowest and at the highest level.
constexpr Vector2 kScaleRange{0.85f, 1.f};
// Lowers the picture's holder so a mid-ladder figure stands centred in the glass.
constexpr Vector3 kRootPosition{0.f, -0.56f, 0.f};
// Behind and in front of the picture (which sorts at FieldBubbleItem::s_pictureSortingOrder).
constexpr int kOrderBack = Game::FieldBubbleItem::s_pictureSortingOrder - 1;
constexpr int kOrderFront = Game::FieldBubbleItem::s_pictureSortingOrder + 1;

constexpr Color kFillTop{0.8f, 0.94f, 1.f, 0.38f};
constexpr Color kFillBottom{0.55f, 0.78f, 1.f, 0.22f};
constexpr Color kRim{0.9f, 0.98f, 1.f, 0.9f};
constexpr Color kSheen{1.f, 1.f, 1.f, 0.6f};
constexpr Color kIris{1.f, 0.72f, 0.95f, 0.35f};
// The red "AD" tag the game's other ad offers wear.
constexpr Color kBadge{0.93f, 0.33f, 0.33f, 1.f};
constexpr Vector3 kBadgePosition{0.5f, 0.5f, 0.f};
constexpr Vector2 kBadgeSize{0.52f, 0.3f};

// The drift: a slow bob with a slower sway, and a soft wobble of the film.
constexpr float kBobHeight = 0.12f, kBobSeconds = 1.3f;
constexpr float kSwayWidth = 0.06f, kSwaySeconds = 2.1f;
constexpr Vector3 kWobbleScale{1.04f, 0.96f, 1.f};
constexpr float kWobbleSeconds = 0.9f;
constexpr float kPopSeconds = 0.35f, kPopFrom = 0.2f;

ShapeRenderer* Shape(Transform* parent, const char* name, int order, Vector3 at = {}) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* shape = go->AddComponent<ShapeRenderer>();
    shape->SetSortingOrder(order);
    return shape;
}

// The film: a faint gradient disc with a light rim behind the unit, the sheen and glint over it.
void BuildGlass(Transform* film) {
    ShapeRenderer* body = Shape(film, "Body", kOrderBack);
    body->SetCircle(kRadius);
    body->SetPaint(Paint::Vertical(kFillTop, kFillBottom));
    body->SetOutline(kRim, 0.06f);
    ShapeRenderer* sheen = Shape(film, "Sheen", kOrderFront);
    sheen->SetRing(kRadius * 0.74f, kRadius * 0.86f, 105.f, 55.f);
    sheen->SetColor(kSheen);
    ShapeRenderer* glint = Shape(film, "Glint", kOrderFront, {-0.22f * kRadius, 0.62f * kRadius, 0.f});
    glint->SetCircle(0.075f);
    glint->SetColor(kSheen);
    ShapeRenderer* iris = Shape(film, "Iris", kOrderFront);
    iris->SetRing(kRadius * 0.8f, kRadius * 0.9f, 285.f, 50.f);
    iris->SetColor(kIris);
}

void BuildBadge(Transform* parent) {
    ShapeRenderer* tag = Shape(parent, "Badge", kOrderFront + 1, kBadgePosition);
    tag->SetRoundedRect(kBadgeSize, kBadgeSize.y * 0.35f);
    tag->SetColor(kBadge);
    auto* label = GameObject::Create("Label", tag->transform())->AddComponent<TextLabel>();
    label->SetText("AD");
    label->SetSize(0.23f);
    label->SetBold(true);
    label->SetSortingOrder(kOrderFront + 2);
}

void StartDrift(Transform& floater, Transform& film) {
    TransformTweens::LocalMoveY(floater, kBobHeight, kBobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    TransformTweens::LocalMoveX(floater, kSwayWidth, kSwaySeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    TransformTweens::Scale(film, kWobbleScale, kWobbleSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    floater.SetLocalScale({kPopFrom, kPopFrom, 1.f});
    TransformTweens::Scale(floater, 1.f, kPopSeconds).SetEase(Ease::OutBack);
}

void Build(GameObject& root) {
    // The item's own transform is placed over the slot; the floating child carries everything else.
    auto* floater = GameObject::Create("Float", root.transform());
    floater->SetLayer(LayerMask::NameToLayer(FieldBubbleTemplate::s_layer));
    auto* trigger = floater->AddComponent<CircleCollider2D>();
    trigger->SetRadius(kRadius);
    trigger->SetIsTrigger(true);

    auto* film = GameObject::Create("Film", floater->transform());
    BuildGlass(film->transform());
    auto* picture = GameObject::Create("Root", floater->transform());
    picture->transform()->SetLocalPosition(kRootPosition);
    BuildBadge(floater->transform());

    root.AddComponent<Game::FieldBubbleItem>(picture->transform(), kScaleRange);
    StartDrift(*floater->transform(), *film->transform());
}

}  // namespace

void FieldBubbleTemplate::Register() {
    Templates::Register(s_name, &Build);
}

}  // namespace Content

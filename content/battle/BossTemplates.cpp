/*
 * Supplies the boss fight's pumpkin, its burst and three marker points. Register and
 * AddPoolConfigs make the pumpkin available by name, and PumpkinBullet is given the burst's
 * template name. BuildReferencePoints creates empty objects and hands their transforms to the game
 * manager, so positions are tuned in the constants here.
 */
#include "content/battle/BossTemplates.h"

#include "content/battle/BattleArt.h"
#include "content/battle/BattleTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/world/ShapeRenderer.h"
#include "game/battle/projectile/PumpkinBullet.h"
#include "game/core/boot/GameManager.h"
#include "game/core/pool/GamePoolItem.h"

namespace Content {
namespace {

using namespace Engine;

// Above the boss's rows, so a pumpkin arcs down onto the player's side.
constexpr Vector3 kPumpkinBulletStart{0.f, 6.5f, 0.f};
constexpr Vector3 kBossPos{0.f, 3.f, 0.f};
constexpr Vector3 kChaseSkillEnd{0.f, -3.5f, 0.f};
// Shared by the pumpkin's measured zone and the burst's ring, so the ring's outer edge shows the
// real reach.
constexpr float kBlastRadius = 1.4f;
constexpr Color kBlast{1.f, 0.55f, 0.12f, 1.f};
constexpr Color kBlastRing{1.f, 0.8f, 0.3f, 0.55f};

void BuildPumpkin(GameObject& root) {
    root.AddComponent<Game::GamePoolItem>();
    auto* body = GameObject::Create("Body", root.transform());
    // The scale is on the body alone. On the root it would also enlarge the zone, turning the
    // radius of 1.4 into 2.24.
    body->transform()->SetLocalScale({1.6f, 1.6f, 1.f});
    BattleArt::Pumpkin(body->transform());
    // The blast circle: only measured when the pumpkin bursts, never a trigger.
    auto* zone = GameObject::Create("Zone", root.transform());
    zone->AddComponent<CircleCollider2D>()->SetRadius(kBlastRadius);
    zone->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
    zone->SetLayer(LayerMask::NameToLayer(BattleTemplates::s_layer));
    root.AddComponent<Game::PumpkinBullet>(BossTemplates::s_pumpkinBlast);
}

void BuildBlast(GameObject& root) {
    ShapeRenderer* ring = BattleArt::Shape(root.transform(), "Ring", BattleArt::s_orderEffects);
    ring->SetRing(kBlastRadius * 0.85f, kBlastRadius);
    ring->SetColor(kBlastRing);
    BattleArt::Burst(root.transform(), "Fire", kBlast, 36, 4.5f, 0.32f);
    BattleArt::Burst(root.transform(), "Seeds", {1.f, 0.9f, 0.5f, 1.f}, 16, 3.f, 0.12f);
}

// Places the marker in world space, so the parent's own position does not shift it.
Transform* Point(Transform* parent, const char* name, Vector3 at) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(at);
    return go->transform();
}

}  // namespace

void BossTemplates::Register() {
    Templates::Register(BattleTemplates::s_pumpkin, BuildPumpkin);
    // The pumpkin is registered under BattleTemplates' name but the burst under this class's own
    // s_pumpkinBlast. BattleTemplates has a constant of the same name with a different value, so
    // keep the qualifier in mind when using it.
    Templates::Register(s_pumpkinBlast, BuildBlast);
}

void BossTemplates::AddPoolConfigs(std::vector<Game::GamePoolConfig>& configs) {
    configs.emplace_back(BattleTemplates::s_pumpkin, false);
}

void BossTemplates::BuildReferencePoints(Transform* parent, Game::GameManager& gameManager) {
    gameManager.SetPumpkinBulletStart(Point(parent, "PumpkinBulletStart", kPumpkinBulletStart));
    gameManager.SetBossPos(Point(parent, "BossPos", kBossPos));
    gameManager.SetChaseSkillEnd(Point(parent, "ChaseSkillEnd", kChaseSkillEnd));
}

}  // namespace Content

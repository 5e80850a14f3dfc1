/*
 * Builds the boosters' objects in the battle world from drawn shapes, particles and physics parts.
 * Register ties four builders to template names, and the objects find each other through those
 * names: the launcher is given the rocket's and the wave's, the rocket its explosion's. The freeze
 * block and the launcher are not templates but are built directly under a parent the caller
 * supplies. All colours and start points sit in the constants at the top.
 */
#include "content/battle/BoosterTemplates.h"

#include "content/battle/BattleArt.h"
#include "content/battle/BattleTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/world/ShapeRenderer.h"
#include "game/battle/booster/KnockBackInstance.h"
#include "game/battle/booster/Rocket.h"
#include "game/battle/booster/RocketBullseye.h"
#include "game/core/pool/GamePoolItem.h"

namespace Content {
namespace {

using namespace Engine;

// Below the player's rows: the rocket rises from off screen, the wave from the bottom rows.
constexpr Vector3 kRocketStart{0.f, -9.f, 0.f};
// Used both by the wave's template and by the launcher's StartPoint, so a change moves both.
constexpr Vector3 kKnockBackStart{0.f, -4.f, 0.f};
// Sizes the collider as well as the drawn body, which keeps what is seen equal to what hits.
constexpr Vector2 kWaveSize{9.f, 0.8f};
constexpr Color kHull{0.86f, 0.88f, 0.92f, 1.f};
constexpr Color kNose{0.9f, 0.2f, 0.22f, 1.f};
constexpr Color kFin{0.55f, 0.6f, 0.7f, 1.f};
constexpr Color kExhaust{1.f, 0.62f, 0.18f, 0.9f};
constexpr Color kBlast{1.f, 0.7f, 0.25f, 1.f};
constexpr Color kBlastRing{1.f, 0.9f, 0.6f, 0.6f};
constexpr Color kWave{0.55f, 0.8f, 1.f, 0.55f};
constexpr Color kWaveCrest{0.9f, 0.97f, 1.f, 0.9f};
constexpr Color kBoost{1.f, 0.85f, 0.2f, 0.75f};
constexpr Color kIce{0.6f, 0.88f, 1.f, 0.55f};
constexpr Color kIceEdge{0.9f, 0.98f, 1.f, 0.9f};

// The parts are layered by sorting order: exhaust at the back, then fins, hull and nose. Shape
// coordinates are local, with the rocket pointing up along y.
void BuildRocket(GameObject& root) {
    root.transform()->SetPosition(kRocketStart);
    const int order = BattleArt::s_orderEffects;
    ShapeRenderer* hull = BattleArt::Shape(root.transform(), "Hull", order + 1);
    hull->SetCapsule({0.f, -0.45f}, {0.f, 0.35f}, 0.16f);
    hull->SetColor(kHull);
    ShapeRenderer* nose = BattleArt::Shape(root.transform(), "Nose", order + 2);
    // The base is as wide as the hull, 0.16 to either side, and starts a little below the hull's
    // top so no gap shows.
    nose->SetPolygon({{-0.16f, 0.38f}, {0.16f, 0.38f}, {0.f, 0.72f}});
    nose->SetColor(kNose);
    ShapeRenderer* fins = BattleArt::Shape(root.transform(), "Fins", order);
    fins->SetPolygon({{-0.34f, -0.6f}, {0.34f, -0.6f}, {0.12f, -0.2f}, {-0.12f, -0.2f}});
    fins->SetColor(kFin);
    auto* go = GameObject::Create("Exhaust", root.transform());
    go->transform()->SetLocalPosition({0.f, -0.6f, 0.f});
    // Turned half round so the cone sprays down, away from the nose.
    go->transform()->SetLocalEulerAngles({0.f, 0.f, 180.f});
    auto* exhaust = go->AddComponent<ParticleSystem>();
    exhaust->SetSortingOrder(order - 1);
    exhaust->SetShape(ParticleShape::Cone(12.f, 0.05f));
    // At 90 particles a second living at most 0.35 seconds, about 32 exist at once, so the cap of
    // 40 does not thin the trail. Raise it along with the rate or the lifetime.
    exhaust->SetMaxParticles(40);
    exhaust->SetStartSpeed({2.f, 4.f});
    exhaust->SetStartSize({0.14f, 0.28f});
    exhaust->SetStartLifetime({0.2f, 0.35f});
    exhaust->SetStartColor(kExhaust);
    exhaust->SetColorOverLifetime(Color::white(), Color(0.5f, 0.5f, 0.5f, 0.f));
    // In world space the particles stay where they were emitted, so the moving rocket leaves a
    // trail instead of dragging the flame along.
    exhaust->SetSimulationSpace(ParticleSystem::SimulationSpace::World);
    exhaust->emission().SetRateOverTime(90.f);
    root.AddComponent<Game::Rocket>(BoosterTemplates::s_explosion);
}

// The pool item goes with the entry in AddPoolConfigs, which lists this template under the same
// name.
void BuildExplosion(GameObject& root) {
    root.AddComponent<Game::GamePoolItem>();
    ShapeRenderer* ring = BattleArt::Shape(root.transform(), "Ring", BattleArt::s_orderEffects);
    ring->SetRing(0.8f, 1.f);
    ring->SetColor(kBlastRing);
    BattleArt::Burst(root.transform(), "Fire", kBlast, 40, 5.f, 0.35f);
    BattleArt::Burst(root.transform(), "Smoke", {0.4f, 0.38f, 0.36f, 0.8f}, 20, 2.f, 0.5f);
}

void BuildKnockBack(GameObject& root) {
    // The layer decides which colliders the wave can meet, so it shares the projectiles' rules. It
    // is set on the root because the collider sits there.
    root.SetLayer(LayerMask::NameToLayer(BattleTemplates::s_layer));
    root.transform()->SetPosition(kKnockBackStart);
    root.AddComponent<Rigidbody2D>();
    auto* collider = root.AddComponent<BoxCollider2D>();
    collider->SetSize(kWaveSize);
    // A trigger reports overlaps without pushing the bodies it passes through.
    collider->SetIsTrigger(true);
    ShapeRenderer* body = BattleArt::Shape(root.transform(), "Wave", BattleArt::s_orderEffects);
    // A corner radius of half the height, 0.4, makes both ends full half circles.
    body->SetRoundedRect(kWaveSize, kWaveSize.y * 0.5f);
    body->SetColor(kWave);
    ShapeRenderer* crest = BattleArt::Shape(root.transform(), "Crest", BattleArt::s_orderEffects + 1,
                                            {0.f, kWaveSize.y * 0.3f, 0.f});
    crest->SetRoundedRect({kWaveSize.x, 0.12f}, 0.06f);
    crest->SetColor(kWaveCrest);
    root.AddComponent<Game::KnockBackInstance>();
}

// Rising sparks and a golden ring round the feet of a boosted unit.
void BuildVfxAttackSpeed(GameObject& root) {
    // The order of -1 draws the ring behind anything at order 0 or above, while the sparks use the
    // effects order. Both sit at y = -0.35 and should move together.
    ShapeRenderer* ring = BattleArt::Shape(root.transform(), "Ring", -1, {0.f, -0.35f, 0.f});
    ring->SetRing(0.42f, 0.54f);
    ring->SetColor(kBoost);
    auto* go = GameObject::Create("Sparks", root.transform());
    go->transform()->SetLocalPosition({0.f, -0.35f, 0.f});
    auto* sparks = go->AddComponent<ParticleSystem>();
    sparks->SetSortingOrder(BattleArt::s_orderEffects);
    sparks->SetShape(ParticleShape::Circle(0.45f));
    sparks->SetMaxParticles(24);
    sparks->SetStartSpeed({0.2f, 0.5f});
    sparks->SetStartSize({0.06f, 0.12f});
    sparks->SetStartLifetime({0.5f, 0.9f});
    sparks->SetStartColor(kBoost);
    // Negative gravity pulls the sparks upwards.
    sparks->SetGravityModifier(-0.8f);
    sparks->emission().SetRateOverTime(24.f);
}

}  // namespace

// A name can be instantiated only once it is registered, so this has to run before the battle
// creates any of these objects.
void BoosterTemplates::Register() {
    Templates::Register(s_rocket, BuildRocket);
    Templates::Register(s_explosion, BuildExplosion);
    Templates::Register(s_knockBack, BuildKnockBack);
    Templates::Register(s_vfxAttackSpeed, BuildVfxAttackSpeed);
}

void BoosterTemplates::AddPoolConfigs(std::vector<Game::GamePoolConfig>& configs) {
    configs.emplace_back(s_explosion, false);
}

// The caller gets the inactive object and has to keep the pointer to show it later. The block is 1
// by 1.25 at scale 1, so a scale of 2 gives 2 by 2.5; z is left at 1.
GameObject* BoosterTemplates::BuildFreeze(Transform* parent, float scale) {
    auto* go = GameObject::Create("VfxFreeze", parent);
    go->transform()->SetLocalScale({scale, scale, 1.f});
    ShapeRenderer* block = BattleArt::Shape(go->transform(), "Block", BattleArt::s_orderEffects);
    block->SetRoundedRect({1.f, 1.25f}, 0.14f);
    block->SetColor(kIce);
    block->SetOutline(kIceEdge, 0.05f);
    ShapeRenderer* shine = BattleArt::Shape(go->transform(), "Shine", BattleArt::s_orderEffects + 1, {-0.25f, 0.3f, 0.f});
    shine->SetCapsule({0.f, -0.2f}, {0.f, 0.2f}, 0.05f);
    shine->SetColor(kIceEdge);
    go->SetActive(false);
    return go;
}

void BoosterTemplates::BuildRocketBullseye(Transform* parent) {
    auto* go = GameObject::Create("RocketBullseye", parent);
    auto* start = GameObject::Create("StartPoint", go->transform());
    // Sets a world position, so the point lands at the same place wherever the parent stands when
    // this is built.
    start->transform()->SetPosition(kKnockBackStart);
    go->AddComponent<Game::RocketBullseye>(s_rocket, s_knockBack, start->transform());
}

}  // namespace Content

/*
 * Supplies the battle's pooled objects and its collision rules. Register ties each template name
 * to a builder that assembles an object from shapes, colliders and game components, and
 * AddPoolConfigs lists the same names for the pool, so a new template belongs in both. Most
 * projectiles go through Projectile, which lets Frame build the common parts and then adds the
 * bullet with the resulting settings. The flame is no template: BuildFlame attaches it straight to
 * a unit. ApplyLayerCollisions works on the layers by name and leaves projectiles able to meet
 * units.
 */
#include "content/battle/BattleTemplates.h"

#include <algorithm>

#include "content/battle/BattleArt.h"
#include "content/effects/EffectLifetime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/world/ShapeRenderer.h"
#include "engine/text/TextLabel.h"
#include "game/battle/character/Character.h"
#include "game/battle/health/TextDamage.h"
#include "game/battle/projectile/Bullet.h"
#include "game/battle/projectile/BulletTrail.h"
#include "game/battle/projectile/FlameBullet.h"
#include "game/battle/projectile/HatBullet.h"
#include "game/battle/projectile/PumpkinBullet.h"
#include "game/battle/projectile/RicochetBullet.h"
#include "game/core/pool/GamePoolItem.h"

namespace Content {

using namespace Engine;

namespace {

constexpr Color kArrowHit{1.f, 0.92f, 0.7f, 1.f};
constexpr Color kShotCore{1.f, 0.95f, 0.75f, 1.f};
// The glow colours of the shot, laser and bolt also tint their hit bursts, so changing one alters
// both.
constexpr Color kShotGlow{1.f, 0.6f, 0.2f, 0.55f};
constexpr Color kLaserCore{1.f, 0.9f, 0.95f, 1.f};
constexpr Color kLaserGlow{1.f, 0.2f, 0.35f, 0.6f};
constexpr Color kBoltCore{0.95f, 0.75f, 1.f, 1.f};
constexpr Color kBoltGlow{0.6f, 0.2f, 0.85f, 0.55f};
constexpr Color kSparkHit{0.55f, 0.95f, 1.f, 1.f};
constexpr Color kSteelHit{0.85f, 0.9f, 1.f, 1.f};
constexpr int kTextDamagePreWarm = 48;
// The shortest flame; BuildFlame stretches it for units with a longer attack range.
constexpr float kFlameLength = 3.2f;
// Shared by the pumpkin's collider and the blast picture, so the drawn ring matches the radius the
// pumpkin carries.
constexpr float kBlastRadius = 1.4f;
constexpr float kTrailFade = 0.3f;
constexpr float kFlameHalfWidth = 0.8f;

// The numbers that differ between projectiles: radius sizes the collider, while speed and offset
// travel on to the bullet in its settings.
struct Flight {
    float speed;
    float radius;
    float offset;
};

// The common frame of a projectile: pool item, kinematic trigger on the projectile layer, its body
// and its hit effect (hidden until it hits). The builder adds the Bullet itself.
Game::Bullet::Settings Frame(GameObject& root, Flight flight, Color hitColor, void (*draw)(Transform*)) {
    // The layer is what ApplyLayerCollisions filters on; it is set on the root, which also carries
    // the collider.
    root.SetLayer(LayerMask::NameToLayer(BattleTemplates::s_layer));
    root.AddComponent<Game::GamePoolItem>();
    root.AddComponent<Rigidbody2D>();
    auto* collider = root.AddComponent<CircleCollider2D>();
    collider->SetRadius(flight.radius);
    collider->SetIsTrigger(true);
    auto* body = GameObject::Create("Body", root.transform());
    draw(body->transform());
    auto* hit = GameObject::Create("Hit", root.transform());
    BattleArt::Burst(hit->transform(), "Burst", hitColor, 10, 3.f, 0.16f);
    // The burst plays when its object is activated, so the hit object has to start inactive and be
    // switched on at the impact.
    hit->SetActive(false);
    Game::Bullet::Settings settings;
    settings.offset = flight.offset;
    settings.moveSpeed = flight.speed;
    settings.objRenderer = body;
    settings.objHit = hit;
    return settings;
}

// Frame is evaluated as an argument, so the body, collider and hit effect already exist when the
// bullet component is created. Extra arguments follow the settings into the bullet's constructor.
template <class TBullet, class... Args>
void Projectile(GameObject& root, Flight flight, Color hitColor, void (*draw)(Transform*), Args... args) {
    root.AddComponent<TBullet>(Frame(root, flight, hitColor, draw), args...);
}

// Frame takes a plain function with a Transform as its one parameter; these wrappers bind the
// colours that Shot needs besides.
void DrawShot(Transform* t) { BattleArt::Shot(t, kShotCore, kShotGlow); }
void DrawLaser(Transform* t) { BattleArt::Shot(t, kLaserCore, kLaserGlow); }
void DrawBolt(Transform* t) { BattleArt::Shot(t, kBoltCore, kBoltGlow); }

// The label sits on a child object, and TextDamage on the root receives it. Its sorting order of
// 60 puts numbers above the effects at 30.
void BuildTextDamage(GameObject& root) {
    root.AddComponent<Game::GamePoolItem>();
    auto* go = GameObject::Create("Text", root.transform());
    auto* label = go->AddComponent<TextLabel>();
    label->SetSortingOrder(BattleArt::s_orderNumbers);
    label->SetBold(true);
    label->SetOutline({0.1f, 0.05f, 0.05f, 1.f}, 0.05f);
    root.AddComponent<Game::TextDamage>(label);
}

}  // namespace

void BattleTemplates::Register() {
    Templates::Register(s_arrow, [](GameObject& root) {
        // Read as Flight: speed 11, collider radius 0.12, offset 0.35. The other projectiles below
        // give their values in the same order.
        Projectile<Game::Bullet>(root, {11.f, 0.12f, 0.35f}, kArrowHit, &BattleArt::Arrow);
    });
    Templates::Register(s_shot, [](GameObject& root) {
        Projectile<Game::Bullet>(root, {13.f, 0.14f, 0.45f}, kShotGlow, &DrawShot);
    });
    Templates::Register(s_laser, [](GameObject& root) {
        Projectile<Game::Bullet>(root, {16.f, 0.14f, 0.5f}, kLaserGlow, &DrawLaser);
    });
    Templates::Register(s_shuriken, [](GameObject& root) {
        Projectile<Game::Bullet>(root, {10.f, 0.18f, 0.35f}, kSteelHit, &BattleArt::Shuriken);
    });
    Templates::Register(s_ricochet, [](GameObject& root) {
        // Calls Frame directly instead of Projectile, because the trail must be put into the
        // settings before the bullet is created from them.
        Game::Bullet::Settings settings = Frame(root, {12.f, 0.16f, 0.4f}, kSparkHit, &BattleArt::Spark);
        Engine::ParticleSystem* embers = BattleArt::Embers(root.transform());
        settings.trail = embers->gameObject()->AddComponent<Game::BulletTrail>(embers, kTrailFade, true);
        // The trail starts switched off; the bullet holds it through its settings.
        settings.trail->SetEnabled(false);
        root.AddComponent<Game::RicochetBullet>(settings, 2, 2.5f);
    });
    Templates::Register(s_bolt, [](GameObject& root) {
        Projectile<Game::Bullet>(root, {8.f, 0.14f, 0.1f}, kBoltGlow, &DrawBolt);
    });
    Templates::Register(s_hat, [](GameObject& root) {
        Projectile<Game::HatBullet>(root, {7.f, 0.35f, 0.5f}, kBoltGlow, &BattleArt::Hat);
    });
    Templates::Register(s_pumpkin, [](GameObject& root) {
        root.SetLayer(LayerMask::NameToLayer(BattleTemplates::s_layer));
        root.AddComponent<Game::GamePoolItem>();
        // Solid and without a body: it only gives the blast its radius, it meets nobody in flight.
        root.AddComponent<CircleCollider2D>()->SetRadius(kBlastRadius);
        // Frame is not used here: the pumpkin has no hit child, and its burst is a separate
        // template that PumpkinBullet gets by name.
        BattleArt::Pumpkin(GameObject::Create("Body", root.transform())->transform());
        root.AddComponent<Game::PumpkinBullet>(s_pumpkinBlast);
    });
    Templates::Register(s_pumpkinBlast, [](GameObject& root) {
        root.AddComponent<Game::GamePoolItem>();
        BattleArt::Blast(root.transform(), kBlastRadius);
    });
    Templates::Register(s_textDamage, BuildTextDamage);
}

void BattleTemplates::AddPoolConfigs(std::vector<Game::GamePoolConfig>& configs) {
    // These names must match the ones in Register. The damage text is added apart because it alone
    // passes a pre-warm count.
    for (const char* item : {s_arrow, s_shot, s_laser, s_shuriken, s_ricochet, s_bolt, s_hat, s_pumpkin, s_pumpkinBlast})
        configs.emplace_back(item, false);
    // A number lives over a second: a busy battle shows a few dozen at once.
    configs.emplace_back(s_textDamage, false, kTextDamagePreWarm);
}

// Attaches a hidden flame to `parent`. Its length is the larger of the two values: a range of 2
// still gives 3.2, a range of 4.5 gives 4.5. The same length sizes both the picture and the hit
// zone, so the two must change together.
void BattleTemplates::BuildFlame(Transform* parent, Game::Character* owner, float attackRange) {
    // The flame reaches as far as the unit attacks from: a shorter one burnt the air in front of a
    // target standing at the edge of the range, and a flame enemy stopping there never ended its battle.
    const float length = std::max(kFlameLength, attackRange);
    auto* flame = GameObject::Create("Flame", parent);
    flame->SetLayer(LayerMask::NameToLayer(s_layer));
    ShapeRenderer* cone = BattleArt::FlameCone(flame->transform(), length, kFlameHalfWidth);
    auto* zone = GameObject::Create("Zone", flame->transform());
    // The collider sits on this child, so the child needs the projectile layer as well as the
    // flame object.
    zone->SetLayer(flame->layer());
    // A box is centred on its object, so moving it up by half the length makes it span from the
    // unit to the flame's tip: 1.6 for a length of 3.2.
    zone->transform()->SetLocalPosition({0.f, length * 0.5f, 0.f});
    auto* collider = zone->AddComponent<BoxCollider2D>();
    // The width is 0.8 * 1.6 = 1.28, a little less than the cone's full width of 1.6.
    collider->SetSize({kFlameHalfWidth * 1.6f, length});
    collider->SetIsTrigger(true);
    // The component lives on the zone with the collider but also receives the flame object, which
    // is the one switched off below, and the cone.
    zone->AddComponent<Game::FlameBullet>(owner, flame, cone);
    flame->SetActive(false);
}

void BattleTemplates::ApplyLayerCollisions() {
    const int player = LayerMask::NameToLayer("Player");
    const int enemy = LayerMask::NameToLayer("Enemy");
    const int projectile = LayerMask::NameToLayer(s_layer);
    // A negative index stands for a layer that was not found. Returning before the first call
    // means the rules are applied together or not at all.
    if (player < 0 || enemy < 0 || projectile < 0) return;
    // Units ignore each other on both sides, and projectiles ignore projectiles. The pairs of
    // projectile with player and with enemy are left alone, since hits depend on them.
    Physics2D::IgnoreLayerCollision(player, player);
    Physics2D::IgnoreLayerCollision(enemy, enemy);
    Physics2D::IgnoreLayerCollision(player, enemy);
    Physics2D::IgnoreLayerCollision(projectile, projectile);
}

}  // namespace Content

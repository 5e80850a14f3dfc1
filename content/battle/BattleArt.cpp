/*
 * Draws projectiles and battle effects from plain shapes and particle systems. The builders hang
 * child objects under the parent they are given, mostly through Shape, while Blast gets its fire
 * and smoke from Burst. Layering comes from two base sorting orders, one for projectiles and one
 * for effects, with small offsets between the parts of a figure. Arrow, Shot and Spark lie along
 * the x axis with their tails towards negative x, whereas FlameCone opens along positive y, so a
 * caller has to rotate the parent to match.
 */
#include "content/battle/BattleArt.h"

#include <cmath>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/world/ShapeRenderer.h"

namespace Content {

using namespace Engine;

namespace {
constexpr Color kWood{0.62f, 0.42f, 0.22f, 1.f};
constexpr Color kSteel{0.85f, 0.88f, 0.92f, 1.f};
constexpr Color kFletch{0.86f, 0.2f, 0.22f, 1.f};
constexpr Color kShurikenBlade{0.78f, 0.82f, 0.9f, 1.f};
constexpr Color kShurikenCore{0.25f, 0.27f, 0.33f, 1.f};
constexpr Color kSpark{1.f, 0.97f, 0.7f, 1.f};
constexpr Color kSparkHalo{0.35f, 0.9f, 1.f, 0.45f};
constexpr Color kHatFelt{0.2f, 0.12f, 0.3f, 1.f};
constexpr Color kHatBand{0.95f, 0.75f, 0.2f, 1.f};
constexpr Color kPumpkin{0.98f, 0.52f, 0.1f, 1.f};
constexpr Color kStem{0.3f, 0.55f, 0.2f, 1.f};
constexpr Color kFlameCore{1.f, 0.85f, 0.3f, 0.85f};

// Spins its object about z, for a shuriken in flight.
class Spin final : public Component {
public:
    explicit Spin(float degreesPerSecond) : _speed(degreesPerSecond) {}

protected:
    void Update() override {
        // Only the look turns: the blades' spin touches nothing the battle reads.
        if (!Application::isPresenting()) return;
        Transform* t = transform();
        // Only z changes, so a tilt about x or y is kept. Scaling by the frame time makes the
        // speed independent of frame rate: 900 degrees per second is 15 degrees in a frame of 1/60
        // s.
        Vector3 angles = t->localEulerAngles();
        angles.z += _speed * Time::deltaTime();
        t->SetLocalEulerAngles(angles);
    }

private:
    float _speed;
};
}  // namespace

// Common start of the shape-based parts: a child object at a local position with a renderer on the
// given order. Geometry and colour are left to the caller.
ShapeRenderer* BattleArt::Shape(Transform* parent, const char* name, int order, Vector3 position) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    auto* shape = go->AddComponent<ShapeRenderer>();
    shape->SetSortingOrder(order);
    return shape;
}

// The arrow spans x from -0.42 at the fletching to 0.38 at the tip. The shaft runs to 0.2 while
// the head begins at 0.18, and this overlap, drawn with the head one order higher, hides the
// joint.
void BattleArt::Arrow(Transform* parent) {
    ShapeRenderer* shaft = Shape(parent, "Shaft", s_orderProjectiles);
    shaft->SetCapsule({-0.34f, 0.f}, {0.2f, 0.f}, 0.035f);
    shaft->SetColor(kWood);
    ShapeRenderer* head = Shape(parent, "Head", s_orderProjectiles + 1);
    head->SetPolygon({{0.18f, 0.09f}, {0.38f, 0.f}, {0.18f, -0.09f}});
    head->SetColor(kSteel);
    head->SetOutline({0.2f, 0.2f, 0.25f, 1.f}, 0.015f);
    ShapeRenderer* top = Shape(parent, "FletchTop", s_orderProjectiles + 1);
    top->SetPolygon({{-0.38f, 0.f}, {-0.24f, 0.f}, {-0.3f, 0.1f}, {-0.42f, 0.1f}});
    top->SetColor(kFletch);
    // The upper vane mirrored across the x axis; a change to one needs the same change to the
    // other.
    ShapeRenderer* bottom = Shape(parent, "FletchBottom", s_orderProjectiles + 1);
    bottom->SetPolygon({{-0.42f, -0.1f}, {-0.3f, -0.1f}, {-0.24f, 0.f}, {-0.38f, 0.f}});
    bottom->SetColor(kFletch);
}

void BattleArt::Shot(Transform* parent, Color core, Color glow) {
    ShapeRenderer* streak = Shape(parent, "Streak", s_orderProjectiles);
    streak->SetCapsule({-0.36f, 0.f}, {0.f, 0.f}, 0.07f);
    // The streak keeps the glow's hue at 60% of its alpha, so a glow alpha of 0.5 gives 0.3 and
    // the tail looks fainter than the halo.
    streak->SetColor({glow.r, glow.g, glow.b, glow.a * 0.6f});
    ShapeRenderer* halo = Shape(parent, "Halo", s_orderProjectiles);
    halo->SetCircle(0.16f);
    halo->SetColor(glow);
    ShapeRenderer* body = Shape(parent, "Core", s_orderProjectiles + 1);
    body->SetCircle(0.09f);
    body->SetColor(core);
}

void BattleArt::Shuriken(Transform* parent) {
    // The blades hang from a child object, so the spin leaves the parent's own rotation free for
    // whatever steers the projectile.
    auto* spinner = GameObject::Create("Spinner", parent);
    spinner->AddComponent<Spin>(900.f);
    // Four convex blades around a dark hub.
    for (int i = 0; i < 4; ++i) {
        ShapeRenderer* blade = Shape(spinner->transform(), "Blade", s_orderProjectiles);
        // A quarter turn in radians for each blade: blade 0 has its tip at (0.26, 0), blade 1 at
        // about (0, 0.26).
        const float a = float(i) * 1.5707963f;
        const Vector2 tip{std::cos(a) * 0.26f, std::sin(a) * 0.26f};
        // The base corners sit at unequal angles, 0.9 ahead of the tip and 0.6 behind, which gives
        // the blade its swept look. Together they span 1.5 radians, just under the quarter turn of
        // 1.571, so neighbouring blades do not overlap. A span beyond half a turn would also make
        // the polygon concave.
        const Vector2 left{std::cos(a + 0.9f) * 0.08f, std::sin(a + 0.9f) * 0.08f};
        const Vector2 right{std::cos(a - 0.6f) * 0.08f, std::sin(a - 0.6f) * 0.08f};
        blade->SetPolygon({right, tip, left, {0.f, 0.f}});
        blade->SetColor(kShurikenBlade);
        blade->SetOutline({0.3f, 0.32f, 0.4f, 1.f}, 0.012f);
    }
    // Covers the centre point where the four blades meet.
    ShapeRenderer* hub = Shape(spinner->transform(), "Hub", s_orderProjectiles + 1);
    hub->SetCircle(0.055f);
    hub->SetColor(kShurikenCore);
}

void BattleArt::Spark(Transform* parent) {
    ShapeRenderer* halo = Shape(parent, "Halo", s_orderProjectiles);
    halo->SetCircle(0.22f);
    halo->SetColor(kSparkHalo);
    ShapeRenderer* ray = Shape(parent, "Ray", s_orderProjectiles + 1);
    // The ray reaches 0.26 behind the centre but 0.12 ahead, so the spark seems to trail in its
    // direction of flight.
    ray->SetCapsule({-0.26f, 0.f}, {0.12f, 0.f}, 0.05f);
    ray->SetColor({0.6f, 0.95f, 1.f, 0.9f});
    ShapeRenderer* core = Shape(parent, "Core", s_orderProjectiles + 2);
    core->SetCircle(0.08f);
    core->SetColor(kSpark);
}

ParticleSystem* BattleArt::Embers(Transform* parent) {
    auto* go = GameObject::Create("Trail", parent);
    auto* embers = go->AddComponent<ParticleSystem>();
    embers->SetSortingOrder(s_orderProjectiles - 1);
    // In world space the particles stay where they were emitted while the projectile moves on,
    // which is what forms the trail; in local space they would travel along with it.
    embers->SetSimulationSpace(ParticleSystem::SimulationSpace::World);
    // At 60 particles a second living at most 0.3 s, about 18 are alive at once, so the cap of 24
    // does not thin the trail. Raising the rate or the lifetime calls for a higher cap.
    embers->SetMaxParticles(24);
    embers->SetStartSpeed({0.f, 0.3f});
    embers->SetStartSize({0.05f, 0.11f});
    embers->SetStartLifetime({0.15f, 0.3f});
    embers->SetStartColor({0.55f, 0.95f, 1.f, 0.9f});
    embers->SetColorOverLifetime(Color::white(), Color(1.f, 1.f, 1.f, 0.f));
    embers->emission().SetRateOverTime(60.f);
    return embers;
}

void BattleArt::Hat(Transform* parent) {
    ShapeRenderer* brim = Shape(parent, "Brim", s_orderProjectiles);
    brim->SetRoundedRect({0.7f, 0.1f}, 0.05f);
    brim->SetColor(kHatFelt);
    // The crown is centred at 0.18 and 0.3 tall, so its lower edge at 0.03 sinks into the brim,
    // whose top is at 0.05, and no gap shows.
    ShapeRenderer* crown = Shape(parent, "Crown", s_orderProjectiles, {0.f, 0.18f, 0.f});
    crown->SetRoundedRect({0.4f, 0.3f}, 0.06f);
    crown->SetColor(kHatFelt);
    ShapeRenderer* band = Shape(parent, "Band", s_orderProjectiles + 1, {0.f, 0.08f, 0.f});
    band->SetRoundedRect({0.42f, 0.07f}, 0.02f);
    band->SetColor(kHatBand);
}

// Particle speeds grow with the radius so the blast fills a larger area in the same time. For a
// radius of 1, fire flies at 2 to 4 units per second for 0.2 to 0.4 s, covering 0.4 to 1.6 units;
// smoke covers half of that. The ring's outer edge marks the radius itself.
void BattleArt::Blast(Transform* parent, float radius) {
    Burst(parent, "Fire", {1.f, 0.55f, 0.12f, 1.f}, 36, radius * 4.f, 0.35f);
    Burst(parent, "Smoke", {0.35f, 0.3f, 0.28f, 0.8f}, 16, radius * 2.f, 0.6f);
    ShapeRenderer* ring = Shape(parent, "Ring", s_orderEffects);
    ring->SetRing(radius * 0.85f, radius, 0.f, 360.f);
    ring->SetColor({1.f, 0.8f, 0.35f, 0.6f});
}

void BattleArt::Pumpkin(Transform* parent) {
    ShapeRenderer* body = Shape(parent, "Body", s_orderProjectiles);
    body->SetCircle(0.3f);
    body->SetColor(kPumpkin);
    body->SetOutline({0.6f, 0.28f, 0.05f, 1.f}, 0.03f);
    ShapeRenderer* rib = Shape(parent, "Rib", s_orderProjectiles + 1);
    rib->SetCapsule({0.f, -0.24f}, {0.f, 0.24f}, 0.03f);
    rib->SetColor({0.85f, 0.4f, 0.06f, 1.f});
    ShapeRenderer* stem = Shape(parent, "Stem", s_orderProjectiles + 1);
    // The stem starts at 0.26, inside the body's radius of 0.3, so it looks attached.
    stem->SetCapsule({0.f, 0.26f}, {0.05f, 0.38f}, 0.04f);
    stem->SetColor(kStem);
}

// The narrow end sits at the parent's origin. With length 2 and half-width 0.5, the outer corners
// are at (±0.5, 1.6) and the tip at (0, 2), while the brighter core ends at 1.5. Only the outer
// shape is returned; the core and the tongues are reached through the parent.
ShapeRenderer* BattleArt::FlameCone(Transform* parent, float length, float halfWidth) {
    ShapeRenderer* outer = Shape(parent, "Cone", s_orderEffects);
    outer->SetPolygon({{-0.08f, 0.f}, {0.08f, 0.f}, {halfWidth, length * 0.8f}, {0.f, length},
                       {-halfWidth, length * 0.8f}});
    outer->SetColor({1.f, 0.42f, 0.12f, 0.75f});
    ShapeRenderer* core = Shape(parent, "Core", s_orderEffects + 1);
    core->SetPolygon({{-0.05f, 0.f}, {0.05f, 0.f}, {halfWidth * 0.45f, length * 0.6f}, {0.f, length * 0.75f},
                      {-halfWidth * 0.45f, length * 0.6f}});
    core->SetColor(kFlameCore);
    auto* go = GameObject::Create("Tongues", parent);
    auto* tongues = go->AddComponent<ParticleSystem>();
    tongues->SetSortingOrder(s_orderEffects + 2);
    tongues->SetShape(ParticleShape::Cone(18.f, 0.05f));
    tongues->SetMaxParticles(40);
    // Together with the lifetimes below, the tongues travel between 0.3 and 0.9 of the length (1.2
    // × 0.25 and 2 × 0.45), so they fade out before the cone's tip.
    tongues->SetStartSpeed({length * 1.2f, length * 2.f});
    tongues->SetStartSize({0.14f, 0.3f});
    tongues->SetStartLifetime({0.25f, 0.45f});
    tongues->SetStartColor({1.f, 0.7f, 0.25f, 0.9f});
    tongues->SetColorOverLifetime(Color::white(), Color(1.f, 0.25f, 0.05f, 0.f));
    tongues->SetSizeOverLifetime(0.6f, 1.4f);
    tongues->emission().SetRateOverTime(70.f);
    return outer;
}

// A single puff: looping is off, the steady rate is zero, and one burst at time 0 releases all the
// particles. They live up to 0.4 s, longer than the system's duration of 0.1 s, so the puff is
// still visible after emission ends.
ParticleSystem* BattleArt::Burst(Transform* parent, const char* name, Color color, int count, float speed,
                                 float size) {
    auto* go = GameObject::Create(name, parent);
    auto* burst = go->AddComponent<ParticleSystem>();
    burst->SetSortingOrder(s_orderEffects);
    burst->SetLoop(false);
    burst->SetDuration(0.1f);
    // The cap has to be at least the burst count or part of the burst would be lost; 36 particles
    // get room for 40.
    burst->SetMaxParticles(count + 4);
    burst->SetShape(ParticleShape::Circle(0.08f));
    burst->SetStartSpeed({speed * 0.5f, speed});
    burst->SetStartSize({size * 0.6f, size});
    burst->SetStartLifetime({0.2f, 0.4f});
    burst->SetStartColor(color);
    burst->SetColorOverLifetime(Color::white(), Color(1.f, 1.f, 1.f, 0.f));
    burst->SetSizeOverLifetime(1.f, 0.3f);
    burst->emission().SetRateOverTime(0.f);
    burst->emission().AddBurst({0.f, count});
    return burst;
}

}  // namespace Content

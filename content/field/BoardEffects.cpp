/*
 * Builds the board's effects from particles and shapes: the merge burst, the merge hint and the
 * landing pointer. The first two are registered as templates and reached by name, so Register has
 * to run before anything asks for them; the pointer is created directly for its caller. The burst
 * ends itself through EffectLifetime, while the hint and the pointer stay until something else
 * hides them.
 */
#include "content/field/BoardEffects.h"

#include "content/effects/EffectLifetime.h"
#include "content/field/BoardLayout.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/world/ShapeRenderer.h"
#include "game/core/pool/GamePoolItem.h"

namespace Content {
namespace {

using namespace Engine;

// Has to exceed the longest particle life, since the whole effect is switched off at this moment.
// Sparks are born at time 0 and live up to 0.75 s, which leaves a quarter of a second to spare.
constexpr float kMergeSeconds = 1.f;
constexpr Color kGold{1.f, 0.84f, 0.32f, 1.f};
constexpr Color kHintGreen{0.45f, 1.f, 0.55f, 1.f};

ParticleSystem* Particles(Transform* parent, const char* name, int order) {
    auto* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->SetSortingOrder(order);
    return ps;
}

// A golden burst with a soft flash: the new unit pops out of it.
void BuildMerge(GameObject& root) {
    root.transform()->SetLocalPosition(BoardEffects::s_mergeOffset);
    root.AddComponent<Game::GamePoolItem>();
    root.AddComponent<EffectLifetime>(kMergeSeconds);

    auto* flash = Particles(root.transform(), "Flash", BoardLayout::s_orderEffects);
    flash->SetLoop(false);
    flash->SetDuration(0.1f);
    flash->SetMaxParticles(6);
    flash->SetStartSpeed(0.f);
    flash->SetStartSize({1.3f, 1.8f});
    flash->SetStartLifetime({0.25f, 0.4f});
    flash->SetStartColor({1.f, 0.95f, 0.7f, 0.45f});
    flash->SetColorOverLifetime(Color::white(), Color(1.f, 1.f, 1.f, 0.f));
    flash->SetSizeOverLifetime(0.5f, 1.3f);
    flash->emission().SetRateOverTime(0.f);
    flash->emission().AddBurst({0.f, 3});

    auto* sparks = Particles(root.transform(), "Sparks", BoardLayout::s_orderEffects + 1);
    sparks->SetLoop(false);
    sparks->SetDuration(0.1f);
    // Leaves room for the whole burst of 40; a cap below that would thin it out.
    sparks->SetMaxParticles(48);
    sparks->SetShape(ParticleShape::Circle(0.25f));
    sparks->SetStartSpeed({2.5f, 5.5f});
    sparks->SetStartSize({0.1f, 0.24f});
    sparks->SetStartLifetime({0.35f, 0.75f});
    sparks->SetStartColor(kGold);
    sparks->SetGravityModifier(0.35f);
    sparks->SetColorOverLifetime(Color::white(), Color(1.f, 0.55f, 0.25f, 0.f));
    sparks->SetSizeOverLifetime(1.f, 0.2f);
    sparks->emission().SetRateOverTime(0.f);
    sparks->emission().AddBurst({0.f, 40});
}

// A glowing ring on the slot with motes rising from it, for as long as the hint shows.
void BuildMergeHint(GameObject& root) {
    // No EffectLifetime here: the hint has no fixed length, so whoever shows it also has to put it
    // away.
    root.AddComponent<Game::GamePoolItem>();
    auto* ring = GameObject::Create("Ring", root.transform());
    ring->transform()->SetLocalPosition({0.f, -0.35f, 0.f});
    // Squashes the ring into an ellipse that seems to lie on the ground: the outer radius stays
    // 0.72 across but becomes 0.72 * 0.45 = 0.324 upwards. Its marker order puts it above the grid
    // and below the units, while the motes sort in front of them.
    ring->transform()->SetLocalScale({1.f, 0.45f, 1.f});
    auto* ringShape = ring->AddComponent<ShapeRenderer>();
    ringShape->SetRing(0.58f, 0.72f);
    ringShape->SetColor(kHintGreen.WithAlpha(0.85f));
    ringShape->SetSortingOrder(BoardLayout::s_orderMarker);

    auto* motes = Particles(root.transform(), "Motes", BoardLayout::s_orderEffects);
    motes->transform()->SetLocalPosition({0.f, -0.4f, 0.f});
    motes->SetShape(ParticleShape::Cone(10.f, 0.5f));
    motes->SetRenderMode(ParticleSystem::RenderMode::SoftSquare);
    motes->SetMaxParticles(24);
    motes->SetStartSpeed({0.5f, 0.9f});
    motes->SetStartSize({0.1f, 0.2f});
    motes->SetStartLifetime({0.8f, 1.2f});
    motes->SetStartColor(kHintGreen);
    motes->SetColorOverLifetime(Color::white(), Color(1.f, 1.f, 1.f, 0.f));
    // At 10 a second and at most 1.2 s of life, about 12 motes are alive at once, well under the
    // cap of 24.
    motes->emission().SetRateOverTime(10.f);
}

}  // namespace

void BoardEffects::Register() {
    Templates::Register(s_merge, BuildMerge);
    Templates::Register(s_mergeHint, BuildMergeHint);
}

GameObject* BoardEffects::CreatePointer(Transform* parent) {
    // The whole tile of the landing slot lights up.
    auto* pointer = GameObject::Create("Pointer", parent);
    auto* tile = pointer->AddComponent<ShapeRenderer>();
    tile->SetRoundedRect({BoardLayout::s_cellSize, BoardLayout::s_cellSize}, 0.22f);
    tile->SetColor({1.f, 1.f, 1.f, 0.22f});
    tile->SetOutline({1.f, 0.93f, 0.55f, 1.f}, 0.08f);
    tile->SetSortingOrder(BoardLayout::s_orderMarker);
    // Starts hidden and without a position of its own; the caller moves it to a slot and activates
    // it.
    pointer->SetActive(false);
    return pointer;
}

}  // namespace Content

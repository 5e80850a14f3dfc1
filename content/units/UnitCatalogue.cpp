/*
 * Turns the unit ladders into templates and keeps the resulting lists for the pool and the
 * registry. Register loads each file through RegisterLadder, which makes one config per entry and
 * registers a closure that calls BuildUnit, and for the melee and ranged ladders another that
 * calls BuildPicture. The lists live in static members that AddPoolConfigs and AddRegistry read,
 * so Register has to run before either. RegisterWanderer does not use them and reads the melee
 * file itself. BuildUnit makes the body, figure and health bar first, then the character
 * component, then the parts that need it.
 */
#include "content/units/UnitCatalogue.h"

#include <memory>
#include <utility>

#include "content/battle/BattleArt.h"
#include "content/battle/BattleTemplates.h"
#include "content/battle/BoosterTemplates.h"
#include "game/field/character/UnitLadder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/battle/attack/CharacterAttack.h"
#include "game/battle/booster/CharacterBooster.h"
#include "game/battle/boss/BossAnimation.h"
#include "game/battle/boss/BossChaseSkill.h"
#include "game/battle/boss/BossPumpkinSkill.h"
#include "game/battle/boss/BossTakeDamge.h"
#include "game/battle/boss/BossRageSkill.h"
#include "game/battle/boss/CharacteSkillHealing.h"
#include "game/battle/boss/CharacterSkillSaw.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "game/battle/character/CharacterAnimation.h"
#include "game/battle/character/CharacterMovement.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/battle/health/CharacterHealthBar.h"
#include "game/battle/state/CharacterStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/world/ShapeRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/core/RectTransform.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterRenderer.h"
#include "game/core/pool/GamePoolItem.h"
#include "game/field/character/CharacterGUI.h"
#include "game/meta/idle/IdleCharacter.h"

namespace Content {
namespace {

using namespace Engine;
using Game::UnitDefinition;
using Game::UnitLadder;

// World units per rig unit: a level-0 figure stands about 1.1 units tall, a top-level one 1.7.
constexpr float kFigureScale = 1.3f;
// The rig stands on its feet; lowering it centres the figure on its slot.
constexpr Vector3 kRootOffset{0.f, -0.55f, 0.f};
// Just over the head of a low-level figure; the tallest ones reach into it.
constexpr Vector3 kHealthBarOffset{0.f, 1.f, 0.f};
constexpr Vector2 kHealthBarSize{0.9f, 0.11f};
constexpr Color kHealthBarBack{0.08f, 0.08f, 0.1f, 0.85f};
constexpr Game::CharacterHealthBar::Sprites kBarPlayer{{0.36f, 0.88f, 0.38f, 1.f}, {1.f, 0.95f, 0.65f, 1.f}};
constexpr Game::CharacterHealthBar::Sprites kBarEnemy{{0.93f, 0.27f, 0.25f, 1.f}, {1.f, 0.8f, 0.45f, 1.f}};
constexpr Color kHealing{0.4f, 1.f, 0.5f, 0.7f};
// The body a projectile has to touch: about the figure's torso.
constexpr float kBodyRadius = 0.42f;
constexpr Color kShadow{0.f, 0.f, 0.f, 0.28f};
// Canvas units per rig unit of the menu pictures.
constexpr float kPicturePixelsPerUnit = 140.f;
// The saw sits ahead of the figure, low, where it meets the first rank of player units.
constexpr Vector3 kSawOffset{0.f, -0.45f, 0.f};
constexpr float kSawRadius = 0.55f;
constexpr Color kSawBlade{0.78f, 0.8f, 0.86f, 1.f};
constexpr Color kSawEdge{0.35f, 0.36f, 0.42f, 1.f};
// A healer gives every enemy 5 % of its max health every 2 s.
constexpr float kHealerShare = 0.05f;
constexpr float kHealerInterval = 2.f;
// Bosses stand about this much taller than other units, and so does the ice that holds them.
constexpr float kBossFreezeScale = 1.7f;
// The charge hurts what the boss's whole bulk runs into.
constexpr float kChargeRadius = 0.9f;
constexpr Color kGored{0.75f, 0.6f, 0.45f, 0.8f};
constexpr Vector3 kHatSpawn{0.f, 0.9f, 0.f};
// The skill starts over whenever this runs out: it must outlast three throws (6 s), the walk (2 s)
// and the charge with its rest, or the charge never comes.
constexpr float kChaseCooldown = 12.f;

// The health bar: a dark back, the trailing bar and the foreground bar, both growing from the left.
Game::CharacterHealthBar* BuildHealthBar(GameObject& healthBar) {
    const float half = kHealthBarSize.x * 0.5f, h = kHealthBarSize.y * 0.5f;
    ShapeRenderer* back = BattleArt::Shape(healthBar.transform(), "Back", BattleArt::s_orderBars);
    back->SetRoundedRect({kHealthBarSize.x + 0.06f, kHealthBarSize.y + 0.06f}, 0.05f);
    back->SetColor(kHealthBarBack);
    // Both bars have their origin at the left end: the polygon runs from x = 0 to 0.9, and the
    // object is moved 0.45 to the left to centre it. Scaling a bar along x therefore shortens it
    // from the right only. The sub bar is one order below the bar, so it shows only where the bar
    // has drawn back.
    const std::vector<Vector2> rect{{0.f, -h}, {kHealthBarSize.x, -h}, {kHealthBarSize.x, h}, {0.f, h}};
    ShapeRenderer* sub = BattleArt::Shape(healthBar.transform(), "BarSub", BattleArt::s_orderBars + 1, {-half, 0.f, 0.f});
    sub->SetPolygon(rect);
    ShapeRenderer* bar = BattleArt::Shape(healthBar.transform(), "Bar", BattleArt::s_orderBars + 2, {-half, 0.f, 0.f});
    bar->SetPolygon(rect);
    return healthBar.AddComponent<Game::CharacterHealthBar>(bar, sub, kBarPlayer, kBarEnemy);
}

// A soft ring of the given colour under the figure, hidden until shown.
GameObject* BuildAura(Transform* parent, const char* name, Color color, int order) {
    ShapeRenderer* ring = BattleArt::Shape(parent, name, order, {0.f, -0.3f, 0.f});
    ring->SetRing(0.36f, 0.5f);
    ring->SetColor(color);
    ring->gameObject()->SetActive(false);
    return ring->gameObject();
}

// Embers licking the enemy a flame burns.
GameObject* BuildFlameHit(Transform* parent) {
    auto* go = GameObject::Create("VfxHitTV", parent);
    auto* fire = go->AddComponent<ParticleSystem>();
    fire->SetSortingOrder(BattleArt::s_orderEffects);
    fire->SetShape(ParticleShape::Circle(0.3f));
    // At 70 embers a second, each living 0.4 s at most, about 28 are alive at once, so the cap of
    // 30 does not cut the stream.
    fire->SetMaxParticles(30);
    fire->SetStartSpeed({0.4f, 1.2f});
    fire->SetStartSize({0.12f, 0.26f});
    fire->SetStartLifetime({0.2f, 0.4f});
    fire->SetStartColor({1.f, 0.55f, 0.15f, 0.9f});
    fire->SetGravityModifier(-0.6f);
    fire->SetColorOverLifetime(Color::white(), Color(1.f, 0.2f, 0.05f, 0.f));
    fire->emission().SetRateOverTime(70.f);
    go->SetActive(false);
    return go;
}

// A spinning blade in front of the saw enemy, cutting what stands in its trigger.
Component* BuildSaw(Transform* parent, Game::Character* owner) {
    auto* saw = GameObject::Create("Saw", parent);
    saw->SetLayer(LayerMask::NameToLayer(BattleTemplates::s_layer));
    saw->transform()->SetLocalPosition(kSawOffset);
    auto* collider = saw->AddComponent<CircleCollider2D>();
    collider->SetRadius(kSawRadius);
    collider->SetIsTrigger(true);
    ShapeRenderer* blade = BattleArt::Shape(saw->transform(), "Blade", BattleArt::s_orderProjectiles);
    blade->SetRing(0.08f, 0.32f);
    blade->SetColor(kSawBlade);
    blade->SetOutline(kSawEdge, 0.04f);
    auto* component = saw->AddComponent<Game::CharacterSkillSaw>(owner);
    // The component starts disabled and is returned so that BuildUnit can store it as the attack's
    // skillSaw, the handle for switching it on.
    component->SetEnabled(false);
    return component;
}

// The charging boss's pieces: its hitbox, the dust it raises and where its hat leaves its hand.
void AddChase(GameObject& unit, Game::Character* boss) {
    unit.AddComponent<Game::BossAnimation>(Game::BossAnimation::Configs{});
    auto* hitbox = GameObject::Create("BossTakeDamge", unit.transform());
    hitbox->SetLayer(LayerMask::NameToLayer(BattleTemplates::s_layer));
    auto* collider = hitbox->AddComponent<CircleCollider2D>();
    collider->SetRadius(kChargeRadius);
    collider->SetIsTrigger(true);
    auto* take = hitbox->AddComponent<Game::BossTakeDamge>(boss);
    // The hitbox starts disabled and goes to BossChaseSkill through its settings, as do the dust
    // and the hand. All three children must exist before the skill is added, because the settings
    // carry bare pointers to them.
    take->SetEnabled(false);
    auto* gored = GameObject::Create("VfxGored", unit.transform());
    gored->transform()->SetLocalPosition({0.f, -0.5f, 0.f});
    auto* dust = gored->AddComponent<ParticleSystem>();
    dust->SetSortingOrder(BattleArt::s_orderEffects);
    dust->SetShape(ParticleShape::Circle(0.5f));
    dust->SetMaxParticles(40);
    dust->SetStartSpeed({0.5f, 1.5f});
    dust->SetStartSize({0.2f, 0.4f});
    dust->SetStartLifetime({0.3f, 0.6f});
    dust->SetStartColor(kGored);
    dust->SetColorOverLifetime(Color::white(), Color(1.f, 1.f, 1.f, 0.f));
    dust->emission().SetRateOverTime(60.f);
    gored->SetActive(false);
    auto* hand = GameObject::Create("BulletSpawnPoint", unit.transform());
    hand->transform()->SetLocalPosition(kHatSpawn);
    Game::BossChaseSkill::Settings settings;
    settings.skillCooldown = kChaseCooldown;
    settings.hatTemplateRef = BattleTemplates::s_hat;
    settings.bulletSpawnPoint = hand->transform();
    settings.vfxGored = gored;
    settings.bossTakeDamge = take;
    unit.AddComponent<Game::BossChaseSkill>(settings);
}

// The skill components a unit's definition names.
void AddSkill(GameObject& unit, const UnitDefinition& definition, GameObject* figure) {
    const std::string& skill = definition.skill;
    // The saw is not built here: BuildUnit makes it when the bullet type is Saw. The name is
    // accepted only so that it does not count as unknown.
    if (skill.empty() || skill == "saw") return;
    if (skill == "chase") {
        // The lookup finds the character because BuildUnit adds it before it calls AddSkill.
        AddChase(unit, unit.GetComponent<Game::Character>());
    } else if (skill == "pumpkin") {
        unit.AddComponent<Game::BossPumpkinSkill>(Game::BossPumpkinSkill::Settings{BattleTemplates::s_pumpkin});
    } else if (skill == "rage") {
        const Game::BossRageSkill::Settings rage;
        unit.AddComponent<Game::BossRageSkill>(rage);
    } else if (skill == "healer") {
        unit.AddComponent<Game::CharacteSkillHealing>(figure, kHealerShare, kHealerInterval);
    } else {
        Log::Error("Unit " + definition.config.id() + ": unknown skill '" + skill + "'; it fights without one");
    }
}

// The unit component a template carries: the battle unit, or a kind of it.
using AddCharacter = Game::Character* (*)(GameObject&, const std::shared_ptr<Game::CharacterConfig>&,
                                          Game::Character::Settings);

// Gives AddComponent the same signature for each character type, so BuildUnit can take the type as
// a plain function pointer. T must derive from Game::Character, as the result is returned as one,
// and must be constructible from a config and settings.
template <class T>
Game::Character* Add(GameObject& unit, const std::shared_ptr<Game::CharacterConfig>& config,
                     Game::Character::Settings settings) {
    return unit.AddComponent<T>(config, std::move(settings));
}

// Builds the object tree of one unit under `unit`. The attack settings are filled along the way,
// by the muzzles, the flame and the saw, and are moved into CharacterAttack near the end, so
// anything new that writes to them belongs before that. Flame and saw take the character as an
// argument, which is why they follow the call to `add`. The config is passed on as a shared
// pointer, not copied.
void BuildUnit(GameObject& unit, const UnitDefinition& definition,
               const std::shared_ptr<Game::CharacterConfig>& config, AddCharacter add = &Add<Game::Character>) {
    unit.AddComponent<Game::GamePoolItem>();
    auto* body = unit.AddComponent<Rigidbody2D>();
    unit.AddComponent<CircleCollider2D>()->SetRadius(kBodyRadius);

    auto* root = GameObject::Create("Root", unit.transform());
    root->transform()->SetLocalPosition(kRootOffset);
    root->transform()->SetLocalScale({kFigureScale, kFigureScale, 1.f});
    // Slightly behind the figure, so it always sorts under it.
    auto* shadow = GameObject::Create("Shadow", root->transform());
    shadow->transform()->SetLocalPosition({0.f, 0.f, 0.01f});
    // Flattens the circle into an ellipse; with the root's scale of 1.3 it reaches about 0.44 to
    // each side and 0.14 up and down.
    shadow->transform()->SetLocalScale({1.f, 0.32f, 1.f});
    auto* shadowShape = shadow->AddComponent<ShapeRenderer>();
    shadowShape->SetCircle(0.34f);
    shadowShape->SetColor(kShadow);
    auto* figure = root->AddComponent<SkeletonAnimation>(definition.rig);
    figure->state().SetAnimation(0, "idle", true);

    Game::CharacterAttack::Settings attack;
    attack.bulletType = definition.bulletType;
    attack.enemyAttackType = definition.enemyAttackType;
    attack.angle = definition.angle;
    // Muzzles turn with the figure, so they stay on the side it faces.
    for (std::size_t i = 0; i < definition.muzzles.size(); ++i) {
        auto* muzzle = GameObject::Create("Muzzle" + std::to_string(i), root->transform());
        // Muzzles are given in the unit's space but hang under the lowered and scaled root, so the
        // offset is taken off and the scale divided out. A muzzle at (0.65, 0.1) becomes (0.5,
        // 0.5) under the root, which puts it back at (0.65, 0.1) in the unit.
        const Vector2 at = definition.muzzles[i] / kFigureScale - kRootOffset.xy() / kFigureScale;
        muzzle->transform()->SetLocalPosition({at.x, at.y, 0.f});
        attack.attackPoints.push_back(muzzle->transform());
    }

    // The bar hangs on the unit and not on the root, so the figure's scale and turning do not
    // reach it.
    auto* healthBar = GameObject::Create("HealthBar", unit.transform());
    healthBar->transform()->SetLocalPosition(kHealthBarOffset);
    Game::CharacterHealthBar* bar = BuildHealthBar(*healthBar);

    Game::Character::Settings settings;
    settings.textDamage = BattleTemplates::s_textDamage;
    settings.vfxHitTV = BuildFlameHit(unit.transform());
    Game::Character* character = add(unit, config, settings);
    if (definition.bulletType == Game::BulletType::Flame) {
        BattleTemplates::BuildFlame(unit.transform(), character, config->attackRange());
        // The flame is fetched by name and dereferenced at once, so BuildFlame must leave a child
        // called "Flame" under the unit.
        attack.flameBullet = unit.transform()->Find("Flame")->gameObject();
    }
    if (definition.bulletType == Game::BulletType::Saw) attack.skillSaw = BuildSaw(unit.transform(), character);
    // The pool name is looked up when a unit is built, not when its template is registered, so the
    // lookup must be able to answer by then. An empty id skips it, and an id that yields null
    // ends, like the empty one, as an empty string.
    const std::string* spawnItem =
        definition.enemySpawnItem.empty() ? nullptr : Game::CharacterManager::GetPoolById(definition.enemySpawnItem);
    unit.AddComponent<Game::CharacterStateManager>(spawnItem ? *spawnItem : std::string());
    unit.AddComponent<Game::CharacterMovement>(body);
    unit.AddComponent<Game::CharacterHealth>(bar, BuildAura(unit.transform(), "VfxHealing", kHealing, -1));
    unit.AddComponent<Game::CharacterAnimation>(figure, Game::CharacterAnimation::Configs{});
    unit.AddComponent<Game::CharacterAttack>(std::move(attack));
    unit.AddComponent<Game::CharacterRenderer>(root->transform(), healthBar->transform());
    unit.AddComponent<Game::CharacterBooster>(BoosterTemplates::s_vfxAttackSpeed,
                                              BoosterTemplates::BuildFreeze(unit.transform(), definition.config.isBoss()
                                                                                                  ? kBossFreezeScale
                                                                                                  : 1.f));
    // Runs last, when the character and the figure's object that some skills are given are already
    // in place.
    AddSkill(unit, definition, root);
}

void BuildPicture(GameObject& holder, const std::string& rig) {
    auto* picture = GameObject::Create<RectTransform>("CharacterGUI", holder.transform());
    auto* rect = RectTransform::From(picture->transform());
    // The pivot is the middle of the lower edge, to suit a rig that stands on its feet. At 140
    // units per rig unit a level-0 figure, 1.1 / 1.3 = 0.85 rig units tall, comes out about 118
    // high in the box of 180.
    rect->SetPivot({0.5f, 0.f});
    rect->SetSizeDelta({180.f, 180.f});
    auto* figure = picture->AddComponent<SkeletonGraphic>(rig);
    figure->SetPixelsPerUnit(kPicturePixelsPerUnit);
    figure->state().SetAnimation(0, "idle", true);
    picture->AddComponent<Game::CharacterGUI>();
}

}  // namespace

// Registers one template per entry and returns the pairs of name and config in ladder order. When
// `pictures` is given and starts empty, index i means the same level in both lists; null skips the
// pictures. Template names come from the rig alone, so two entries with one rig would share a
// name.
Game::CharacterManager::Templates UnitCatalogue::RegisterLadder(const char* file,
                                                                Game::CharacterManager::Pictures* pictures) {
    Game::CharacterManager::Templates templates;
    for (const UnitDefinition& unit : UnitLadder::Load(file)) {
        auto config = std::make_shared<Game::CharacterConfig>(unit.config);
        std::string item = "Unit." + unit.rig;
        // The closure outlives the loaded ladder, so it keeps its own copy of the unit; the config
        // is a shared pointer, and each unit built from this template uses the same one.
        Templates::Register(item, [unit, config](GameObject& root) { BuildUnit(root, unit, config); });
        if (pictures) {
            std::string picture = "UnitGUI." + unit.rig;
            Templates::Register(picture, [rig = unit.rig](GameObject& root) { BuildPicture(root, rig); });
            pictures->push_back(std::move(picture));
        }
        templates.emplace_back(std::move(item), std::move(config));
    }
    return templates;
}

void UnitCatalogue::Register() {
    // RegisterLadder appends to the picture lists, so they are emptied first and a second call
    // does not double them; the template lists are simply assigned.
    s_guiMelee.clear();
    s_guiRanged.clear();
    s_melee = RegisterLadder(Game::UnitLadder::kMeleeFile, &s_guiMelee);
    s_ranged = RegisterLadder(Game::UnitLadder::kRangedFile, &s_guiRanged);
    // This assignment replaces the whole list, so it has to come before the loop that appends the
    // enemy-only units.
    s_boss = RegisterLadder(Game::UnitLadder::kBossFile, nullptr);
    // Enemy-only units are looked up by id like the bosses, but stand on no ladder.
    for (Game::CharacterTemplate& unit : RegisterLadder(Game::UnitLadder::kEnemyFile, nullptr))
        s_boss.push_back(std::move(unit));
}

void UnitCatalogue::RegisterWanderer(const char* name) {
    // The file is read again and a separate config is made, so the wanderer does not share one
    // with the melee template of the same unit. An empty ladder leaves `name` unregistered here.
    const std::vector<UnitDefinition> ladder = UnitLadder::Load(UnitLadder::kMeleeFile);
    if (ladder.empty()) {
        Log::Error("UnitCatalogue: no melee unit to wander the home screen");
        return;
    }
    const UnitDefinition& unit = ladder.front();
    auto config = std::make_shared<Game::CharacterConfig>(unit.config);
    Templates::Register(name, [unit, config](GameObject& root) {
        BuildUnit(root, unit, config, &Add<Game::IdleCharacter>);
    });
}

// Appends to `configs` and clears nothing; the boss list brings the enemy-only units along. Before
// Register the lists are empty and nothing is added.
void UnitCatalogue::AddPoolConfigs(std::vector<Game::GamePoolConfig>& configs) {
    for (const auto* ladder : {&s_melee, &s_ranged, &s_boss})
        for (const Game::CharacterTemplate& unit : *ladder) configs.emplace_back(unit.item(), false);
}

Game::CharacterManager* UnitCatalogue::AddRegistry(GameObject& object) {
    return object.AddComponent<Game::CharacterManager>(s_melee, s_ranged, s_boss, s_guiMelee, s_guiRanged);
}

}  // namespace Content

#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "game/core/pool/GamePoolConfig.h"

namespace Game {
class Character;
}  // namespace Game

namespace Content {

// The battle's pooled templates: every projectile kind, the floating damage number, the flame a
// flame unit carries and the pumpkin's blast. Projectiles fly on the "Projectile" layer as small kinematic triggers.
class BattleTemplates {
public:
    BattleTemplates() = delete;

    static constexpr const char* s_arrow = "Projectile.Arrow";
    static constexpr const char* s_shot = "Projectile.Shot";
    static constexpr const char* s_laser = "Projectile.Laser";
    static constexpr const char* s_shuriken = "Projectile.Shuriken";
    static constexpr const char* s_ricochet = "Projectile.Ricochet";
    static constexpr const char* s_bolt = "Projectile.Bolt";
    static constexpr const char* s_hat = "Projectile.Hat";
    static constexpr const char* s_pumpkin = "Projectile.Pumpkin";
    static constexpr const char* s_pumpkinBlast = "Effect.PumpkinBlast";
    static constexpr const char* s_flame = "Projectile.Flame";
    static constexpr const char* s_textDamage = "TextDamage";
    static constexpr const char* s_layer = "Projectile";

    static void Register();
    // The pooled ones (all but the flame, which is part of its unit).
    static void AddPoolConfigs(std::vector<Game::GamePoolConfig>& configs);
    // The flame of a flame unit, built under `parent` (the unit's object), out until an attack;
    // it reaches `attackRange` (at least its drawn length).
    static void BuildFlame(Engine::Transform* parent, Game::Character* owner, float attackRange);
    // Which layers meet: units only meet projectiles, and projectiles never meet each other.
    static void ApplyLayerCollisions();
};

}  // namespace Content

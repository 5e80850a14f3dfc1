#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/data/SavedEngineTypes.h"
#include "game/battle/attack/BulletType.h"
#include "game/battle/attack/EnemyAttackType.h"
#include "game/field/character/CharacterConfig.h"

namespace Game {

// One unit of a ladder file: the rig that draws it (assets/Rigs/<rig>.json), its stats and how it
// fights beyond them.
struct UnitDefinition {
    std::string rig;
    CharacterConfig config;
    BulletType bulletType = BulletType::None;
    EnemyAttackType enemyAttackType = EnemyAttackType::None;
    // Spread of a shuriken fan, degrees.
    float angle = 15.f;
    // Where its projectiles leave, in the unit's frame (x toward the target side the figure faces).
    std::vector<Engine::Vector2> muzzles;
    // Id of the enemy that is born where this unit dies as an enemy; empty for none.
    std::string enemySpawnItem;
    // The skill beside its attack: "pumpkin", "rage" (bosses), "saw", "healer"; empty for none.
    std::string skill;

    template <class V>
    void Fields(V& v) {
        v("rig", rig);
        v("config", config);
        v("bulletType", bulletType);
        v("enemyAttackType", enemyAttackType);
        v("angle", angle);
        v("muzzles", muzzles);
        v("enemySpawnItem", enemySpawnItem);
        v("skill", skill);
    }
};

}  // namespace Game

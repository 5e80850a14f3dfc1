#pragma once

namespace Game {

enum class EnemyAttackType {
    None = 0,
    Ranged = 1,  // one projectile from each of its first two muzzles
};

}  // namespace Game

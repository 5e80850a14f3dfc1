#pragma once

namespace Game {

// Fills the game pool while the game scene loads with the copies its battle will take: every enemy
// the level brings and every enemy born where one of them dies, as many projectiles as the units that
// shoot (on the saved board, and in the level a wave at a time) can have out at once, and the
// configured head starts such as damage numbers. A battle frame then hands out released copies instead of building
// them.
class BattlePreWarm {
public:
    BattlePreWarm() = delete;

    // For the level of zero-based battle index `index`. Answers how many units the level brings, the
    // young born in the battle included.
    static int ForLevel(int index);
};

}  // namespace Game

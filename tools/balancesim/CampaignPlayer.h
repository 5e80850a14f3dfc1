#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/core/data/DataField.h"
#include "tools/balancesim/SimWorld.h"

namespace Tools {

// One battle of a campaign.
struct CampaignBattle {
    // 1-based level fought, and the level to play next.
    int level = 0;
    int levelAfter = 0;
    BattleOutcome outcome;
    // Coins held after the reward was paid.
    float coins = 0.f;
};

struct CampaignResult {
    std::vector<CampaignBattle> battles;
    // The board the player took into the first battle of each level (element 0 = level 1); the
    // "typical" board of a level sweep.
    std::vector<Game::DataField::Slots> boards;

    // Battles played until the player first stood at `level` (1 = before any); 0 when never reached.
    int BattlesToReach(int level) const;
    // The longest run of losses on one level.
    int LongestLoseStreak() const;
};

// A simulated player on the live home screen, acting through the game's own controls: buys every
// unit the coins afford with the purchase button, merges greedily with the board's own merge (the
// lowest equal pair first, so nothing is left unmerged), arranges its units, presses the battle button
// and claims the result's plain reward. Players differ in how they arrange their units: each seed is
// one player, whose arrangement before every battle is its own (the seeded generator).
class CampaignPlayer {
public:
    // Buys and merges until neither is possible; returns the units bought.
    static int BuyAndMerge();
    // Merges equal pairs until none is left; returns the merges made.
    static int MergeGreedy();
    // Drags each unit, in slot order, onto a random slot (the board's own drop: a move, or a swap with
    // a different unit); equal units are never dropped on each other. Returns the drops made.
    static int Arrange();
    // The seed of player `player` (from 0) of a set of players drawn from `seed`; player 0 has `seed`.
    static std::uint64_t PlayerSeed(std::uint64_t seed, int player);

    // `battles` battles from a new player's save in `world` (a world nobody has played in yet);
    // stops early once the player stands at `stopAtLevel` (0: never), with that level's board taken
    // but its battle not fought. `progress` hears battles done.
    static CampaignResult Play(SimWorld& world, int battles, std::uint64_t seed, int stopAtLevel = 0,
                               const std::function<void(int, int)>& progress = {});
};

}  // namespace Tools

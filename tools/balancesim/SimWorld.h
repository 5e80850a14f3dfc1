#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/core/data/DataField.h"

namespace Engine {
class Window;
}

namespace Tools {

// What one battle came to.
struct BattleOutcome {
    bool win = false;
    // The battle ran ten minutes of game time without a result (counted as a loss).
    bool timeout = false;
    // Game seconds from the battle button to the result.
    float seconds = 0.f;
    // Coins earned by damage during the battle, and what the plain claim of the result paid.
    float coinsEarned = 0.f;
    float reward = 0.f;
    // Player units alive at the result.
    int survivors = 0;
    // The wave being fought at the result, from 1.
    int wave = 0;
    int waveCount = 0;
};

// The game itself, headless: one window-less world with the game's content registered, fighting in
// the real game scene at fixed steps. Nothing is drawn (headless frames skip the rasteriser) and,
// unless asked, nothing is prepared for a viewer, so a battle runs as fast as its logic. Saved blocks
// live in a private folder (in memory where there is one) that is removed with it.
class SimWorld {
public:
    struct Tables {
        // Empty: the shipped table.
        std::string level;
        std::string wave;
    };

    // `waveTable` fights the waves of the wave table (scene "GameWaveConfig") instead of the level table.
    // `presenting` keeps the work only a viewer needs (pictures, particles, damage numbers); battles
    // end the same without it, only slower.
    SimWorld(Tables tables, bool waveTable, float step, bool presenting = false);
    ~SimWorld();
    SimWorld(const SimWorld&) = delete;
    SimWorld& operator=(const SimWorld&) = delete;

    // Loads the game scene on the saved board and level (the board's own start), reseeding the game's
    // generator with `seed` first so each battle replays from its seed alone.
    void LoadHome(std::uint64_t seed);
    // Loads the home screen at the level of `levelIndex` with `board` saved as the player's board;
    // the guided start is marked done, so the first two levels fight that board too.
    void LoadHome(int levelIndex, const Game::DataField::Slots& board, std::uint64_t seed);
    // Presses the battle button, fights to the result and claims the result popup's plain reward.
    BattleOutcome Fight();

    // The game state (an automation dump) of the first battle that stalls goes to `path`.
    void SetStallDump(std::string path) { _stallDump = std::move(path); }

    static int levelCount(bool waveTable);
    float step() const { return _step; }

private:
    void ApplyTables();

    Tables _tables;
    bool _waveTable;
    float _step;
    std::filesystem::path _dir;
    std::unique_ptr<Engine::Window> _window;
    std::string _stallDump;
};

}  // namespace Tools

#pragma once

#include <vector>

#include "game/level/wave/Wave.h"

namespace Game {

// One level of the wave table: its waves in the order written.
class WaveConfig {
public:
    // The level number as written in the table.
    int level = 0;
    std::vector<Wave> waves;
    // Some wave names a boss: an id with the letter b in it, the way boss ids are written.
    bool hasBoss = false;
    // Table line where the level first appears; 0 for a level made by code.
    int firstLine = 0;

    // Marks the boss when `id` is written as a boss id.
    void Note(const std::string& id);
    // hasBoss again, from the entries the waves still have.
    void RecountBoss();
};

}  // namespace Game

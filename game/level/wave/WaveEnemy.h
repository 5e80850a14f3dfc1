#pragma once

#include <string>

namespace Game {

// One column of a wave-table wave: which unit comes and how many of it.
struct WaveEnemy {
    std::string id;
    int count = 0;
};

}  // namespace Game

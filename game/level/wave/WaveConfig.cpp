/*
 * Sets a level's boss flag from its unit ids; Note only raises the flag, so RecountBoss clears it
 * first.
 */
#include "game/level/wave/WaveConfig.h"

#include "game/level/table/CsvText.h"

namespace Game {

void WaveConfig::Note(const std::string& id) {
    if (CsvText::Lower(id).find('b') != std::string::npos) hasBoss = true;
}

void WaveConfig::RecountBoss() {
    hasBoss = false;
    for (const Wave& wave : waves)
        for (const auto& enemy : wave.enemies)
            if (enemy) Note(enemy->id);
}

}  // namespace Game

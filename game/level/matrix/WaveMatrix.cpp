/*
 * Stores the grid as two flat arrays that share one index, so an id and its table line are written
 * together.
 */
#include "game/level/matrix/WaveMatrix.h"

#include "engine/core/Log.h"

namespace Game {

// The view points into the cell, so it must not be used after a later Set on that cell.
std::string_view WaveMatrix::Get(int i, int j) const {
    return Inside(i, j) ? std::string_view(_matrix[std::size_t(j + i * s_columns)]) : std::string_view();
}

void WaveMatrix::Set(int i, int j, std::string_view id, int line) {
    if (!Inside(i, j)) {
        Engine::Log::Error("Index out of range.");
        return;
    }
    // Row 2, column 3 is cell 3 + 2 × 5 = 13.
    const std::size_t cell = std::size_t(j + i * s_columns);
    _matrix[cell] = id;
    _lines[cell] = id.empty() ? 0 : line;
}

int WaveMatrix::line(int i, int j) const {
    return Inside(i, j) ? _lines[std::size_t(j + i * s_columns)] : 0;
}

bool WaveMatrix::HasBoss(const UnitLookup& units) const {
    for (const std::string& id : _matrix) {
        if (id.empty()) continue;
        const CharacterConfig* unit = units(id);
        if (unit && unit->isBoss()) return true;
    }
    return false;
}

}  // namespace Game

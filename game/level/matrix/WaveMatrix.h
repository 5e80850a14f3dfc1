#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/boot/GameConstant.h"
#include "game/level/table/UnitLookup.h"

namespace Game {

// One wave of the level table: which unit id stands on which of the 5 × 5 enemy slots. Cell (row i,
// column j) is enemy slot j + i × 5; an empty id is an empty slot. Each cell remembers the table
// line it was read from, so a bad id can be reported where it is written.
class WaveMatrix {
public:
    static constexpr int s_rows = GameConstant::enemyMatrixRowCount;
    static constexpr int s_columns = GameConstant::enemyMatrixColCount;
    static constexpr int s_cells = s_rows * s_columns;

    // The id at (i, j); empty for an empty cell and outside the 5 × 5 grid.
    std::string_view Get(int i, int j) const;
    // Stores the id read from table line `line`; outside the grid it logs "Index out of range." and
    // stores nothing. An empty id empties the cell.
    void Set(int i, int j, std::string_view id, int line = 0);
    // Table line of the cell's id; 0 for an empty cell or one set by code.
    int line(int i, int j) const;

    // The cells in slot order, row-major.
    const std::array<std::string, s_cells>& matrix() const { return _matrix; }

    // Seconds read from the line that closes the wave; stored, not used by the battle's pacing.
    float intervalNextWave = 0.f;

    // True when any cell, row by row, names a boss unit.
    bool HasBoss(const UnitLookup& units) const;

private:
    static bool Inside(int i, int j) { return i >= 0 && i < s_rows && j >= 0 && j < s_columns; }

    std::array<std::string, s_cells> _matrix;
    std::array<int, s_cells> _lines{};
};

}  // namespace Game

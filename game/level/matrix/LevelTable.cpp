/*
 * Reads CSV text into numbered levels, then lets the finished table be checked. Parse walks the
 * lines in fixed steps of one block and hands each to ReadBlock, which validates the wave cell
 * before Get and CreateWaveMatrix make anything. Problems met while reading stay in the table,
 * whereas CheckUnits and CheckNumbering return theirs. CheckUnits also alters the levels, emptying
 * cells and setting the boss wave; CheckNumbering only reads.
 */
#include "game/level/matrix/LevelTable.h"

#include <set>
#include <string>
#include <utility>

#include "game/level/table/CsvText.h"
#include "game/level/table/LevelNumbering.h"

namespace Game {
namespace {

constexpr int kDefaultMatrixStart = 2;
constexpr std::size_t kBlockLines = std::size_t(WaveMatrix::s_rows) + 1;
constexpr std::size_t kPauseColumn = 2;

// The scan goes on past a match, so a later one wins: for "level,wave,wave" columns 1 and 2 both
// match and 2 is returned.
int MatrixStart(std::string_view header) {
    int start = kDefaultMatrixStart;
    const std::vector<std::string_view> cells = CsvText::SplitCells(header);
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (CsvText::Lower(cells[i]) == "wave") start = static_cast<int>(i);
    return start;
}

std::string_view CellAt(const std::vector<std::string_view>& cells, std::size_t column) {
    return column < cells.size() ? cells[column] : std::string_view();
}

// Blank lines after the last written one are the end of the file, not blocks.
std::size_t WrittenLines(const std::vector<std::string_view>& lines) {
    std::size_t end = lines.size();
    while (end > 1 && CsvText::IsBlank(lines[end - 1])) --end;
    return end;
}

}  // namespace

LevelTable LevelTable::Parse(std::string_view text, bool readOn) {
    LevelTable table;
    const std::vector<std::string_view> lines = CsvText::SplitLines(text);
    const int start = MatrixStart(lines.front());
    // Limits only where a block may start; ReadBlock still gets all the lines, so a last wave
    // whose final rows are blank is read whole.
    const std::size_t written = WrittenLines(lines);
    int previousLevel = 1;
    for (std::size_t first = 1; first < written; first += kBlockLines) {
        int level = previousLevel;
        // An unreadable cell leaves level at the previous block's number, which is 1 for the first
        // block.
        CsvText::ParseInt(CellAt(CsvText::SplitCells(lines[first]), 0), level);
        const bool read = table.ReadBlock(lines, first, level, start);
        previousLevel = level;
        // Reading on past a stopped block is possible because the next one still begins six lines
        // further.
        if (!read && !(readOn && table._stopped)) break;
    }
    return table;
}

// Only a new level takes the line, so blocks that return to a level keep firstLine at its first
// appearance.
LevelConfig& LevelTable::Get(int level, int line) {
    std::shared_ptr<LevelConfig>& config = _levels[level];
    if (!config) {
        config = std::make_shared<LevelConfig>();
        config->firstLine = line;
    }
    return *config;
}

bool LevelTable::ReadBlock(const std::vector<std::string_view>& lines, std::size_t first, int level, int start) {
    const int lineNumber = static_cast<int>(first) + 1;
    const std::vector<std::string_view> head = CsvText::SplitCells(lines[first]);
    const std::string_view waveCell = CellAt(head, 1);
    int wave = 0;
    const auto stop = [&](std::string reason) {
        _issues.push_back({lineNumber, std::move(reason)});
        _stopped = true;
        return false;
    };
    if (!CsvText::ParseInt(waveCell, wave))
        return stop("wave cell " + CsvText::Quote(waveCell) + " is not a whole number; the table stops here");
    if (wave < 1) return stop("wave number " + std::to_string(wave) + " is below 1; the table stops here");
    // Checked before the level is made, so a bad line leaves no empty level behind.
    const auto known = _levels.find(level);
    const int waves = known == _levels.end() ? 0 : known->second->waveCount();
    // With two waves known, 1 to 3 are accepted and 4 stops the table.
    if (wave > waves + 1)
        return stop("wave " + std::to_string(wave) + " of level " + std::to_string(level) + " skips wave " +
                    std::to_string(waves + 1) + "; the table stops here");
    // Not nullptr here: the checks above leave wave between 1 and waves + 1.
    WaveMatrix* matrix = Get(level, lineNumber).CreateWaveMatrix(wave);
    matrix->intervalNextWave = 0.f;

    for (int i = 0; i < WaveMatrix::s_rows; ++i) {
        const std::size_t row = first + std::size_t(i);
        if (row >= lines.size()) {
            _issues.push_back({lineNumber, "the text ends inside wave " + std::to_string(wave) + " of level " +
                                               std::to_string(level) + ": only " + std::to_string(i) +
                                               " of its 5 rows are there"});
            return false;
        }
        const std::vector<std::string_view> cells = i == 0 ? head : CsvText::SplitCells(lines[row]);
        for (int j = 0; j < WaveMatrix::s_columns; ++j) {
            const std::string_view id = CellAt(cells, std::size_t(start + j));
            if (!id.empty()) matrix->Set(i, j, id, static_cast<int>(row) + 1);
        }
    }
    const std::size_t closing = first + kBlockLines - 1;
    // The last wave may lack its closing line; its pause is then the 0 set above.
    if (closing >= lines.size()) return true;
    const std::string_view pause = CellAt(CsvText::SplitCells(lines[closing]), kPauseColumn);
    if (!CsvText::ParseFloat(pause, matrix->intervalNextWave) && !pause.empty())
        _issues.push_back({static_cast<int>(closing) + 1, "pause " + CsvText::Quote(pause) + " is not a number; 0 s is used"});
    return true;
}

std::vector<TableIssue> LevelTable::CheckUnits(const UnitLookup& units) {
    std::vector<TableIssue> issues;
    std::set<std::pair<int, std::string>> reported;
    for (auto& [number, level] : _levels) {
        for (WaveMatrix& wave : level->waves())
            for (int i = 0; i < WaveMatrix::s_rows; ++i)
                for (int j = 0; j < WaveMatrix::s_columns; ++j) {
                    const std::string id(wave.Get(i, j));
                    if (id.empty() || units(id)) continue;
                    // Read before Set empties the cell, which also resets its line to 0.
                    const int line = wave.line(i, j);
                    // An unknown id in three cells of one line gives one issue, but all three
                    // cells are emptied.
                    if (reported.emplace(line, id).second)
                        issues.push_back({line, "unknown unit id " + CsvText::Quote(id) + "; the slot stays empty"});
                    wave.Set(i, j, {});
                }
        // Called for the waveHaveBoss it stores; the returned answer is not needed.
        level->HasBoss(units);
    }
    return issues;
}

std::vector<TableIssue> LevelTable::CheckNumbering() const {
    if (_levels.empty()) return {{1, "the table has no levels"}};
    std::vector<LevelNumbering::Level> numbers;
    for (const auto& [number, level] : _levels) numbers.push_back({number, level->firstLine});
    return LevelNumbering::Check(std::move(numbers));
}

}  // namespace Game


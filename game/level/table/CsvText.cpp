/*
 * Cuts table text into lines and lines into cells, and turns single cells into numbers. Both
 * number readers go through ParseWhole, which trims the cell, drops a plus and demands that
 * from_chars use up the rest. The splitters return views, so the caller's text must outlive them.
 * A failed parse leaves the caller's value as it was.
 */
#include "game/level/table/CsvText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Game {
namespace {

std::string_view Trim(std::string_view cell) {
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!cell.empty() && space(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && space(cell.back())) cell.remove_suffix(1);
    return cell;
}

// from_chars takes a minus but no plus; the tables may carry either.
std::string_view DropPlus(std::string_view cell) {
    // The minus test keeps "+-5" from turning into "-5" and passing. A lone "+" is left in place
    // and fails in from_chars.
    if (cell.size() > 1 && cell.front() == '+' && cell[1] != '-') cell.remove_prefix(1);
    return cell;
}

template <class T, class... Format>
bool ParseWhole(std::string_view cell, T& value, Format... format) {
    cell = DropPlus(Trim(cell));
    if (cell.empty()) return false;
    T parsed{};
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), parsed, format...);
    // Without the end check "2.5" would read as the int 2 and "3x" as 3.
    if (error != std::errc{} || end != cell.data() + cell.size()) return false;
    value = parsed;
    return true;
}

}  // namespace

std::vector<std::string_view> CsvText::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the '\n' of a "\r\n" pair, which would otherwise add an empty line and shift
        // the numbers of all later lines.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Runs even with nothing left, so there is at least one line and WaveTable::Parse can take
    // front() of an empty text. "a\n" gives "a" and "".
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CsvText::SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        cells.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    // An empty line still gives one empty cell, and "a," gives two.
    cells.push_back(line.substr(start));
    return cells;
}

bool CsvText::ParseInt(std::string_view cell, int& value) {
    return ParseWhole(cell, value);
}

bool CsvText::ParseFloat(std::string_view cell, float& value) {
    float parsed = 0.f;
    // "inf" and "nan" are numbers to from_chars, but no pause or interval can be either.
    if (!ParseWhole(cell, parsed, std::chars_format::general) || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool CsvText::IsBlank(std::string_view line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ','; });
}

// Changes ASCII letters only; other bytes pass through as they are.
std::string CsvText::Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string CsvText::Quote(std::string_view cell) {
    constexpr std::size_t kShown = 32;
    if (cell.size() <= kShown) return "'" + std::string(cell) + "'";
    return "'" + std::string(cell.substr(0, kShown)) + "...'";
}

}  // namespace Game

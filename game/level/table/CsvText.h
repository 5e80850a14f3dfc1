#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game {

// The plain CSV dialect of the level and wave tables: lines end at "\r\n", "\r" or "\n" (empty lines
// count), cells end at every "," (no quoting, no trimming). Numbers are read the same on every device:
// "." is the decimal point whatever the locale says.
class CsvText {
public:
    CsvText() = delete;

    // The views point into `text`.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string_view> SplitCells(std::string_view line);

    // A decimal integer with an optional sign; spaces or tabs around it are allowed, anything else
    // (empty, "2.5", "3x", out of the int range) is not a number.
    static bool ParseInt(std::string_view cell, int& value);
    // A finite decimal number ("2.5", "-1", "1e2"); spaces or tabs around it are allowed.
    static bool ParseFloat(std::string_view cell, float& value);

    // Only commas, or nothing: a spreadsheet's empty row.
    static bool IsBlank(std::string_view line);
    static std::string Lower(std::string_view text);
    // A cell as a problem report quotes it: in single quotes, cut after 32 characters so a line of
    // garbage does not flood the log.
    static std::string Quote(std::string_view cell);
};

}  // namespace Game

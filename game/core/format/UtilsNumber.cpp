#include "game/core/format/UtilsNumber.h"

#include <cmath>
#include <cstdio>

namespace Game {

namespace {

// Two decimals at most, trailing zeros and a trailing point dropped.
std::string TwoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string result(text);
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.') result.pop_back();
    return result;
}

}  // namespace

std::string UtilsNumber::Suffix(int exponent) {
    const int count = static_cast<int>(units.size());
    if (exponent < count) return std::string(units[static_cast<std::size_t>(exponent)]);
    const int past = exponent - count;
    return {static_cast<char>(charA + past / 26), static_cast<char>(charA + past % 26)};
}

std::string UtilsNumber::Format(float value) {
    // A broken amount shows as 0 instead of "nan" or an undefined exponent.
    if (!std::isfinite(value)) return "0";
    if (value < minValueFormat) {
        // nearbyint rounds halves to even under the default rounding mode; + 0.0 turns -0 into 0.
        char text[64];
        std::snprintf(text, sizeof text, "%.0f", std::nearbyint(static_cast<double>(value)) + 0.0);
        return text;
    }
    const int exponent = static_cast<int>(std::log(static_cast<double>(value)) / std::log(1000.0));
    const double mantissa = static_cast<double>(value) / std::pow(1000.0, exponent);
    // Cut to two decimals; the step is the single-precision 0.01, as the labels always used.
    const double cut = std::floor(mantissa * 100.0) * static_cast<double>(0.01f);
    return TwoDecimals(cut) + Suffix(exponent);
}

}  // namespace Game

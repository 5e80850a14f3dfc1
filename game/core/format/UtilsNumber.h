#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Game {

// The number format of every coin, gem, price and damage label: plain integers below 10000, then at
// most two decimals (cut, not rounded) with K, M, B, T and then two-letter suffixes aa, ab, ...
class UtilsNumber {
public:
    UtilsNumber() = delete;

    static constexpr int charA = 97;  // 'a'
    static constexpr float minValueFormat = 10000.f;
    // Suffix by power of 1000.
    static constexpr std::array<std::string_view, 5> units{"", "K", "M", "B", "T"};

    static std::string Format(float value);

    // The suffix of the n-th power of 1000.
    static std::string Suffix(int exponent);
};

}  // namespace Game

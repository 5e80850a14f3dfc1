/*
 * Checks how float amounts are turned into short display text and how the unit suffixes are
 * chosen. A single parameterised test formats the amount of a case and compares the text, and the
 * instantiations below feed it groups of cases: plain integers, suffixed amounts, amounts near
 * powers of 1000 and broken values. A separate test reads the suffix table directly by exponent.
 * The cases share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "game/core/format/UtilsNumber.h"

using Game::UtilsNumber;

namespace {

struct FormatCase {
    float value;
    const char* expected;

    // gtest finds this operator by argument-dependent lookup and uses it to print the parameter of
    // a failing case. Without it the report would show the raw bytes of the struct.
    friend std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
        return out << c.value << " -> \"" << c.expected << '"';
    }
};

class NumberFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, Formats) {
    EXPECT_EQ(UtilsNumber::Format(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(PlainIntegersRoundHalvesToEven, NumberFormatTest,
                         ::testing::Values(FormatCase{0.f, "0"}, FormatCase{9999.f, "9999"},
                                           FormatCase{-12.f, "-12"}, FormatCase{2.5f, "2"},
                                           FormatCase{3.5f, "4"}, FormatCase{-2.5f, "-2"},
                                           FormatCase{0.5f, "0"}, FormatCase{1.5f, "2"},
                                           FormatCase{2.6f, "3"}, FormatCase{-0.4f, "0"},
                                           FormatCase{9999.4f, "9999"},
                                           // Rounded up to 10000 but never suffixed: the branch is
                                           // chosen on the value before rounding.
                                           FormatCase{9999.5f, "10000"},
                                           // Negative amounts always take the plain branch.
                                           FormatCase{-123456.f, "-123456"}));

INSTANTIATE_TEST_SUITE_P(SuffixedMantissasAreCutToTwoDecimals, NumberFormatTest,
                         ::testing::Values(FormatCase{10000.f, "10K"}, FormatCase{10000.5f, "10K"},
                                           FormatCase{10009.99f, "10K"}, FormatCase{12345.f, "12.34K"},
                                           FormatCase{999999.f, "999.99K"}, FormatCase{999999.94f, "999.99K"},
                                           FormatCase{1000000.f, "1M"}, FormatCase{1234567.f, "1.23M"},
                                           FormatCase{123456789.f, "123.45M"},
                                           FormatCase{2500000000.f, "2.5B"}));

// Float amounts near a power of 1000 sit just below it, and the exponent is the integer part of the
// logarithm, so 1e12 in single precision still reads in billions.
INSTANTIATE_TEST_SUITE_P(ExponentsFromTheSinglePrecisionValue, NumberFormatTest,
                         ::testing::Values(FormatCase{1e12f, "999.99B"}, FormatCase{1e15f, "999.99T"},
                                           FormatCase{2251799813685248.f, "2.25aa"},     // 2^51
                                           FormatCase{4611686018427387904.f, "4.61ab"},  // 2^62
                                           FormatCase{std::numeric_limits<float>::max(), "340.28ah"}));

// NaN and the infinities have no usable exponent or digits, so they show as a plain zero, whatever
// their sign.
INSTANTIATE_TEST_SUITE_P(BrokenAmountsShowZero, NumberFormatTest,
                         ::testing::Values(FormatCase{std::numeric_limits<float>::quiet_NaN(), "0"},
                                           FormatCase{std::numeric_limits<float>::infinity(), "0"},
                                           FormatCase{-std::numeric_limits<float>::infinity(), "0"}));

// The letter pairs count in base 26 from exponent 5. Exponent 30 is pair 25, "az"; 31 is pair 26,
// so the first letter moves on to "ba"; 57 is pair 52, "ca".
TEST(NumberSuffixTest, NamedUnitsThenTwoLetters) {
    const std::pair<int, const char*> cases[] = {{0, ""},    {1, "K"},   {2, "M"},  {3, "B"},
                                                 {4, "T"},   {5, "aa"},  {6, "ab"}, {30, "az"},
                                                 {31, "ba"}, {56, "bz"}, {57, "ca"}};
    for (const auto& [exponent, suffix] : cases) EXPECT_EQ(UtilsNumber::Suffix(exponent), suffix) << exponent;
}

}  // namespace

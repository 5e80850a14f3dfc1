/*
 * Runs Engine::IsUtf8Text over a table of byte strings, one parameterised test per row, and
 * compares its answer with the verdict stored in the row.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/web/Utf8Text.h"

namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool text;
};

class WebUtf8TextTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(WebUtf8TextTest, AcceptsWellFormedTextOnly) { EXPECT_EQ(Engine::IsUtf8Text(GetParam().bytes), GetParam().text); }

using namespace std::string_literals;

// The s suffix keeps a literal's full length: "a\0b"s is three bytes, while without it the string
// would end at the NUL and leave a valid "a". Several rows sit on either side of a limit: F4 8F BF
// BF is U+10FFFF and passes, F4 90 80 80 would be U+110000 and fails. Row names become test names,
// so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Bytes, WebUtf8TextTest,
    ::testing::Values(Utf8Case{"Empty", "", true},
                      Utf8Case{"Ascii", "{\"gold\": 12}\r\n\t", true},
                      Utf8Case{"Cjk", "失败", true},
                      Utf8Case{"LargestTwoThreeFour", "\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", true},
                      Utf8Case{"SmallestTwoThreeFour", "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", true},
                      Utf8Case{"NulByte", "a\0b"s, false},
                      Utf8Case{"LoneContinuation", "a\x80", false},
                      Utf8Case{"OverlongTwo", "\xC0\xAF", false},
                      Utf8Case{"OverlongThree", "\xE0\x9F\xBF", false},
                      Utf8Case{"OverlongFour", "\xF0\x8F\xBF\xBF", false},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                      Utf8Case{"PastU10FFFF", "\xF4\x90\x80\x80", false},
                      Utf8Case{"InvalidLead", "\xF8\x88\x80\x80\x80", false},
                      Utf8Case{"TruncatedAtEnd", "ok\xE5\xA4", false},
                      Utf8Case{"BadThirdByte", "\xE5\xA4\x41", false},
                      Utf8Case{"PngHeader", "\x89PNG\r\n\x1A\n"s, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks how marked-up text is split into spans, each with one colour and a flag for starting a
 * new line. Most inputs are rows of a table run through RichTextParse; the remaining tests cover
 * switching tags off, stripping them and the nesting limit. Malformed or unknown tags are not
 * errors but come out as ordinary text.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Expected {
    std::string text;
    // Packed as 0xRRGGBBAA, so a six-digit tag such as #FFD700 is expected as 0xffd700ff, fully
    // opaque.
    std::uint32_t rgba;
    // True when the span begins a new line; the newline itself is not part of any text.
    bool lineBreak = false;
};

struct Case {
    const char* name;
    std::string input;
    std::vector<Expected> spans;
};

constexpr std::uint32_t W = 0xffffffffu;  // the base colour

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, SplitsIntoColouredSpans) {
    const Case& c = GetParam();
    std::vector<RichText::Span> spans;
    RichText::Parse(c.input, Color::white(), spans);
    // Stops on a count mismatch, since the loop indexes both lists with the same `i`.
    ASSERT_EQ(spans.size(), c.spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(std::string(spans[i].text), c.spans[i].text) << "span " << i;
        EXPECT_EQ(spans[i].color, Color::FromRGBA(c.spans[i].rgba)) << "span " << i;
        EXPECT_EQ(spans[i].lineBreak, c.spans[i].lineBreak) << "span " << i;
    }
}

// A closing tag returns to the enclosing colour, as "c" in Nested shows. In BlankLines the empty
// middle line still gets its own span, so its height is not lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        Case{"Plain", "VICTORY", {{"VICTORY", W}}},
        Case{"SixDigitColour", "Gold <color=#FFD700>600</color>!",
             {{"Gold ", W}, {"600", 0xffd700ffu}, {"!", W}}},
        Case{"EightDigitColour", "<color=#ff000080>half</color>", {{"half", 0xff000080u}}},
        Case{"Nested", "<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
             {{"a", 0xff0000ffu}, {"b", 0x00ff00ffu}, {"c", 0xff0000ffu}, {"d", W}}},
        Case{"UnclosedRunsToTheEnd", "<color=#0000FF>blue", {{"blue", 0x0000ffffu}}},
        Case{"BadHexIsLiteral", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", W}}},
        Case{"ShortHexIsLiteral", "<color=#FFF>x", {{"<color=#FFF>x", W}}},
        Case{"UnterminatedTagIsLiteral", "a<color=#FF0000", {{"a<color=#FF0000", W}}},
        Case{"StrayCloseIsLiteral", "a</color>b", {{"a</color>b", W}}},
        Case{"OtherTagsAreLiteral", "<b>bold</b>", {{"<b>bold</b>", W}}},
        Case{"Newline", "失败\n今天", {{"失败", W}, {"今天", W, true}}},
        Case{"EscapedNewline", "领取\\n600", {{"领取", W}, {"600", W, true}}},
        Case{"BlankLines", "a\n\nb", {{"a", W}, {"", W, true}, {"b", W, true}}},
        Case{"ColourAcrossLines", "<color=#FF0000>a\nb</color>",
             {{"a", 0xff0000ffu}, {"b", 0xff0000ffu, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextTest, TagsCanBeTurnedOff) {
    std::vector<RichText::Span> spans;
    // Turning tags off affects only the tags: the newline still splits the text into two spans.
    RichText::Parse("<color=#FF0000>x</color>\ny", Color::black(), spans, false);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].text, "<color=#FF0000>x</color>");
    EXPECT_EQ(spans[0].color, Color::black());
    EXPECT_TRUE(spans[1].lineBreak);
}

TEST(RichTextTest, StripTagsKeepsTheVisibleText) {
    // Only valid colour tags vanish. The typed backslash and n become a real newline, and the
    // unsupported <b> stays as text.
    EXPECT_EQ(RichText::StripTags("<color=#FF0000>失败</color>\\n<b>x</b>"), "失败\n<b>x</b>");
}

TEST(RichTextTest, DeepNestingPastTheLimitShowsTheTagAsText) {
    std::string text;
    // Sixteen open colours are accepted and the seventeenth is shown, so the last span holds
    // exactly one literal tag before the "x".
    for (int i = 0; i < 17; ++i) text += "<color=#FF0000>";
    text += "x";
    std::vector<RichText::Span> spans;
    RichText::Parse(text, Color::white(), spans);
    ASSERT_FALSE(spans.empty());
    EXPECT_EQ(spans.back().text, "<color=#FF0000>x");
}

}  // namespace

/*
 * Renders real text and checks the pixels, sizes and counters that result. Text passes through
 * font selection, layout and rasterization into a cached texture, which Draw then places in a
 * rect. The cache, its budget and counters, and the font paths are static state shared by the
 * tests of one process. TextTest therefore resets them around each case, while the FontsTest
 * cases, which have no fixture, put the font paths or environment variable they change back
 * themselves.
 */
#include "engine/text/TextRenderer.h"

#include <SDL_ttf.h>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

using namespace Engine;

namespace {

class TextTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Fonts::SetPaths(Fonts::DefaultPaths());
        // A label cached by an earlier test would turn an expected rasterization into a hit, so
        // both the cache and the counters start afresh.
        TextRenderer::ClearCache();
        TextRenderer::ResetStats();
    }
    void TearDown() override {
        // Back to 32 MiB (32 × 1,048,576 bytes), because the eviction test shrinks the budget to a
        // few labels.
        TextRenderer::SetBudget(32u << 20);
        RenderTest::TearDown();
    }
    static TextStyle Style(int size = 32) {
        TextStyle s;
        s.fontSize = size;
        return s;
    }
};

TEST_F(TextTest, CjkGlyphsComeFromTheFallbackFont) {
    Fonts::Face face = Fonts::Get(32, false);
    ASSERT_TRUE(face.latin && face.cjk);
    // The Latin font lacks them, so these pixels can only come from the fallback.
    EXPECT_FALSE(TTF_GlyphIsProvided32(face.latin, U'失'));
    EXPECT_EQ(face.For(U'失'), face.cjk);
    EXPECT_EQ(face.For(U'V'), face.latin);

    const Texture* cjk = TextRenderer::Render("失败", Style());
    ASSERT_TRUE(cjk);
    // Two full-width glyphs at size 32 take roughly 64 pixels and one takes about 32, so more than
    // 40 means both are there.
    EXPECT_GT(cjk->width(), 40);
    EXPECT_GT(cjk->CountOpaquePixels(), 150);

    const Texture* latin = TextRenderer::Render("VICTORY", Style());
    ASSERT_TRUE(latin);
    int latinWidth = latin->width();
    const Texture* mixed = TextRenderer::Render("VICTORY 失败 领取 600 今天", Style());
    ASSERT_TRUE(mixed);
    // The mixed text adds six CJK glyphs, digits and spaces. Five glyphs at 28 pixels, 140 in all,
    // is a cautious lower bound for the extra width.
    EXPECT_GT(mixed->width(), latinWidth + 5 * 28);
    EXPECT_GT(mixed->CountOpaquePixels(), latin->CountOpaquePixels() + 4 * 150);
}

TEST_F(TextTest, ASecondRenderOfTheSameLabelIsACacheHit) {
    TextStyle style = Style();
    const Texture* first = TextRenderer::Render("领取 600", style);
    ASSERT_TRUE(first);
    ASSERT_LT(first->width(), 540);  // fits the rect below, so wrapping to it changes nothing
    auto runs = TextRenderer::stats().glyphRuns;
    EXPECT_EQ(TextRenderer::stats().rasterized, 1);
    // Ten draws here plus the Render after the loop make the 11 hits expected below; the very
    // first Render was a miss.
    for (int frame = 0; frame < 10; ++frame) {
        Graphics::Clear(Color::black());
        TextRenderer::Draw("领取 600", style, {0.f, 0.f, 540.f, 100.f});
    }
    // The same pointer means that the cached texture itself was returned, not an equal copy.
    EXPECT_EQ(TextRenderer::Render("领取 600", style), first);
    EXPECT_EQ(TextRenderer::stats().rasterized, 1);
    EXPECT_EQ(TextRenderer::stats().glyphRuns, runs);
    EXPECT_EQ(TextRenderer::stats().hits, 11);

    // Any part of the key makes a new entry.
    style.color = Color{1.f, 0.f, 0.f, 1.f};
    EXPECT_NE(TextRenderer::Render("领取 600", style), nullptr);
    // The style is already red here, so only the wrap width of 60 differs from the previous call.
    // With the first entry that makes three.
    EXPECT_NE(TextRenderer::Render("领取 600", style, 60), nullptr);
    EXPECT_EQ(TextRenderer::stats().rasterized, 3);
    EXPECT_EQ(TextRenderer::stats().cachedEntries, 3);
}

TEST_F(TextTest, EvictsTheLeastRecentlyUsedPastTheBudget) {
    TextStyle style = Style(24);
    // Equal widths, so equal sizes: the budget holds two and a half of them.
    const Texture* a = TextRenderer::Render("label 1", style);
    ASSERT_TRUE(a);
    // If one label took 1000 bytes, the budget would be 2500: two labels fit with 2000, and the
    // third brings 3000 and forces one eviction.
    TextRenderer::SetBudget(a->byteSize() * 5 / 2);
    TextRenderer::Render("label 2", style);
    TextRenderer::Render("label 1", style);  // now newer than label 2
    TextRenderer::Render("label 3", style);
    EXPECT_EQ(TextRenderer::stats().evictions, 1);
    EXPECT_LE(TextRenderer::stats().cachedBytes, TextRenderer::budget());
    auto before = TextRenderer::stats().rasterized;
    // Label 1 has to be checked before label 2. Rendering label 2 again needs room and evicts the
    // oldest entry, which would be label 1 had it not just been used.
    TextRenderer::Render("label 1", style);
    EXPECT_EQ(TextRenderer::stats().rasterized, before);
    TextRenderer::Render("label 2", style);
    EXPECT_EQ(TextRenderer::stats().rasterized, before + 1);
}

TEST_F(TextTest, MeasureMatchesTheTextureAndWraps) {
    TextStyle style = Style();
    const char* text = "VICTORY 失败 领取 600 今天 VICTORY 失败";
    Vector2 line = TextRenderer::Measure(text, style);
    const Texture* t = TextRenderer::Render(text, style);
    ASSERT_TRUE(t);
    // Without wrapping, the measured size must equal the texture's exactly, so layout can rely on
    // Measure alone.
    EXPECT_EQ(line, (Vector2{float(t->width()), float(t->height())}));
    EXPECT_EQ(TextRenderer::stats().rasterized, 1);  // measuring drew nothing

    Vector2 wrapped = TextRenderer::Measure(text, style, 200);
    EXPECT_LE(wrapped.x, 200.f);
    // At least three lines, with 10% allowed for line spacing: for a 40 pixel line that is 108,
    // which two lines of about 80 would not reach.
    EXPECT_GE(wrapped.y, 3.f * line.y * 0.9f);

    Vector2 twoLines = TextRenderer::Measure("VICTORY\n失败", style);
    EXPECT_GT(twoLines.y, line.y * 1.8f);
    // Empty text is no error: it has zero size and no texture, so callers of Render must expect
    // null.
    EXPECT_EQ(TextRenderer::Measure("", style), (Vector2{}));
    EXPECT_EQ(TextRenderer::Render("", style), nullptr);

    // A word longer than the wrap width is broken inside rather than overflowing forever.
    Vector2 longWord = TextRenderer::Measure("AAAAAAAAAAAAAAAAAAAA", style, 100);
    EXPECT_LE(longWord.x, 100.f);
}

TEST_F(TextTest, RichTextColoursTheGlyphs) {
    TextStyle style = Style(40);
    const Texture* t = TextRenderer::Render("<color=#FF0000>HH</color>HH", style);
    ASSERT_TRUE(t);
    // Sums red and green over the columns x0 to x1 - 1, weighted by alpha so that transparent
    // pixels add nothing. The Vector2 merely carries the pair: x is red, y is green.
    auto dominant = [&](int x0, int x1) {
        float r = 0.f, g = 0.f;
        for (int y = 0; y < t->height(); ++y)
            for (int x = x0; x < x1; ++x) {
                Color c = t->GetPixel(x, y);
                r += c.r * c.a;
                g += c.g * c.a;
            }
        return Vector2{r, g};
    };
    // Four equal letters put the middle of the texture between the second and third, so each half
    // holds one colour.
    Vector2 left = dominant(0, t->width() / 2), right = dominant(t->width() / 2, t->width());
    // Requires real ink in the left half before its colour ratio is judged.
    EXPECT_GT(left.x, 10.f);
    EXPECT_LT(left.y, left.x * 0.05f);   // red only
    EXPECT_GT(right.y, right.x * 0.95f);  // white
}

TEST_F(TextTest, OutlineGrowsTheTextureAndUsesItsColour) {
    TextStyle plain = Style(40);
    TextStyle outlined = plain;
    outlined.outlineWidth = 3;
    outlined.outlineColor = Color{0.f, 0.f, 1.f, 1.f};
    const Texture* a = TextRenderer::Render("HI", plain);
    ASSERT_TRUE(a);
    int aw = a->width(), ah = a->height();
    const Texture* b = TextRenderer::Render("HI", outlined);
    ASSERT_TRUE(b);
    // An outline of 3 adds 3 pixels on each side, hence 6 in both directions.
    EXPECT_EQ(b->width(), aw + 6);
    EXPECT_EQ(b->height(), ah + 6);
    // Left edge of the H: outline blue outside, white fill inside.
    int y = b->height() / 2, firstBlue = -1, firstWhite = -1;
    for (int x = 0; x < b->width() && firstWhite < 0; ++x) {
        Color c = b->GetPixel(x, y);
        if (c.a > 0.9f && c.b > 0.9f && c.r < 0.2f && firstBlue < 0) firstBlue = x;
        if (c.a > 0.9f && c.r > 0.9f && c.g > 0.9f) firstWhite = x;
    }
    EXPECT_GE(firstBlue, 0);
    EXPECT_GT(firstWhite, firstBlue);

    // The outline rings the fill evenly: the same margin above and below, left and right.
    auto box = [&](bool fillOnly) {
        // The minimum starts huge and the maximum below zero, so the first matching pixel sets
        // both.
        Rect r{1e9f, 1e9f, 0.f, 0.f};
        float x1 = -1.f, y1 = -1.f;
        for (int yy = 0; yy < b->height(); ++yy)
            for (int x = 0; x < b->width(); ++x) {
                Color c = b->GetPixel(x, yy);
                if (c.a < 0.5f || (fillOnly && c.r < 0.5f)) continue;
                r.x = std::min(r.x, float(x));
                r.y = std::min(r.y, float(yy));
                x1 = std::max(x1, float(x));
                y1 = std::max(y1, float(yy));
            }
        // Width and height run to the last matching pixel, not one past it: rows 3 to 30 give a
        // height of 27 and a yMax of 30. Both boxes are built this way, so their margins compare
        // directly.
        r.width = x1 - r.x;
        r.height = y1 - r.y;
        return r;
    };
    Rect all = box(false), fill = box(true);
    EXPECT_NEAR(fill.y - all.y, all.yMax() - fill.yMax(), 1.f);
    EXPECT_NEAR(fill.x - all.x, all.xMax() - fill.xMax(), 1.f);
    // Equal margins could also both be zero, so the top one is checked against the outline width
    // as well.
    EXPECT_NEAR(fill.y - all.y, 3.f, 1.f);
}

TEST_F(TextTest, DrawAlignsInsideTheRect) {
    TextStyle style = Style(32);
    style.align = TextAlign::Right;
    style.verticalAlign = TextVerticalAlign::Bottom;
    Graphics::Clear(Color::black());
    TextRenderer::Draw("III", style, {0.f, 0.f, 540.f, 400.f});
    // Counts bright samples on every second column and row of the screen area; the black clear
    // means that only text can light them.
    auto lit = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) n += PixelAt(x, y).r > 0.5f;
        return n;
    };
    // The text must touch the bottom right corner, with nothing left of x = 400 and nothing in the
    // right strip above y = 300.
    EXPECT_GT(lit(480, 540, 340, 400), 0);
    EXPECT_EQ(lit(0, 400, 0, 400), 0);
    EXPECT_EQ(lit(480, 540, 0, 300), 0);
}

TEST(FontsTest, AMissingFontNamesThePathAndTheSettingAndDrawsNothing) {
    Fonts::SetPaths({"/nonexistent/latin.ttf", "/nonexistent/latin-bold.ttf", "/nonexistent/cjk.ttf"});
    // Textures made with the real fonts would otherwise still be served from the cache and hide
    // the missing files.
    TextRenderer::ClearCache();
    LogCapture log;
    TextStyle style;
    EXPECT_EQ(TextRenderer::Render("VICTORY 失败", style), nullptr);
    EXPECT_EQ(TextRenderer::Measure("VICTORY", style), (Vector2{}));
    TextRenderer::Draw("VICTORY", style, {0.f, 0.f, 100.f, 100.f});
    EXPECT_TRUE(log.Contains("/nonexistent/latin.ttf"));
    EXPECT_TRUE(log.Contains("MV_FONT_LATIN"));
    EXPECT_TRUE(log.Contains("/nonexistent/cjk.ttf"));
    EXPECT_TRUE(log.Contains("MV_FONT_CJK"));
    EXPECT_NE(Fonts::lastError().find("Fonts::SetPaths"), std::string::npos);
    // Reported once, not once per label.
    int errors = log.Count(LogLevel::Error);
    // A new label, so the cache cannot answer for it; it fails again without adding an error.
    TextRenderer::Render("again", style);
    EXPECT_EQ(log.Count(LogLevel::Error), errors);
    Fonts::SetPaths(Fonts::DefaultPaths());
}

TEST(FontsTest, OnlyTheCjkFontStillDrawsLatinText) {
    // Only the CJK path is real, so the Latin letters have to be drawn from that font as well.
    Fonts::SetPaths({"/nonexistent/latin.ttf", "/nonexistent/latin-bold.ttf", Fonts::DefaultPaths().cjk});
    TextRenderer::ClearCache();
    LogCapture log;
    const Texture* t = TextRenderer::Render("VICTORY 失败", TextStyle{});
    ASSERT_TRUE(t);
    EXPECT_GT(t->CountOpaquePixels(), 100);
    Fonts::SetPaths(Fonts::DefaultPaths());
    // Drops the label drawn with the substitute font, so a later render of the same text uses the
    // restored paths.
    TextRenderer::ClearCache();
}

TEST(FontsTest, PathsComeFromTheEnvironment) {
    ::setenv("MV_FONT_CJK", "/opt/fonts/cjk.ttf", 1);
    EXPECT_EQ(Fonts::ConfiguredPaths().cjk, "/opt/fonts/cjk.ttf");
    // Setting one variable changes only its own path; the others keep their defaults.
    EXPECT_EQ(Fonts::ConfiguredPaths().latin, Fonts::DefaultPaths().latin);
    ::unsetenv("MV_FONT_CJK");
    // The default returns as soon as the variable is gone, so the environment is read on each
    // call, not once.
    EXPECT_EQ(Fonts::ConfiguredPaths().cjk, Fonts::DefaultPaths().cjk);
}

}  // namespace

/*
 * Runs the demo scene from scripts and checks both what the game reports about itself and what it
 * draws. The first test compares a JSON dump and then counts pixels of expected colours in regions
 * of the screenshot. The other two feed the game a bad script or flag and check its exit status
 * and message.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "GameProcess.h"

namespace {

// The game changes into its work folder before it starts, so this path has to be absolute for the
// script to be found.
const std::filesystem::path kScripts = std::filesystem::path(MV_SOURCE_DIR) / "tests" / "scripts";

// Owns its surface and frees it on every way out of a test, including a failed assertion; freeing
// null does nothing.
struct Pixels {
    SDL_Surface* surface = nullptr;
    ~Pixels() { SDL_FreeSurface(surface); }
    // Pixels in a canvas-unit rectangle (1080x1920 reference) that are close to `rgb`.
    int Count(float x0, float y0, float x1, float y1, Uint32 rgb, int tolerance = 40) const {
        // Rectangles are given in canvas units and scaled to the image: in a 540x960 screenshot x
        // from 60 to 300 becomes 30 to 150. The count returned is in image pixels, so the expected
        // minimums depend on the screenshot's size.
        float sx = float(surface->w) / 1080.f, sy = float(surface->h) / 1920.f;
        int n = 0;
        for (int y = int(y0 * sy); y < int(y1 * sy); ++y)
            for (int x = int(x0 * sx); x < int(x1 * sx); ++x) {
                // The pitch is in bytes and a pixel takes 4, so the row offset is divided by 4.
                // This needs a 32-bit surface, which the conversion after loading provides.
                Uint32 p = static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
                Uint8 r, g, b;
                SDL_GetRGB(p, surface->format, &r, &g, &b);
                auto near = [&](int a, int e) { return std::abs(a - e) <= tolerance; };
                // A pixel counts as one when all three channels are near. For 0x5cb8fa the targets
                // are 92, 184 and 250, so red may lie from 52 to 132 at the default tolerance.
                n += near(r, int(rgb >> 16 & 0xff)) && near(g, int(rgb >> 8 & 0xff)) && near(b, int(rgb & 0xff));
            }
        return n;
    }
};

}  // namespace

TEST(DemoSceneTest, ScriptClicksScrollsAndCapturesTheDemo) {
    auto dir = FreshFolder("demo");
    GameRun run = RunGame(dir, {"--headless", "--scene", "Demo", "--seed", "1", "--data-dir", (dir / "data").string(),
                                "--script", (kScripts / "demo.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::ifstream in(dir / "demo.json");
    auto dump = nlohmann::json::parse(in);
    EXPECT_EQ(dump["scene"], "Demo");
    EXPECT_EQ(dump["demo"]["counter"], 3);
    EXPECT_EQ(dump["canvas"]["width"], 1080);
    ASSERT_EQ(dump["buttons"].size(), 1u);
    EXPECT_EQ(dump["buttons"][0]["path"], "DemoScene/Canvas/BtnCounter");

    Pixels png;
    SDL_Surface* loaded = IMG_Load((dir / "demo.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    png.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(png.surface, nullptr);
    EXPECT_GT(png.Count(60, 320, 300, 560, 0x5cb8fa), 2000) << "the blue circle";
    EXPECT_GT(png.Count(150, 170, 500, 250, 0xffffff, 60), 300) << "the Latin half of the mixed label";
    EXPECT_GT(png.Count(540, 170, 940, 250, 0xffc833, 60), 150) << "the gold CJK part of the mixed label";
    EXPECT_GT(png.Count(200, 930, 880, 1080, 0xfaba33), 12000) << "the counter button";
}

TEST(DemoSceneTest, ScriptErrorsEndTheRunWithStatusTwo) {
    auto dir = FreshFolder("script-errors");
    std::ofstream(dir / "bad.txt") << "wait 0.1\nclick NoSuchButton\n";
    std::ofstream(dir / "broken.txt") << "wait 0.1\ntap here\n";
    struct Case {
        std::string script, message;
    } cases[] = {
        {"bad.txt", "bad.txt:2: no active object 'NoSuchButton'"},
        {"broken.txt", "broken.txt:2: tap needs X Y"},
        {"missing.txt", "missing.txt:0: cannot read the script"},
    };
    for (const auto& c : cases) {
        GameRun run = RunGame(dir, {"--headless", "--scene", "Demo", "--data-dir", (dir / "data").string(),
                                    "--script", (dir / c.script).string()});
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(DemoSceneTest, UnknownFlagPrintsUsage) {
    GameRun run = RunGame(std::filesystem::temp_directory_path(), {"--frobnicate"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("unknown flag '--frobnicate'"), std::string::npos);
    EXPECT_NE(run.output.find("usage: merge-vanguard"), std::string::npos);
}

/*
 * Checks how AudioLibrary turns JSON recipes into shared clips, for recipes written here and for
 * those the game ships. Load reads the recipe and hands out a clip whose length is known at once,
 * while its samples come later, from the worker or on the first call of data(). Clips are cached
 * by name until Engine::Shutdown, so a test that needs a fresh clip calls that first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "StorageTempDir.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class AudioLibraryTest : public EngineTest {
protected:
    void SetUp() override {
        // Three cases: a good recipe, JSON that is cut off, and valid JSON with a frequency of the
        // wrong type.
        _dir.Put("assets/Audio/beep.json", R"({"duration": 0.2, "layers": [{"wave": "sine", "frequency": 880}]})");
        _dir.Put("assets/Audio/broken.json", R"({"duration": 0.4, "layers": [)");
        _dir.Put("assets/Audio/typo.json", R"({"duration": 0.7, "layers": [{"wave": "sine", "frequency": true}]})");
        ASSERT_TRUE(Resources::SetAssetsRoot(_dir / "assets"));
    }
    void TearDown() override {
        EngineTest::TearDown();
        Resources::SetAssetsRoot({});
    }

    StorageTempDir _dir;
};

TEST_F(AudioLibraryTest, SynthesisesOnceAndSharesTheClip) {
    LogCapture log;
    auto first = AudioLibrary::Load("beep");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "beep");
    EXPECT_NEAR(first->length(), 0.2f, 1e-4f);
    EXPECT_EQ(AudioLibrary::Load("beep"), first);
    EXPECT_TRUE(log.lines().empty());

    // Shutdown empties the cache; the next load builds a fresh clip with the same samples.
    Engine::Engine::Shutdown();
    auto again = AudioLibrary::Load("beep");
    // The old clip is still held here, so the new one cannot reuse its address and the comparison
    // means something.
    EXPECT_NE(again, first);
    EXPECT_TRUE(std::ranges::equal(again->data(), first->data()));
}

TEST_F(AudioLibraryTest, BadRecipeLogsItsFileOnceAndPlaysSilence) {
    struct Case {
        const char* name;
        const char* reason;
        float length;
    };
    // A recipe that parses keeps its own duration, so typo is 0.7 s of silence. broken names 0.4 s
    // but cannot be parsed, and it gets the same 0.1 s as the absent file.
    for (Case c : {Case{"broken", "not valid JSON", 0.1f}, Case{"typo", "layers[0].frequency", 0.7f},
                   Case{"absent", "missing", 0.1f}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto clip = AudioLibrary::Load(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->length(), c.length, 1e-4f);
        EXPECT_TRUE(std::ranges::all_of(clip->data(), [](float s) { return s == 0.f; }));
        EXPECT_TRUE(log.Contains("\"Audio/" + std::string(c.name) + ".json\" is unusable")) << log.lines().back().text;
        EXPECT_TRUE(log.Contains(c.reason));

        log.Clear();
        // The silent clip is cached like a good one, which is why the second load logs nothing.
        EXPECT_EQ(AudioLibrary::Load(c.name), clip);
        EXPECT_TRUE(log.lines().empty());
    }
}

// Loading reads only the recipe: with sound the samples are made on the worker, headless never
// (until someone asks for them), and either way they are the same samples.
TEST_F(AudioLibraryTest, SamplesAreMadeOffTheMainThreadWithSoundAndNeverHeadless) {
    const bool wasHeadless = Application::isHeadless();
    std::vector<float> reference;
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "with sound");
        Application::SetHeadless(headless);
        auto clip = AudioLibrary::Load("beep");
        EXPECT_EQ(clip->samples(), 8820);  // 0.2 s at 44.1 kHz, known before any sample exists
        // The worker gets ample time; headless, a while in which it would surely have finished.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(headless ? 200 : 5000);
        while (!clip->ready() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(clip->ready(), !headless);
        // Headless, this call makes the samples on the spot, so the clip is ready right after it.
        auto data = clip->data();
        EXPECT_TRUE(clip->ready());
        ASSERT_EQ(data.size(), 8820u);
        // The headless round comes first and supplies the reference that the worker's samples must
        // equal.
        if (reference.empty()) reference.assign(data.begin(), data.end());
        else EXPECT_TRUE(std::ranges::equal(data, reference));
        // Without this the next round would get the cached clip, whose samples already exist.
        Engine::Engine::Shutdown();
    }
    Application::SetHeadless(wasHeadless);
}

// The recipes the game ships: all must load cleanly and sound like something.
TEST(AudioShippedRecipesTest, EveryRecipeLoadsCleanlyAndIsAudible) {
    // No fixture sets a root here, so this depends on other tests having cleared theirs.
    const fs::path folder = Resources::assetsRoot() / "Audio";
    // One per role the game plays.
    for (const char* role : {"ui_click", "buy_unit", "merge", "attack_melee", "attack_ranged", "hit", "enemy_death",
                             "unit_death", "booster_attack_speed", "booster_heal", "rocket_launch", "explosion",
                             "ice_freeze", "knock_back", "coin_collect", "gem_collect", "wave_start", "boss_warning",
                             "wheel_tick", "win_jingle", "lose_jingle", "popup_open", "popup_close", "music_home",
                             "music_battle", "music_boss"})
        EXPECT_TRUE(fs::is_regular_file(folder / (std::string(role) + ".json"))) << role;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        LogCapture log;
        auto clip = AudioLibrary::Load(name);
        for (const auto& line : log.lines()) ADD_FAILURE() << line.text;

        auto data = clip->data();
        float peak = 0.f;
        std::size_t clipped = 0;
        for (float s : data) {
            peak = std::max(peak, std::fabs(s));
            if (std::fabs(s) >= 0.999f) ++clipped;
        }
        EXPECT_GT(peak, 0.1f);
        // Fewer than one sample in a thousand may come near full scale: a clip of 8820 samples may
        // have 8, as 0.001 * 8820 = 8.82.
        EXPECT_LT(double(clipped), 0.001 * double(data.size()));
        // Music has a length range of its own and is not held to the silent ends asked of the
        // other sounds.
        if (name.starts_with("music_")) {
            EXPECT_GE(clip->length(), 8.f);
            EXPECT_LE(clip->length(), 16.f);
        } else {
            EXPECT_LE(clip->length(), 2.5f);
            // Starts and ends in silence: no click.
            EXPECT_LT(std::fabs(data.front()), 0.01f);
            EXPECT_LT(std::fabs(data.back()), 0.01f);
        }
    }
    Engine::Engine::Shutdown();
}

}  // namespace

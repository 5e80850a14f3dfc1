/*
 * Checks how the text members of a RemoteConfig become typed records and how the getters answer
 * from them. Each test fills a local record, not the shared one, and most then call DecodeData()
 * and inspect the result. The interstitial gap also depends on the time since the first launch, so
 * the tests that ask for it move the fixture's clock first.
 */
#include <set>
#include <string>

#include "ServicesFixture.h"

using Quorix::Sdk::AdsConfig;
using Quorix::Sdk::RemoteConfig;

namespace {

using RemoteConfigTest = ServicesTest;

// Copying into an ordered set lets the tests compare names without depending on the order in which
// the config holds them.
std::set<std::string> Blocked(const RemoteConfig& config) {
    return {config.setBlockAds.begin(), config.setBlockAds.end()};
}

TEST_F(RemoteConfigTest, ALoadWithoutRemoteKeysDecodesToTheDefaults) {
    RemoteConfig config;
    EXPECT_TRUE(config.setBlockAds.empty()) << "the default block text is only decoded by a load";
    config.DecodeData();
    EXPECT_EQ(Blocked(config), (std::set<std::string>{"test1", "test2"}));
    ASSERT_TRUE(config.adsConfig);
    EXPECT_EQ(config.adsConfig->listTimeBetweenShowInterstitial, (std::vector<float>{40, 22}));
    EXPECT_EQ(config.adsConfig->listTimeStartToShowInterstitial, (std::vector<float>{60, 300}));
    // No reward text means no record at all, unlike a broken text, which leaves a record with no
    // entries.
    EXPECT_FALSE(config.adsRewardConfig);
    EXPECT_FLOAT_EQ(config.battleResultFactor.coinWinFactor, 5.f);
    EXPECT_FLOAT_EQ(config.battleResultFactor.coinLoseFactor, 2.f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(RemoteConfigTest, TheBlockListIsSplitAtCommasAndTrimmed) {
    RemoteConfig config;
    config.blockAdsStr = "  settings_button_open ,  shop_close ";
    config.DecodeData();
    EXPECT_EQ(Blocked(config), (std::set<std::string>{"settings_button_open", "shop_close"}));
    EXPECT_TRUE(config.IsBlockAds("shop_close"));
    // Only the list is trimmed, not the name asked for: the lookup is exact, so a trailing space
    // makes it miss.
    EXPECT_FALSE(config.IsBlockAds("shop_close "));
}

TEST_F(RemoteConfigTest, APresentListReplacesItsDefaultAndTheOtherMembersStay) {
    RemoteConfig config;
    // A list is replaced whole, not merged by position: [120] over the default {60, 300} gives
    // {120}, not {120, 300}. The unknown "extra" member is passed over.
    config.adsConfigStr =
        R"({"listTimeStartToShowInterstitial": [120], "showAppOpenFirst": true, "extra": 1})";
    config.adsRewardConfigStr = R"({"configs": [{"placement": "Home_Box_Button", "minLevel": 3}]})";
    config.battleResultFactorStr = R"({"coinWinFactor": 7.5})";
    config.DecodeData();
    ASSERT_TRUE(config.adsConfig);
    EXPECT_EQ(config.adsConfig->listTimeStartToShowInterstitial, (std::vector<float>{120}));
    EXPECT_EQ(config.adsConfig->listTimeBetweenShowInterstitial, (std::vector<float>{40, 22}));
    EXPECT_TRUE(config.IsShowAppOpenFirst());
    EXPECT_FLOAT_EQ(config.GetTimeStartToShowInterstitial(), 120.f);
    ASSERT_TRUE(config.adsRewardConfig);
    ASSERT_EQ(config.adsRewardConfig->configs.size(), 1u);
    EXPECT_EQ(config.adsRewardConfig->configs[0].placement, "Home_Box_Button");
    EXPECT_EQ(config.adsRewardConfig->configs[0].minLevel, 3);
    EXPECT_FLOAT_EQ(config.battleResultFactor.coinWinFactor, 7.5f);
    EXPECT_FLOAT_EQ(config.battleResultFactor.coinLoseFactor, 2.f);
    // The log shows the record after decoding, so the default 2.0 appears although the text named
    // only the win factor.
    EXPECT_EQ(Lines("battleResultFactor {\"coinLoseFactor\":2.0,\"coinWinFactor\":7.5}"), 1);
}

// Each broken text falls back on its own, with one logged error; the others still decode.
TEST_F(RemoteConfigTest, BrokenTextsFallBackOneByOne) {
    // Each row breaks one text. An empty string marks the columns that the loop fills with a valid
    // text, which is how the test knows which values must have been decoded.
    struct Case {
        const char* adsConfig;
        const char* adsRewardConfig;
        const char* battleResultFactor;
    } cases[] = {
        {"{not json", "", ""},
        {R"({"timeStartToShowBanner": "10"})", "", ""},
        {R"({"showAppOpenFirst": 1})", "", ""},
        {R"({"listTimeBetweenShowInterstitial": [5, "x"]})", "", ""},
        {"[60, 300]", "", ""},
        {"", "{\"configs\": 5}", ""},
        {"", R"({"configs": [{"placement": "Home_Box_Button", "minLevel": 2.5}]})", ""},
        {"", "", "five"},
        {"", "", R"({"coinWinFactor": null})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.adsConfig) + " | " + c.adsRewardConfig + " | " + c.battleResultFactor);
        log.Clear();
        RemoteConfig config;
        const std::string good = R"({"timeStartToShowBanner": 9})";
        // The first character of an empty string is the terminating zero, so this test picks the
        // valid text for an empty column.
        config.adsConfigStr = *c.adsConfig ? c.adsConfig : good;
        config.adsRewardConfigStr = *c.adsRewardConfig ? c.adsRewardConfig : R"({"configs": []})";
        config.battleResultFactorStr =
            *c.battleResultFactor ? c.battleResultFactor : R"({"coinLoseFactor": 3})";
        config.blockAdsStr = "shop_close";
        config.DecodeData();

        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
        ASSERT_TRUE(config.adsConfig);
        // A broken text gives the default 0, a valid one 9.
        EXPECT_FLOAT_EQ(config.adsConfig->timeStartToShowBanner, *c.adsConfig ? 0.f : 9.f);
        // For the row [5, "x"] this shows that a list failing at its second entry does not leave
        // the 5 behind.
        EXPECT_EQ(config.adsConfig->listTimeBetweenShowInterstitial, (std::vector<float>{40, 22}));
        ASSERT_TRUE(config.adsRewardConfig) << "a broken list still leaves a record, with no entries";
        EXPECT_TRUE(config.adsRewardConfig->configs.empty());
        EXPECT_FLOAT_EQ(config.battleResultFactor.coinWinFactor, 5.f);
        // The valid text sets only the lose factor, to 3, so the win factor above is 5 in every
        // row; a broken text brings the lose factor back to 2.
        EXPECT_FLOAT_EQ(config.battleResultFactor.coinLoseFactor, *c.battleResultFactor ? 2.f : 3.f);
        EXPECT_TRUE(config.IsBlockAds("shop_close"));
    }
}

TEST_F(RemoteConfigTest, ANullPacingRecordMeansNoPacingRecord) {
    RemoteConfig config;
    // This is valid JSON, so it does not count as broken: the record is cleared instead of going
    // back to its defaults, and the getters must cope without one.
    config.adsConfigStr = "null";
    config.DecodeData();
    EXPECT_FALSE(config.adsConfig);
    EXPECT_FLOAT_EQ(config.GetTimeStartToShowInterstitial(), 60.f);
    EXPECT_FLOAT_EQ(config.GetTimeStartToShowAppOpen(), 0.f);
    // At 1000 s the default tiers would give a gap of 22, so the 60 below can only be the fallback
    // used without a record.
    SetSecondsSinceFirstOpen(1000);
    EXPECT_FLOAT_EQ(config.GetTimeBetweenShowInterstitial(), 60.f);
    EXPECT_FALSE(config.IsShowAppOpenFirst());
}

// The gap of the latest tier whose start has strictly passed.
TEST_F(RemoteConfigTest, TheInterstitialGapFollowsTheTiers) {
    // A gap of 60 is the answer when no tier has started or either list is empty. With starts {60,
    // 300, 600} and two gaps, 601 s reaches the third tier, which has no gap of its own, so the
    // second gap, 22, holds.
    struct Case {
        std::vector<float> starts;
        std::vector<float> gaps;
        std::int64_t elapsed;
        float gap;
    } cases[] = {
        {{60, 300}, {40, 22}, 30, 60},  // before the first tier
        {{60, 300}, {40, 22}, 60, 60},  // exactly at the first start: no tier yet
        {{60, 300}, {40, 22}, 61, 40},
        {{60, 300}, {40, 22}, 300, 40},
        {{60, 300}, {40, 22}, 301, 22},
        {{60, 300, 600}, {40, 22}, 400, 22},  // more tiers than gaps: the last gap
        {{60, 300, 600}, {40, 22}, 601, 22},
        {{60, 300}, {40, 22, 10}, 301, 22},  // more gaps than tiers: the tier's own gap
        {{60, 300}, {}, 301, 60},
        {{}, {40, 22}, 301, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("elapsed " + std::to_string(c.elapsed));
        RemoteConfig config;
        // A new RemoteConfig already holds a pacing record before any decoding, so the lists can
        // be set on it directly.
        config.adsConfig->listTimeStartToShowInterstitial = c.starts;
        config.adsConfig->listTimeBetweenShowInterstitial = c.gaps;
        // The time is set from the first launch, not added to the last pass, so the rows do not
        // depend on their order.
        SetSecondsSinceFirstOpen(c.elapsed);
        EXPECT_FLOAT_EQ(config.GetTimeBetweenShowInterstitial(), c.gap);
    }
}

}  // namespace

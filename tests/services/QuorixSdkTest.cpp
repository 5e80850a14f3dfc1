/*
 * Checks that the first launch time, kept in the prefs as decimal seconds, outlives later loads
 * and is replaced when its text is not a number.
 */
#include "ServicesFixture.h"

using Engine::PlayerPrefs;
using Quorix::Sdk::QuorixSdk;

namespace {

using QuorixSdkTest = ServicesTest;

TEST_F(QuorixSdkTest, TheFirstLaunchIsWrittenOnceAndCountedFrom) {
    // The fixture's start-up was the first launch.
    EXPECT_EQ(PlayerPrefs::GetString(QuorixSdk::kPrefTimeFirstOpen), std::to_string(kFirstOpen));
    EXPECT_EQ(QuorixSdk::timeFirstOpen(), kFirstOpen);

    // A load that wrote the time anew would give kFirstOpen + 3600 and no elapsed seconds.
    SetSecondsSinceFirstOpen(3600);
    PlayerPrefs::SetInt(QuorixSdk::kPrefCountPlay, 12);
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    QuorixSdk::LoadSavedValues();  // a later launch
    EXPECT_EQ(QuorixSdk::timeFirstOpen(), kFirstOpen);
    EXPECT_EQ(QuorixSdk::SecondsSinceFirstOpen(), 3600);
    EXPECT_EQ(QuorixSdk::countPlay(), 12);
}

TEST_F(QuorixSdkTest, ABrokenFirstLaunchTimeIsReplacedByThisLaunch) {
    PlayerPrefs::SetString(QuorixSdk::kPrefTimeFirstOpen, "yesterday");
    // The clock moves on so that the replacement, kFirstOpen + 50, differs from what the fixture's
    // own load stored.
    SetSecondsSinceFirstOpen(50);
    QuorixSdk::LoadSavedValues();
    EXPECT_EQ(QuorixSdk::timeFirstOpen(), kFirstOpen + 50);
    EXPECT_EQ(PlayerPrefs::GetString(QuorixSdk::kPrefTimeFirstOpen), std::to_string(kFirstOpen + 50));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

}  // namespace

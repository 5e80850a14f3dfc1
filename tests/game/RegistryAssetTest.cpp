/*
 * Loads settings assets from JSON files and checks what the game sees when a file is right,
 * incomplete, malformed or out of range. The shipped assets are tested first; after that a test
 * writes its own file under the fixture's data directory, points the resource root there and reads
 * the asset through its static accessors. An asset is read on first access and then kept, so the
 * file must be written, and the log capture started, before anything touches the asset. Faulty
 * input is expected to leave the default in place and to log an error, which the tests look up in
 * the capture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "game/core/boot/GameConstant.h"
#include "game/core/registry/FactoryBooster.h"
#include "game/core/registry/FactoryConfig.h"
#include "game/core/registry/FactoryGame.h"
#include "game/core/registry/FactoryMaterial.h"
#include "game/core/registry/FactoryTemplate.h"
#include "game/economy/spread/CurrencySpreadConfigCoin.h"
#include "game/economy/spread/CurrencySpreadConfigGem.h"
#include "game/field/character/FactoryCharacter.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/scene/QFactory.h"
#include "framework/singleton/AssetLimits.h"

using namespace Game;
using Engine::LogCapture;
using Engine::LogLevel;

namespace GameTests {

// Settings assets of the tests' own, each read from a file the test writes.
struct MalformedSettings final : GameAsset<MalformedSettings> {
    // The initialiser is the default that must survive a failed load. It differs from the 0.5 in
    // the test's file, so the two cannot be confused.
    float hitRate = 0.2f;
    template <class V>
    void Fields(V& v) {
        // The string is the JSON key, written exactly as in the file, and the member receives the
        // value.
        v("_hitRate", hitRate);
    }
};

// Two fields, so that a file can set one and leave out the other.
struct PartialSettings final : GameAsset<PartialSettings> {
    int levelMin = 3;
    float factor = 0.75f;
    template <class V>
    void Fields(V& v) {
        v("_levelMin", levelMin);
        v("_factor", factor);
    }
};

// Both members start as Unset, so the expected eases can only have come from the file.
struct EaseSettings final : GameAsset<EaseSettings> {
    Engine::Ease byName = Engine::Ease::Unset;
    Engine::Ease byNumber = Engine::Ease::Unset;
    template <class V>
    void Fields(V& v) {
        v("_byName", byName);
        v("_byNumber", byNumber);
    }
};

// The default is a real ease rather than Unset, which shows that an unknown name leaves the
// member's own value alone instead of clearing it.
struct UnknownEaseSettings final : GameAsset<UnknownEaseSettings> {
    Engine::Ease ease = Engine::Ease::OutQuad;
    template <class V>
    void Fields(V& v) {
        v("_ease", ease);
    }
};

}  // namespace GameTests

namespace {

class RegistryAssetTest : public GameTest {
protected:
    // Writes the asset under its full type name, namespace included, because that name is the file
    // name the loader looks for. Call it before the first access to the asset in a test; a later
    // call would not change values that were already read.
    void PutAsset(const std::string& typeName, const std::string& text) {
        WriteText(dataDir() / "assets" / "SingletonAssets" / (typeName + ".json"), text);
        // The root is the directory above SingletonAssets, since resource paths carry that folder
        // themselves.
        Engine::Resources::SetAssetsRoot(dataDir() / "assets");
    }
};

TEST_F(RegistryAssetTest, TheShippedAssetsLoadCleanly) {
    // The capture has to exist before the first instance() call, because loading errors are logged
    // at that moment.
    LogCapture log;
    EXPECT_NE(FactoryConfig::instance(), nullptr);
    EXPECT_NE(FactoryTemplate::instance(), nullptr);
    EXPECT_NE(FactoryMaterial::instance(), nullptr);
    EXPECT_NE(FactoryGame::instance(), nullptr);
    EXPECT_NE(FactoryBooster::instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The path is relative to the assets root and uses the type name with its namespace.
    EXPECT_EQ(FactoryConfig::resourcePath(), "SingletonAssets/Game.FactoryConfig.json");

    EXPECT_EQ(FactoryConfig::textDamageFloatEase(), Engine::Ease::OutQuad);
    // An empty error log does not show that these fields hold anything, so they are checked as
    // well.
    EXPECT_FALSE(FactoryTemplate::uiNotificationText().empty());
    EXPECT_FALSE(FactoryTemplate::receive().empty());
}

// The mission draw takes the day's missions from these groups and needs enough distinct ones.
TEST_F(RegistryAssetTest, TheShippedMissionsAreEnoughAndDistinct) {
    // The set drops repeated ids while count does not. Ids 101, 102, 101 would give a count of 3
    // and a set of 2, and the last check would fail.
    std::set<MissionID> ids;
    int count = 0;
    for (const MissionConfigGroup& group : FactoryConfig::missionGroups()) {
        EXPECT_FALSE(group.configs().empty());
        for (const MissionConfig& mission : group.configs()) {
            ++count;
            ids.insert(mission.id());
            // The id is streamed as a number so that a failure names the mission at fault.
            EXPECT_GT(mission.condition(), 0) << static_cast<int>(mission.id());
            EXPECT_FALSE(mission.description().empty()) << static_cast<int>(mission.id());
        }
    }
    EXPECT_GE(count, GameConstant::missionCount);
    EXPECT_EQ(static_cast<int>(ids.size()), count);
}

TEST_F(RegistryAssetTest, AMalformedAssetIsReportedOnceByFileAndPlaysOnItsDefaults) {
    // The trailing comma makes the text invalid JSON. The 0.5 before it is readable, so the test
    // also shows that nothing is taken from a file that fails to parse.
    PutAsset("GameTests.MalformedSettings", R"({"_hitRate": 0.5,})");
    LogCapture log;
    EXPECT_EQ(GameTests::MalformedSettings::asset().hitRate, 0.2f);
    // The second read must neither retry the file nor log again, which is why exactly one error is
    // expected below.
    EXPECT_EQ(GameTests::MalformedSettings::asset().hitRate, 0.2f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("SingletonAssets/GameTests.MalformedSettings.json"));
}

TEST_F(RegistryAssetTest, AFieldTheAssetLeavesOutKeepsItsDefault) {
    // The file leaves out _factor, and a missing key is no reason to reject the one that is there.
    PutAsset("GameTests.PartialSettings", R"({"_levelMin": 5})");
    EXPECT_EQ(GameTests::PartialSettings::asset().levelMin, 5);
    EXPECT_EQ(GameTests::PartialSettings::asset().factor, 0.75f);
}

TEST_F(RegistryAssetTest, EasesAreWrittenByNameOrNumber) {
    // The same enum is accepted in both forms: the text "InOutBack" by name, and 3 by its numeric
    // value, OutSine.
    PutAsset("GameTests.EaseSettings", R"({"_byName": "InOutBack", "_byNumber": 3})");
    EXPECT_EQ(GameTests::EaseSettings::asset().byName, Engine::Ease::InOutBack);
    EXPECT_EQ(GameTests::EaseSettings::asset().byNumber, Engine::Ease::OutSine);
}

TEST_F(RegistryAssetTest, AnUnknownEaseNamesTheFieldAndTheName) {
    PutAsset("GameTests.UnknownEaseSettings", R"({"_ease": "Wobbly"})");
    LogCapture log;
    EXPECT_EQ(GameTests::UnknownEaseSettings::asset().ease, Engine::Ease::OutQuad);
    // The message must carry both the key and the rejected text, so the slip can be found in the
    // file.
    EXPECT_TRUE(log.Contains("field '_ease': unknown ease 'Wobbly'"));
}

// A designer's slip in a settings asset (1e308 for a price, a negative duration) must not reach
// the game: the field keeps its default, and the load names the file and the field.
TEST_F(RegistryAssetTest, ANumberOutOfItsRangeKeepsItsDefaultAndNamesTheFileAndField) {
    // One faulty file per case. The asset is the type name that also names the file, the text is
    // the file's content, and the error is what must follow the file name in the log.
    struct Case {
        const char* asset;
        const char* text;
        // Fields inside lists and nested objects are named by a dotted path with indices from
        // zero: '_ratingLevel.1' is the second entry. 1e308 does not fit a float and is therefore
        // reported as inf.
        const char* error;
        // Where the file also holds a good value, such as the 40 for _priceIncrease or the 5 for
        // _iceFree, most checks ask for it too: one bad field must not discard its neighbours. A
        // list with a bad entry falls back as a whole.
        std::function<bool()> defaultKept;
    } cases[] = {
        {"Game.FactoryCharacter", R"({"_priceBase": 1e308, "_priceIncrease": 40})",
         "field '_priceBase': inf is not between 0 and 1000000000; the default 160 is kept",
         [] { return FactoryCharacter::priceBase() == 160.f && FactoryCharacter::priceIncrease() == 40.f; }},
        {"Game.FactoryCharacter", R"({"_healthBarDuration": -0.3})",
         "field '_healthBarDuration': -0.3 is not between 0 and 10; the default 0.3 is kept",
         [] { return FactoryCharacter::healthBarDuration() == 0.3f; }},
        {"Game.FactoryBooster", R"({"iceTime": -3, "_iceFree": 5})",
         "field 'iceTime': -3 is not between 0 and 600; the default 3 is kept",
         [] { return FactoryBooster::iceDuration() == 3.f && FactoryBooster::iceFree() == 5; }},
        {"Game.FactoryConfig", R"({"_ratingLevel": [3, -7], "_textDamageFadeOutDuration": -1})",
         "field '_ratingLevel.1': -7 is not between 1 and 100000; the default list is kept",
         [] { return FactoryConfig::ratingLevel().empty() && FactoryConfig::textDamageFadeOutDuration() == 0.f; }},
        {"Game.FactoryConfig", R"({"_missionConfigGroups": [{"_configs": [{"_id": 101, "_rewardCount": -5}]}]})",
         "field '_missionConfigGroups.0._configs.0._rewardCount': -5 is not between 0 and 1000000000; the default 0 is "
         "kept",
         [] { return FactoryConfig::missionGroups().at(0).configs().at(0).rewardCount() == 0.f; }},
        {"Game.CurrencySpreadConfigCoin", R"({"_flyDuration": 1e39, "_sfxEnd": {"_clip": "c", "_volumeScale": 9}})",
         "field '_sfxEnd._volumeScale': 9 is not between 0 and 4; the default 1 is kept",
         [] { return CurrencySpreadConfigCoin::asset().sfxEnd().volumeScale() == 1.f; }},
        {"Game.CurrencySpreadConfigGem", R"({"_flyCurve": [{"time": 0, "value": 0}, {"time": 3, "value": 1}]})",
         "field '_flyCurve': must have keys at times 0 to 1 with values -10 to 10; the default is kept",
         [] { return CurrencySpreadConfigGem::asset().flyCurve().empty(); }},
        {"Game.FactoryMaterial", R"({"_encyclopediaCharacterLocked": {"r": 0.2, "a": -1}})",
         "field '_encyclopediaCharacterLocked.a': -1 is not between 0 and 1; the default 1 is kept",
         [] { return FactoryMaterial::encyclopediaCharacterLocked().r == 0.2f; }},
        {"Quorix.Framework.QFactory", R"({"_sceneTransitionLoadDuration": -0.1})",
         "field '_sceneTransitionLoadDuration': -0.1 is not between 0 and 10; the default 0.1 is kept",
         [] { return Quorix::Framework::QFactory::sceneTransitionLoadDuration() == 0.1f; }},
        {"Quorix.Framework.FactoryAudio", R"({"_fieldMerge": {"_clip": "merge", "_type": 4}})",
         "field '_fieldMerge._type': 4 is not between 0 and 1; the default 0 is kept",
         [] { return Quorix::Framework::FactoryAudio::fieldMerge().type() == Quorix::Framework::AudioType::Sound; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Restarts the fixture by hand between cases. FactoryCharacter and FactoryConfig each
        // appear twice, and since assets are read once, the second case would otherwise get the
        // values of the first. The calls stay paired with gtest's own SetUp before the loop and
        // TearDown after it.
        TearDown();
        SetUp();
        PutAsset(c.asset, c.text);
        // A new capture per case, so that a message from an earlier case cannot satisfy this one.
        // It starts before defaultKept, whose first call triggers the load.
        LogCapture log;
        EXPECT_TRUE(c.defaultKept());
        EXPECT_TRUE(c.defaultKept()) << "read once";
        // If the message is missing, the first captured line is printed instead; front() needs the
        // check for an empty log.
        EXPECT_TRUE(log.Contains(std::string("SingletonAssets/") + c.asset + ".json: " + c.error))
            << (log.lines().empty() ? "" : log.lines().front().text);
    }
}

// Every authored default must itself be in range, or a fallback would be no better than the slip.
TEST_F(RegistryAssetTest, EveryDefaultIsInsideItsRange) {
    using Quorix::Framework::AssetLimits;
    // Takes a default-constructed object, so its members hold the authored defaults and not values
    // from a file. The argument's type selects the matching limits, and the result is a list of
    // messages that is empty when the defaults are in range.
    const auto defaults = [](auto fresh) { return AssetLimits<decltype(fresh)>::Check(fresh); };
    for (const std::vector<std::string>& errors :
         {defaults(FactoryCharacter()), defaults(FactoryConfig()), defaults(FactoryBooster()),
          defaults(FactoryMaterial()), defaults(CurrencySpreadConfigCoin()), defaults(CurrencySpreadConfigGem()),
          defaults(MissionConfig()), defaults(Quorix::Framework::QFactory()),
          defaults(Quorix::Framework::FactoryAudio()), defaults(Quorix::Framework::AudioConfig())})
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

}  // namespace

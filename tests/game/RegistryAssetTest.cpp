#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "game/core/boot/GameConstant.h"
#include "game/core/registry/FactoryBooster.h"
#include "game/core/registry/FactoryConfig.h"
#include "game/core/registry/FactoryGame.h"
#include "game/core/registry/FactoryMaterial.h"
#include "game/core/registry/FactoryTemplate.h"

using namespace Game;
using Engine::LogCapture;
using Engine::LogLevel;

namespace GameTests {

// Settings assets of the tests' own, each read from a file the test writes.
struct MalformedSettings final : GameAsset<MalformedSettings> {
    float hitRate = 0.2f;
    template <class V>
    void Fields(V& v) {
        v("_hitRate", hitRate);
    }
};

struct PartialSettings final : GameAsset<PartialSettings> {
    int levelMin = 3;
    float factor = 0.75f;
    template <class V>
    void Fields(V& v) {
        v("_levelMin", levelMin);
        v("_factor", factor);
    }
};

struct EaseSettings final : GameAsset<EaseSettings> {
    Engine::Ease byName = Engine::Ease::Unset;
    Engine::Ease byNumber = Engine::Ease::Unset;
    template <class V>
    void Fields(V& v) {
        v("_byName", byName);
        v("_byNumber", byNumber);
    }
};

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
    void PutAsset(const std::string& typeName, const std::string& text) {
        WriteText(dataDir() / "assets" / "SingletonAssets" / (typeName + ".json"), text);
        Engine::Resources::SetAssetsRoot(dataDir() / "assets");
    }
};

TEST_F(RegistryAssetTest, TheShippedAssetsLoadCleanly) {
    LogCapture log;
    EXPECT_NE(FactoryConfig::instance(), nullptr);
    EXPECT_NE(FactoryTemplate::instance(), nullptr);
    EXPECT_NE(FactoryMaterial::instance(), nullptr);
    EXPECT_NE(FactoryGame::instance(), nullptr);
    EXPECT_NE(FactoryBooster::instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(FactoryConfig::resourcePath(), "SingletonAssets/Game.FactoryConfig.json");

    EXPECT_EQ(FactoryConfig::textDamageFloatEase(), Engine::Ease::OutQuad);
    EXPECT_FALSE(FactoryTemplate::uiNotificationText().empty());
    EXPECT_FALSE(FactoryTemplate::receive().empty());
}

// The mission draw takes the day's missions from these groups and needs enough distinct ones.
TEST_F(RegistryAssetTest, TheShippedMissionsAreEnoughAndDistinct) {
    std::set<MissionID> ids;
    int count = 0;
    for (const MissionConfigGroup& group : FactoryConfig::missionGroups()) {
        EXPECT_FALSE(group.configs().empty());
        for (const MissionConfig& mission : group.configs()) {
            ++count;
            ids.insert(mission.id());
            EXPECT_GT(mission.condition(), 0) << static_cast<int>(mission.id());
            EXPECT_FALSE(mission.description().empty()) << static_cast<int>(mission.id());
        }
    }
    EXPECT_GE(count, GameConstant::missionCount);
    EXPECT_EQ(static_cast<int>(ids.size()), count);
}

TEST_F(RegistryAssetTest, AMalformedAssetIsReportedOnceByFileAndPlaysOnItsDefaults) {
    PutAsset("GameTests.MalformedSettings", R"({"_hitRate": 0.5,})");
    LogCapture log;
    EXPECT_EQ(GameTests::MalformedSettings::asset().hitRate, 0.2f);
    EXPECT_EQ(GameTests::MalformedSettings::asset().hitRate, 0.2f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("SingletonAssets/GameTests.MalformedSettings.json"));
}

TEST_F(RegistryAssetTest, AFieldTheAssetLeavesOutKeepsItsDefault) {
    PutAsset("GameTests.PartialSettings", R"({"_levelMin": 5})");
    EXPECT_EQ(GameTests::PartialSettings::asset().levelMin, 5);
    EXPECT_EQ(GameTests::PartialSettings::asset().factor, 0.75f);
}

TEST_F(RegistryAssetTest, EasesAreWrittenByNameOrNumber) {
    PutAsset("GameTests.EaseSettings", R"({"_byName": "InOutBack", "_byNumber": 3})");
    EXPECT_EQ(GameTests::EaseSettings::asset().byName, Engine::Ease::InOutBack);
    EXPECT_EQ(GameTests::EaseSettings::asset().byNumber, Engine::Ease::OutSine);
}

TEST_F(RegistryAssetTest, AnUnknownEaseNamesTheFieldAndTheName) {
    PutAsset("GameTests.UnknownEaseSettings", R"({"_ease": "Wobbly"})");
    LogCapture log;
    EXPECT_EQ(GameTests::UnknownEaseSettings::asset().ease, Engine::Ease::OutQuad);
    EXPECT_TRUE(log.Contains("field '_ease': unknown ease 'Wobbly'"));
}

}  // namespace

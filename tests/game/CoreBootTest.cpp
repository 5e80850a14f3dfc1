/*
 * Checks what the game sets up at boot and how its scene manager keeps battle state. The boot
 * tests prepare global state or a settings file, call an init function, then read the engine,
 * audio or haptics values it should have changed. The manager tests create a GameManager object,
 * post battle events on the bus and read the result through static getters, which must also answer
 * when no manager exists.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/StaticBus.h"
#include "game/core/boot/GameConstant.h"
#include "game/core/boot/GameManager.h"
#include "game/core/boot/GameMasterInit.h"
#include "game/core/data/DataSettings.h"
#include "platform/haptics/Haptics.h"

using namespace Game;
using Engine::Application;
using Engine::GameObject;
using Quorix::Framework::StaticBus;

namespace {

class CoreBootTest : public GameTest {};

TEST_F(CoreBootTest, OnAPhoneTheFrameRateFollowsTheDisplayUpTo60WithoutVSync) {
    struct Case {
        int refreshRate;
        int targetFrameRate;
    };
    for (const Case c : {Case{120, 60}, Case{60, 60}, Case{30, 30}}) {
        // Clears the rates left by the previous case, so that each result comes from its own
        // InitFrameRate call. The target is the smaller of the refresh rate and 60: 120 gives 60,
        // while 30 stays 30.
        Application::Reset();
        Application::SetScreenRefreshRate(c.refreshRate);
        GameMasterInit::InitFrameRate(true);
        EXPECT_EQ(Application::targetFrameRate(), c.targetFrameRate) << c.refreshRate;
        EXPECT_EQ(Application::vSyncCount(), 0) << c.refreshRate;
    }
}

TEST_F(CoreBootTest, ElsewhereTheFrameRateAndVSyncAreLeftAlone) {
    Application::SetScreenRefreshRate(144);
    Application::SetTargetFrameRate(90);
    GameMasterInit::InitFrameRate(false);
    EXPECT_EQ(Application::targetFrameRate(), 90);
    // The test does not set vSync itself; 1 is the value it had before the call.
    EXPECT_EQ(Application::vSyncCount(), 1);
    GameMasterInit::RuntimeInit();  // this desktop build is not a phone
    EXPECT_EQ(Application::targetFrameRate(), 90);
}

TEST_F(CoreBootTest, TheHapticsSwitchFollowsTheSavedVibrationSettingOneWay) {
    // The file has to be written before RuntimeInit, which picks up the saved value and passes it
    // on to the haptics switch.
    WriteBlockFile(DataSettings::fileName(), {{"_vibration", false}});
    GameMasterInit::RuntimeInit();
    EXPECT_FALSE(Platform::Haptics::enabled());

    DataSettings::vibration().SetValue(true);
    EXPECT_TRUE(Platform::Haptics::enabled());
    DataSettings::vibration().SetValue(false);
    EXPECT_FALSE(Platform::Haptics::enabled());

    // Changing the switch directly must not write back: the setting keeps the false it was given
    // above.
    Platform::Haptics::SetEnabled(true);
    EXPECT_FALSE(DataSettings::vibration().value());
}

TEST_F(CoreBootTest, TheAudioVolumesFollowTheSavedSettingsOneWay) {
    using Quorix::Framework::AudioManager;
    WriteBlockFile(DataSettings::fileName(), {{"_musicVolume", 0.3f}, {"_soundVolume", 0.6f}});
    GameMasterInit::RuntimeInit();
    EXPECT_EQ(AudioManager::volumeMusic.value(), 0.3f);
    EXPECT_EQ(AudioManager::volumeSound.value(), 0.6f);

    // After init the link is live: a changed setting reaches the audio volume at once, with no
    // further init call or frame.
    DataSettings::musicVolume().SetValue(0.8f);
    DataSettings::soundVolume().SetValue(0.f);
    EXPECT_EQ(AudioManager::volumeMusic.value(), 0.8f);
    EXPECT_EQ(AudioManager::volumeSound.value(), 0.f);

    // The reverse direction is not linked, so the saved music volume stays at 0.8 when the audio
    // side moves to 0.1.
    AudioManager::volumeMusic.SetValue(0.1f);
    EXPECT_EQ(DataSettings::musicVolume().value(), 0.8f);
}

TEST_F(CoreBootTest, PlayerAndEnemyLayersAreLookedUpByName) {
    // The engine's own layer table names both, as the running game has it.
    Engine::LayerMask::Reset();
    GameConstant::RuntimeInit();
    // Despite the getter's name the value is a layer index, not a bit mask.
    EXPECT_EQ(GameConstant::layerMaskPlayer(), Engine::LayerMask::NameToLayer("Player"));
    EXPECT_EQ(GameConstant::layerMaskEnemy(), Engine::LayerMask::NameToLayer("Enemy"));
    // A name that is not found gives -1, so without these two checks the comparisons above could
    // pass with a missing layer on both sides.
    EXPECT_GE(GameConstant::layerMaskPlayer(), 0);
    EXPECT_GE(GameConstant::layerMaskEnemy(), 0);
    EXPECT_NE(GameConstant::layerMaskPlayer(), GameConstant::layerMaskEnemy());

    Engine::LayerMask::SetLayerName(20, "Player");
    // The getters still return the indices found by the first RuntimeInit, which is how the old
    // slots are addressed here. Clearing them leaves Player only at 20 and Enemy nowhere.
    Engine::LayerMask::SetLayerName(GameConstant::layerMaskPlayer(), "");
    Engine::LayerMask::SetLayerName(GameConstant::layerMaskEnemy(), "");
    GameConstant::RuntimeInit();
    EXPECT_EQ(GameConstant::layerMaskPlayer(), 20);
    EXPECT_EQ(GameConstant::layerMaskEnemy(), -1);
    // The layer table is global, so the renamed layers are undone before other tests use it.
    Engine::LayerMask::Reset();
}

class GameManagerTest : public GameTest {
protected:
    static GameManager* CreateManager() {
        return GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
};

TEST_F(GameManagerTest, TheStateBecomesStartedWithTheBattleAndStaysSo) {
    GameManager* manager = CreateManager();
    EXPECT_EQ(GameManager::instance(), manager);
    EXPECT_EQ(GameManager::state(), GameState::None);
    StaticBus<EventBattleStart>::Post({});
    EXPECT_EQ(GameManager::state(), GameState::Started);
    // A second start event must leave the state as it is, neither toggling nor resetting it.
    StaticBus<EventBattleStart>::Post({});
    EXPECT_EQ(GameManager::state(), GameState::Started);
}

TEST_F(GameManagerTest, ANewSceneBringsANewManagerThatStartsAtNone) {
    GameManager* first = CreateManager();
    StaticBus<EventBattleStart>::Post({});
    // Destroying the manager clears the static instance, and the state getter falls back to None
    // instead of keeping Started.
    GameObject::DestroyImmediate(first->gameObject());
    EXPECT_EQ(GameManager::instance(), nullptr);
    EXPECT_EQ(GameManager::state(), GameState::None);
    StaticBus<EventBattleStart>::Post({});  // nobody left to hear it

    CreateManager();
    EXPECT_EQ(GameManager::state(), GameState::None);
}

TEST_F(GameManagerTest, SceneSettingsAreReadThroughTheLiveManager) {
    // With no manager alive the static getters answer with defaults, false and nullptr, so callers
    // need not check for an instance first.
    EXPECT_FALSE(GameManager::useWaveConfig());
    EXPECT_EQ(GameManager::BossPos(), nullptr);
    GameManager* manager = CreateManager();
    GameObject* bossPos = GameObject::Create("BossPos");
    GameObject* bulletStart = GameObject::Create("PumpkinBulletStart");
    GameObject* chaseEnd = GameObject::Create("ChaseSkillEnd");
    manager->SetUseWaveConfig(true);
    manager->SetBossPos(bossPos->transform());
    manager->SetPumpkinBulletStart(bulletStart->transform());
    manager->SetChaseSkillEnd(chaseEnd->transform());
    EXPECT_TRUE(GameManager::useWaveConfig());
    EXPECT_EQ(GameManager::BossPos(), bossPos->transform());
    EXPECT_EQ(GameManager::pumpkinBulletStart(), bulletStart->transform());
    EXPECT_EQ(manager->ChaseSkillEnd(), chaseEnd->transform());

    // The manager does not keep the scene object alive: once it is destroyed the getter gives
    // nullptr rather than a dangling pointer.
    GameObject::DestroyImmediate(bossPos);
    EXPECT_EQ(GameManager::BossPos(), nullptr);
}

}  // namespace

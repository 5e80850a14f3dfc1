/*
 * Checks the framework's component singletons, plain singletons and settings read from JSON
 * assets, together with the component that relays application events. The small types declared
 * between the tests are sample clients: the settings list their keys in Fields and, where numbers
 * are bounded, their ranges in Limits. Settings are read on request, so a test writes its files
 * before it expects values. Frames are run by hand because scene loads and object destruction take
 * effect in a frame, not in the call that asks for them.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "framework/app/AppCallback.h"
#include "framework/data/SavedEngineTypes.h"
#include "framework/singleton/AssetSingleton.h"
#include "framework/singleton/AssetSingletonRegistry.h"
#include "framework/singleton/ComponentSingleton.h"
#include "framework/singleton/Singleton.h"

using namespace Quorix::Framework;
using Engine::GameObject;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::SceneManager;

namespace FrameworkTests {

class Keeper final : public ComponentSingleton<Keeper> {};

// Returning false from keepAcrossScenes leaves the instance in the active scene, so it is
// destroyed with that scene. Keeper takes the default, which keeps it.
class SceneOnly final : public ComponentSingleton<SceneOnly> {
protected:
    bool keepAcrossScenes() const override { return false; }
};

class SingletonTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        SceneManager::RegisterScene("Splash", nullptr);
        SceneManager::RegisterScene("Game", nullptr);
    }
    // The manager's LoadScene just requests the load; the frame after it carries it out. Without
    // that frame the old scene would still be active in the next check.
    static void LoadScene(const char* name) {
        SceneManager::LoadScene(name);
        Frame();
    }
};

TEST_F(SingletonTest, TheInstanceIsCreatedOnFirstUseAndSurvivesSceneLoads) {
    EXPECT_FALSE(Keeper::hasInstance());
    Keeper* keeper = Keeper::instance();
    ASSERT_NE(keeper, nullptr);
    // The created object is named after the qualified type, hangs under a service object and sits
    // in the persistent scene, which is why the load below leaves it alone.
    EXPECT_EQ(keeper->gameObject()->name(), "FrameworkTests.Keeper");
    EXPECT_EQ(keeper->transform()->parent()->gameObject()->name(), "SingletonService");
    EXPECT_EQ(keeper->gameObject()->scene(), SceneManager::persistentScene());
    EXPECT_EQ(Keeper::instance(), keeper);

    LoadScene("Game");
    EXPECT_TRUE(Keeper::hasInstance());
    EXPECT_EQ(Keeper::instance(), keeper);
    EXPECT_FALSE(Keeper::isDestroyed());
}

// An instance placed in the scene by hand is taken over instead of a new one being made. The
// component that comes second loses, and its whole GameObject goes with it, not just the
// component.
TEST_F(SingletonTest, ASceneObjectIsFoundAndASecondOneRemovesItsWholeObject) {
    LoadScene("Game");
    GameObject* placed = GameObject::Create("PlacedKeeper");
    Keeper* first = placed->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::instance(), first);

    GameObject* duplicate = GameObject::Create("DuplicateKeeper");
    duplicate->AddComponent<Keeper>();
    // A Ref turns false once its object is destroyed; a raw pointer would dangle after the frame
    // that carries out the destruction.
    Engine::Ref<GameObject> duplicateRef = duplicate;
    Frame();
    EXPECT_FALSE(duplicateRef);
    EXPECT_EQ(Keeper::instance(), first);
    EXPECT_FALSE(Keeper::isDestroyed());
}

TEST_F(SingletonTest, ASingletonThatBelongsToOneSceneGoesWithItAndIsMadeAgain) {
    LoadScene("Splash");
    SceneOnly* first = SceneOnly::instance();
    EXPECT_EQ(first->gameObject()->scene(), SceneManager::activeScene());

    LoadScene("Game");
    EXPECT_FALSE(SceneOnly::hasInstance());
    // The destroyed mark lasts until the next request, when instance() makes a new object and
    // clears it. After a quit, as the next test shows, it stays.
    EXPECT_TRUE(SceneOnly::isDestroyed());
    SceneOnly* second = SceneOnly::instance();
    // Not compared with first, which points to a destroyed object whose address may have been
    // reused.
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(SceneOnly::isDestroyed());
}

TEST_F(SingletonTest, AfterQuitNoInstanceIsGivenOrMade) {
    Keeper::instance();
    Engine::Application::RunQuitHandlers();
    EXPECT_EQ(Keeper::instance(), nullptr);
    EXPECT_TRUE(Keeper::isDestroyed());
    EXPECT_FALSE(Keeper::hasInstance());
}

TEST_F(SingletonTest, ANewWorldAfterShutdownMakesAFreshInstance) {
    Keeper::instance();
    Engine::Application::RunQuitHandlers();
    // After a quit, requests give null; shutting the engine down and then resetting the
    // application is what lets them succeed again.
    Engine::Engine::Shutdown();
    Engine::Application::Reset();
    EXPECT_NE(Keeper::instance(), nullptr);
}

// Writes every relayed notification into a journal.
class Relay {
public:
    std::vector<std::string> heard;
    void AppCallback_Update() { heard.push_back("update"); }
    void AppCallback_LateFrame() { heard.push_back("late"); }
    void AppCallback_PhysicsStep() { heard.push_back("physics"); }
    // Writes "quit:1" if the relay can still be reached while it announces the quit, "quit:0" if
    // not.
    void AppCallback_Quit() { heard.push_back("quit:" + std::to_string(AppCallback::instance() != nullptr)); }
    void AppCallback_Pause(bool paused) { heard.push_back(paused ? "pause" : "resume"); }
    void AppCallback_Focus(bool focused) { heard.push_back(focused ? "focus" : "blur"); }
    void AppCallback_SceneChanged(const SceneManager::SceneInfo& previous, Engine::Scene& current) {
        heard.push_back("scene:" + previous.name + ">" + current.name());
    }
};

TEST_F(SingletonTest, AppCallbackRelaysFramesApplicationEventsAndSceneChanges) {
    LoadScene("Splash");
    Relay relay;
    AppCallback* app = AppCallback::instance();
    app->eventUpdate.Subscribe(&relay, &Relay::AppCallback_Update);
    app->eventLateFrame.Subscribe(&relay, &Relay::AppCallback_LateFrame);
    app->eventPhysicsStep.Subscribe(&relay, &Relay::AppCallback_PhysicsStep);
    app->eventApplicationPause.Subscribe(&relay, &Relay::AppCallback_Pause);
    app->eventApplicationFocus.Subscribe(&relay, &Relay::AppCallback_Focus);
    app->eventActiveSceneChanged.Subscribe(&relay, &Relay::AppCallback_SceneChanged);
    app->eventApplicationQuit.Subscribe(&relay, &Relay::AppCallback_Quit);

    Frame(0.f);  // the relay starts, so it takes part in physics steps
    relay.heard.clear();
    Frame(0.02f);  // exactly one physics step
    EXPECT_EQ(relay.heard, (std::vector<std::string>{"physics", "update", "late"}));

    relay.heard.clear();
    // Pause and focus are announced inside the call, so they precede the next frame's entries. The
    // scene change is announced after that frame's late entry.
    Engine::Application::NotifyPause(true);
    Engine::Application::NotifyPause(false);
    Engine::Application::NotifyFocus(false);
    SceneManager::LoadScene("Game");
    Engine::Engine::Step(0.f);
    Engine::Application::RunQuitHandlers();
    EXPECT_EQ(relay.heard, (std::vector<std::string>{"pause", "resume", "blur", "update", "late",
                                                      "scene:Splash>Game", "quit:1"}));
    EXPECT_EQ(AppCallback::instance(), nullptr);
}

struct Counter : Singleton<Counter> {
    int value = 0;
};

TEST(PlainSingletonTest, OneObjectMadeOnFirstUse) {
    Counter::Instance().value = 4;
    EXPECT_EQ(Counter::Instance().value, 4);
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
}

// Settings assets; every test world starts with none loaded.
struct Reward {
    int coins = 0;
    float chance = 1.f;
    // Hands each field to the visitor together with its JSON key. The key, not the member name,
    // ties a field to the file.
    template <class V>
    void Fields(V& v) {
        v("_coins", coins);
        v("_chance", chance);
    }
    // Ranges use member pointers, so they can be stated without an object. The keys repeat those
    // in Fields, and the limits also hold for a Reward inside another asset's list.
    template <class L>
    static void Limits(L& l) {
        l("_coins", &Reward::coins, 0, 1000);
        l("_chance", &Reward::chance, 0.f, 1.f);
    }
};

// Its defaults differ from the authored values, so a test can tell a loaded field from a kept one:
// the hit rate is 0.2 here and 0.5 in the file.
struct SettingsGood final : AssetSingleton<SettingsGood> {
    float vibrationHitRate = 0.2f;
    int dailyRewardLevelMin = 3;
    std::vector<int> ratingLevel;
    Engine::Vector2 fontSize{40.f, 60.f};
    Engine::Color playerColor{1.f, 1.f, 1.f, 1.f};
    std::vector<Reward> rewards;
    template <class V>
    void Fields(V& v) {
        v("_vibrationHitRate", vibrationHitRate);
        v("_dailyRewardLevelMin", dailyRewardLevelMin);
        v("_ratingLevel", ratingLevel);
        v("_textDamageFontSize", fontSize);
        v("_textDamagePlayerColor", playerColor);
        v("_rewards", rewards);
    }
};
enum class Tier { Low = 0, High = 1 };
struct SettingsOutOfRange final : AssetSingleton<SettingsOutOfRange> {
    float price = 160.f;
    float duration = 0.5f;
    int levelMin = 3;
    Tier tier = Tier::Low;
    std::vector<int> levels{3, 7};
    Engine::Color color{1.f, 1.f, 1.f, 1.f};
    std::vector<Reward> rewards;
    template <class V>
    void Fields(V& v) {
        v("_price", price);
        v("_duration", duration);
        v("_levelMin", levelMin);
        v("_tier", tier);
        v("_levels", levels);
        v("_color", color);
        v("_rewards", rewards);
    }
    // A list's range holds for each element and a colour's for each channel. The rewards are left
    // out, since Reward brings limits of its own.
    template <class L>
    static void Limits(L& l) {
        using S = SettingsOutOfRange;
        l("_price", &S::price, 0.f, 1e9f);
        l("_duration", &S::duration, 0.f, 10.f);
        l("_levelMin", &S::levelMin, 1, 100);
        l("_tier", &S::tier, Tier::Low, Tier::High);
        l("_levels", &S::levels, 1, 100);
        l("_color", &S::color, 0.f, 1.f);
    }
};
struct SettingsLate final : AssetSingleton<SettingsLate> {
    int value = 1;
    template <class V>
    void Fields(V& v) {
        v("_value", value);
    }
};
// Never given a file, so that validation has a missing asset to report.
struct SettingsMissing final : AssetSingleton<SettingsMissing> {
    template <class V>
    void Fields(V&) {}
};
struct SettingsMalformed final : AssetSingleton<SettingsMalformed> {
    template <class V>
    void Fields(V&) {}
};
struct SettingsWrongType final : AssetSingleton<SettingsWrongType> {
    std::vector<Reward> rewards;
    template <class V>
    void Fields(V& v) {
        v("_rewards", rewards);
    }
};

class AssetSingletonTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The base fixture's data folder becomes the assets root, so a test finds just the assets
        // it has written.
        Engine::Resources::SetAssetsRoot(dataDir());
    }
    void TearDown() override {
        Engine::Resources::SetAssetsRoot("");
        FrameworkTest::TearDown();
    }
    void PutAsset(const std::string& typeName, const std::string& text) {
        Write(dataDir() / "SingletonAssets" / (typeName + ".json"), text);
    }
    // Covers the sample types except SettingsMissing. SettingsOutOfRange gets an empty object,
    // which is valid and leaves its defaults, so it adds no validation error. SettingsMalformed
    // has a trailing comma, and SettingsWrongType a string where the second reward needs an
    // integer.
    void PutEveryAsset() {
        PutAsset("FrameworkTests.SettingsGood",
                 R"({"_vibrationHitRate": 0.5, "_ratingLevel": [5, 12], "_textDamageFontSize": {"y": 72},
                     "_textDamagePlayerColor": {"r": 0.5, "g": 0, "b": 0}, "_rewards": [{"_coins": 100}],
                     "_designerNote": "ignored"})");
        PutAsset("FrameworkTests.SettingsLate", R"({"_value": 9})");
        PutAsset("FrameworkTests.SettingsOutOfRange", "{}");
        PutAsset("FrameworkTests.SettingsMalformed", R"({"_value": 9,})");
        PutAsset("FrameworkTests.SettingsWrongType", R"({"_rewards": [{"_coins": 1}, {"_coins": "many"}]})");
    }
};

TEST_F(AssetSingletonTest, LoadsAuthoredValuesAndKeepsDefaultsForFieldsLeftOut) {
    PutEveryAsset();
    EXPECT_EQ(SettingsGood::resourcePath(), "SingletonAssets/FrameworkTests.SettingsGood.json");
    const SettingsGood* settings = SettingsGood::instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->vibrationHitRate, 0.5f);
    EXPECT_EQ(settings->dailyRewardLevelMin, 3);
    EXPECT_EQ(settings->ratingLevel, (std::vector<int>{5, 12}));
    // Nested values merge member by member: the file gives y, so x keeps 40. In the same way the
    // colour's alpha keeps 1.
    EXPECT_EQ(settings->fontSize.x, 40.f);
    EXPECT_EQ(settings->fontSize.y, 72.f);
    EXPECT_EQ(settings->playerColor.r, 0.5f);
    EXPECT_EQ(settings->playerColor.a, 1.f);
    ASSERT_EQ(settings->rewards.size(), 1u);
    EXPECT_EQ(settings->rewards[0].coins, 100);
    EXPECT_EQ(settings->rewards[0].chance, 1.f);
    EXPECT_EQ(SettingsGood::instance(), settings);
}

// A failed lookup is not remembered, so the same request works once the file exists.
TEST_F(AssetSingletonTest, AMissingAssetGivesNoInstanceAndIsLookedUpAgain) {
    LogCapture log;
    EXPECT_EQ(SettingsLate::instance(), nullptr);
    EXPECT_TRUE(log.Contains("SingletonAssets/FrameworkTests.SettingsLate.json: not found"));
    PutEveryAsset();
    ASSERT_NE(SettingsLate::instance(), nullptr);
    EXPECT_EQ(SettingsLate::instance()->value, 9);
}

TEST_F(AssetSingletonTest, ValidationNamesEachBadAssetWithItsFileAndReason) {
    PutEveryAsset();
    LogCapture log;
    // The registry also holds the framework's own assets, which this test's assets root lacks.
    std::vector<std::string> errors = AssetSingletonRegistry::ValidateAll();
    const auto ours = [](const std::string& e) { return e.find("FrameworkTests.") != std::string::npos; };
    // Counted before they are erased: validation logs these errors too, and the log check below
    // needs them on top of the three.
    const auto foreign = std::count_if(errors.begin(), errors.end(), [&](const std::string& e) { return !ours(e); });
    std::erase_if(errors, [&](const std::string& e) { return !ours(e); });
    ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0].rfind("SingletonAssets/FrameworkTests.SettingsMalformed.json: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("syntax error"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[1], "SingletonAssets/FrameworkTests.SettingsMissing.json: not found in the assets");
    // "_rewards.1._coins" is a path of field, index counted from 0, and member, so it points at
    // the second reward.
    EXPECT_EQ(errors[2], "SingletonAssets/FrameworkTests.SettingsWrongType.json: field '_rewards.1._coins': "
                         "expected an integer, found string");
    EXPECT_EQ(log.Count(LogLevel::Error), 3 + foreign);
    EXPECT_NE(SettingsGood::instance(), nullptr);  // validation loaded the good ones
    EXPECT_EQ(SettingsMissing::instance(), nullptr);
    EXPECT_EQ(SettingsMalformed::instance(), nullptr);
    EXPECT_EQ(SettingsWrongType::instance(), nullptr);
}

// Numbers outside their ranges: each is one error naming the file and the field, once, and keeps
// its default; everything else in the file still applies.
TEST_F(AssetSingletonTest, ANumberOutOfItsRangeIsOneErrorAndKeepsItsDefault) {
    // 1e308 fits a double but not a float, so it is reported as inf. Five more numbers miss their
    // ranges, while the 50 for _levelMin, the red channel and the first reward are good and must
    // still be applied.
    PutAsset("FrameworkTests.SettingsOutOfRange",
             R"({"_price": 1e308, "_duration": -2, "_levelMin": 50, "_tier": 7, "_levels": [5, 0, 9],
                 "_color": {"r": 0.5, "g": 3}, "_rewards": [{"_coins": 20, "_chance": 0.5}, {"_coins": -4}]})");
    LogCapture log;
    const SettingsOutOfRange* settings = SettingsOutOfRange::instance();
    ASSERT_NE(settings, nullptr) << "the asset loads; only the bad fields fall back";
    EXPECT_EQ(settings->price, 160.f);
    EXPECT_EQ(settings->duration, 0.5f);
    EXPECT_EQ(settings->levelMin, 50);
    EXPECT_EQ(settings->tier, Tier::Low);
    // One bad number rejects the whole list: [5, 0, 9] falls back to {3, 7}, not to {5, 9}.
    // Colours go by channel and rewards by member, so their good parts stay.
    EXPECT_EQ(settings->levels, (std::vector<int>{3, 7}));
    EXPECT_EQ(settings->color.r, 0.5f);
    EXPECT_EQ(settings->color.g, 1.f);
    ASSERT_EQ(settings->rewards.size(), 2u);
    EXPECT_EQ(settings->rewards[0].coins, 20);
    EXPECT_EQ(settings->rewards[0].chance, 0.5f);
    EXPECT_EQ(settings->rewards[1].coins, 0);

    // The lines follow the order of Fields. A single number quotes its default, while a list just
    // says that the default list is kept.
    const std::string file = "SingletonAssets/FrameworkTests.SettingsOutOfRange.json: ";
    const std::vector<std::string> expected{
        file + "field '_price': inf is not between 0 and 1000000000; the default 160 is kept",
        file + "field '_duration': -2 is not between 0 and 10; the default 0.5 is kept",
        file + "field '_tier': 7 is not between 0 and 1; the default 0 is kept",
        file + "field '_levels.1': 0 is not between 1 and 100; the default list is kept",
        file + "field '_color.g': 3 is not between 0 and 1; the default 1 is kept",
        file + "field '_rewards.1._coins': -4 is not between 0 and 1000; the default 0 is kept",
    };
    EXPECT_EQ(log.Count(LogLevel::Error), int(expected.size()));
    for (const std::string& line : expected) EXPECT_TRUE(log.Contains(line)) << line;

    // Start-up validation reports the same lines without logging them again.
    log.Clear();
    std::vector<std::string> errors = AssetSingletonRegistry::ValidateAll();
    std::erase_if(errors, [](const std::string& e) { return e.find("SettingsOutOfRange") == std::string::npos; });
    EXPECT_EQ(errors, expected);
    EXPECT_FALSE(log.Contains("SettingsOutOfRange"));
}

}  // namespace FrameworkTests

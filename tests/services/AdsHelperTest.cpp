/*
 * Checks the game-facing ad layer, from placement names and level gates up to the buttons, popup
 * and toast that use it, against a fake ad adapter. A test typically loads configuration, builds
 * its UI objects under one canvas, steps the engine, injects a tap and then reads the fake's show
 * counters and the recorded outcomes. A rewarded result arrives when the test closes the fake ad,
 * or during the tap itself when no ad gets on screen. The level index, the watched-ad counter and
 * the remote configuration are shared by all tests, so the fixture puts them back around each one.
 */
#include <memory>
#include <vector>

#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "services/ads/QuorixAdsSdk.h"
#include "services/ads/game/AdsGameLink.h"
#include "services/ads/game/AdsHelper.h"
#include "services/ads/game/AdsRewardRemote.h"
#include "services/ads/game/UIButtonAdsInterstitial.h"
#include "services/ads/game/UIButtonAdsReward.h"
#include "services/ads/game/UIPopupAdsInterstitial.h"
#include "services/remote/RemoteServiceManager.h"
#include "services/ui/UINotificationText.h"

using namespace Quorix::Sdk;

namespace {

// Zero-based, while minLevel counts from one: index 2 is judged as level 3.
int s_levelIndex = 0;
int s_watched = 0;
// A plain function rather than a lambda, so TearDown can name the same subscriber again to remove
// it.
void CountWatched() {
    ++s_watched;
}

// The game-side ad pieces over an ad network the test controls, on a canvas with a toast template.
class AdsHelperTest : public ServicesTest {
protected:
    // Not owned: the SDK holds the fake after InitAds. Tests use this pointer to set its answers,
    // read its counters and close its ads.
    FakeAdsManager* ads = nullptr;
    Engine::RectTransform* canvas = nullptr;

    void SetUp() override {
        ServicesTest::SetUp();
        auto fake = std::make_unique<FakeAdsManager>();
        // Taken before the move, which leaves the unique_ptr empty.
        ads = fake.get();
        QuorixAdsSdk::InitAds(std::move(fake));
        AdsHelper::RuntimeInit();
        s_levelIndex = 0;
        s_watched = 0;
        // The lambda reads the global on each call, so a test changes level by assigning
        // s_levelIndex, with no new binding.
        AdsGameLink::BindLevelIndex([] { return s_levelIndex; });
        AdsGameLink::eventAdWatched.Subscribe(&CountWatched);
        canvas = Engine::RectTransform::From(
            Engine::GameObject::Create<Engine::RectTransform>("Canvas")->transform());
        canvas->gameObject()->AddComponent<Engine::Canvas>();
        // Registers a builder, not a toast: tests look for the toast after something has asked for
        // a message.
        Engine::Templates::Register(UINotificationText::kDefaultTemplate, &BuildToast);
    }

    void TearDown() override {
        // These bindings live outside the fixture object, so they are undone by hand before the
        // base class tears down the rest.
        AdsGameLink::eventAdWatched.Unsubscribe(&CountWatched);
        AdsGameLink::BindLevelIndex(nullptr);
        LoadRemote("");  // no placement map for the next test
        ServicesTest::TearDown();
    }

    // A remote configuration load with this reward list.
    static void LoadRemote(const std::string& adsRewardConfigStr) {
        // Starts from a fresh RemoteConfig, so a load also drops whatever an earlier test step put
        // in the other fields, the ad block list included.
        RemoteConfig config;
        config.adsRewardConfigStr = adsRewardConfigStr;
        config.DecodeData();
        RemoteConfig::CONFIG() = config;
        // Raised last: listeners such as AdsRewardRemote judge their placement during this call,
        // so the decoded configuration must already be in place.
        RemoteServiceManager::eventRemoteConfigLoaded.Invoke();
    }

    static void BuildToast(Engine::GameObject& root) {
        using namespace Engine;
        auto* toast = RectTransform::From(
            GameObject::Create<RectTransform>("UINotificationText", root.transform())->transform());
        toast->SetAnchors({0, 0}, {1, 1});
        // The restart test reads the fade from this group's alpha.
        toast->gameObject()->AddComponent<CanvasGroup>();
        auto* component = toast->gameObject()->AddComponent<UINotificationText>();
        auto* box = RectTransform::From(GameObject::Create<RectTransform>("Box", toast)->transform());
        box->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
        box->SetSizeDelta({800, 120});
        component->SetTxtMain(box->gameObject()->AddComponent<Text>());
    }

    // Searches the scene afresh on each call, so comparing two results tells a reused toast from a
    // second one.
    static UINotificationText* Toast() {
        return Engine::SceneManager::FindObjectOfType<UINotificationText>(true);
    }

    // A rewarded-ad button on the canvas, pressed by a tap in its middle.
    UIButtonAdsReward* RewardButton(AdsRewardPlacement placement, std::vector<bool>* outcomes) {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("BtnAdsReward", canvas);
        auto* rect = Engine::RectTransform::From(go->transform());
        rect->SetSizeDelta({400, 200});
        go->AddComponent<Engine::Image>();
        go->AddComponent<Engine::Button>();
        auto* button = go->AddComponent<UIButtonAdsReward>();
        button->SetPlacement(placement);
        // The listener keeps the raw pointer, so the vector has to outlive any press of this
        // button or any ad it opened.
        button->eventReward.Add([outcomes](bool earned) { outcomes->push_back(earned); });
        return button;
    }
    // Sends pointer down and up at the target's centre with a frame after each, so the button sees
    // a press and a release in separate frames. The target needs a RectTransform, and whatever the
    // tap triggers synchronously has happened by the time this returns.
    static void Press(const Engine::Component* target) {
        const Engine::Vector2 at = Engine::RectTransform::From(target->transform())->canvasRect().center();
        Engine::Input::InjectPointerDown(0, at);
        Engine::Engine::Step(1.f / 60.f);
        Engine::Input::InjectPointerUp(0, at);
        Engine::Engine::Step(1.f / 60.f);
    }
};

// The two directions are not inverses. TextOf gives lower case, the form used by the block list,
// while Parse wants the exact member name, the form used by the reward list. Feeding
// "home_spawn_button" back into Parse therefore yields nullopt. The accented letter in the second
// name has to come through unchanged.
TEST_F(AdsHelperTest, PlacementsTravelAsLowerCaseMemberNames) {
    EXPECT_EQ(kAdsInterPlacementNames.TextOf(AdsInterPlacement::Battle_Result_Button_Close),
              "battle_result_button_close");
    EXPECT_EQ(kAdsInterPlacementNames.TextOf(AdsInterPlacement::Míssion_Close), "míssion_close");
    EXPECT_EQ(kAdsRewardPlacementNames.TextOf(AdsRewardPlacement::CurrencyRefill_Button_Coin),
              "currencyrefill_button_coin");
    EXPECT_EQ(kAdsRewardPlacementNames.Parse("Home_Spawn_Button"), AdsRewardPlacement::Home_Spawn_Button);
    EXPECT_EQ(kAdsRewardPlacementNames.Parse("home_spawn_button"), std::nullopt)
        << "member names are case-sensitive";
}

TEST_F(AdsHelperTest, ABlockedPlacementNeverShowsAnInterstitialButRewardedAdsIgnoreTheList) {
    // An old enough install and 100 s of running time clear the pacing gates, which leaves the
    // block list as the one reason for a refusal.
    SetSecondsSinceFirstOpen(1000);
    RunUntilRealtime(100);
    RemoteConfig::CONFIG().blockAdsStr = "settings_button_open, home_box_button";
    // The block list is checked against decoded data, so changing the string needs another decode
    // before it counts.
    RemoteConfig::CONFIG().DecodeData();

    AdsHelper::ShowInterstitial(AdsInterPlacement::Settings_Button_Open);
    EXPECT_EQ(ads->interstitialShows, 0);
    // Asked straight after the refusal and still shown: a blocked request does not restart the gap
    // between interstitials.
    AdsHelper::ShowInterstitial(AdsInterPlacement::Settings_Button_Close);
    EXPECT_EQ(ads->interstitialShows, 1);

    AdsHelper::ShowRewarded([](bool) {}, AdsRewardPlacement::Home_Box_Button);
    EXPECT_EQ(ads->rewardedShows, 1);
}

// At index 2 the level is 3, which is below 5 and keeps Home_Box_Button off, but is at least 2 and
// lets Booster_Ice through.
TEST_F(AdsHelperTest, TheRemoteListGatesPlacementsByLevel) {
    LoadRemote(R"({"configs": [{"placement": "Home_Box_Button", "minLevel": 5},
                               {"placement": "Booster_Ice", "minLevel": 2}]})");
    s_levelIndex = 2;  // level 3
    EXPECT_FALSE(AdsHelper::IsAdsPlacementEnabled(AdsRewardPlacement::Home_Box_Button));
    EXPECT_TRUE(AdsHelper::IsAdsPlacementEnabled(AdsRewardPlacement::Booster_Ice));
    EXPECT_TRUE(AdsHelper::IsAdsPlacementEnabled(AdsRewardPlacement::Home_Spawn_Button))
        << "unlisted: always enabled";
    // Level 5 against a minimum of 5: the minimum itself is enough.
    s_levelIndex = 4;
    EXPECT_TRUE(AdsHelper::IsAdsPlacementEnabled(AdsRewardPlacement::Home_Box_Button));
}

// The rebuild keeps the entries before the first it cannot take.
TEST_F(AdsHelperTest, ABrokenRemoteListKeepsTheEntriesBeforeTheBreak) {
    // The level index stays 0 here, so a kept entry with minLevel 9 shows up as a disabled
    // placement. An unknown name, a repeated placement and a name in the wrong case each end the
    // rebuild at that point. In the repeated case the first entry's 9 must stand, since the second
    // entry's minLevel of 1 would enable the placement at level 1.
    struct Case {
        const char* list;
        bool boxGated;
        bool iceGated;
    } cases[] = {
        {R"({"configs": [{"placement": "Home_Box_Button", "minLevel": 9}, {"placement": "Nope", "minLevel": 9},
                         {"placement": "Booster_Ice", "minLevel": 9}]})",
         true, false},
        {R"({"configs": [{"placement": "Home_Box_Button", "minLevel": 9}, {"placement": "Home_Box_Button", "minLevel": 1},
                         {"placement": "Booster_Ice", "minLevel": 9}]})",
         true, false},
        {R"({"configs": [{"placement": "home_box_button", "minLevel": 9}, {"placement": "Booster_Ice", "minLevel": 9}]})",
         false, false},
        {R"({"configs": null})", false, false},
        {"null", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Seeds a Booster_Ice gate, so the false in iceGated proves that the following load
        // cleared the old entries even when it stopped early or had no list at all.
        LoadRemote(
            R"({"configs": [{"placement": "Booster_Ice", "minLevel": 9}]})");  // replaced by the next load
        LoadRemote(c.list);
        EXPECT_EQ(!AdsHelper::IsAdsPlacementEnabled(AdsRewardPlacement::Home_Box_Button), c.boxGated);
        EXPECT_EQ(!AdsHelper::IsAdsPlacementEnabled(AdsRewardPlacement::Booster_Ice), c.iceGated);
    }
}

TEST_F(AdsHelperTest, ARewardButtonGrantsWhatTheAdPays) {
    std::vector<bool> outcomes;
    UIButtonAdsReward* button = RewardButton(AdsRewardPlacement::Home_Spawn_Button, &outcomes);
    // Gives the new components a frame to start and lay out before the tap relies on them.
    Engine::Engine::Step(1.f / 60.f);

    Press(button);
    EXPECT_EQ(ads->rewardedShows, 1);
    // Opening the ad is not enough: the button hears nothing until the ad closes.
    EXPECT_TRUE(outcomes.empty());
    ads->CloseRewarded(true);
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    EXPECT_EQ(s_watched, 1);

    // The same button works again after its first ad, and each ad adds exactly one outcome.
    Press(button);
    ads->CloseRewarded(false);
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
    EXPECT_EQ(s_watched, 1) << "an ad closed early is no watched ad";
}

// Index 2 is level 3, short of the minimum of 5. The reward arrives inside Press with no ad to
// close, so code listening to the button cannot tell this grant from a watched ad.
TEST_F(AdsHelperTest, APlacementNotEnabledYetGrantsWithoutAnAdAndCountsAWatchedAd) {
    LoadRemote(R"({"configs": [{"placement": "Home_Box_Button", "minLevel": 5}]})");
    s_levelIndex = 2;
    std::vector<bool> outcomes;
    UIButtonAdsReward* button = RewardButton(AdsRewardPlacement::Home_Box_Button, &outcomes);
    Engine::Engine::Step(1.f / 60.f);
    Press(button);
    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    EXPECT_EQ(ads->rewardedShows, 0);
    EXPECT_EQ(s_watched, 1);
}

// With no ad to show the player is told so, and the button hears "not rewarded" at once: also when
// the ad was ready but failed to display, rather than waiting for the next ad to close.
TEST_F(AdsHelperTest, WithoutAnAdToShowAToastSaysSoAndNothingIsGranted) {
    // The shows field separates the two failures: an ad that is not ready is never asked for,
    // whereas a display failure comes after the fake has counted the show.
    struct Case {
        const char* name;
        bool ready;
        bool displayFails;
        int shows;
    } cases[] = {
        {"no ad ready", false, false, 0},
        {"the ad fails to display", true, true, 1},
    };
    for (const Case& c : cases) {
        // One fake serves both cases, so its answers and counters are set anew each time.
        ads->rewardedReady = c.ready;
        ads->rewardedDisplayFails = c.displayFails;
        ads->rewardedShows = 0;
        s_watched = 0;
        std::vector<bool> outcomes;
        UIButtonAdsReward* button = RewardButton(AdsRewardPlacement::Home_Spawn_Button, &outcomes);
        Engine::Engine::Step(1.f / 60.f);
        Press(button);
        EXPECT_EQ(ads->rewardedShows, c.shows) << c.name;
        EXPECT_EQ(outcomes, (std::vector<bool>{false})) << c.name;
        EXPECT_EQ(s_watched, 0) << c.name;
        UINotificationText* toast = Toast();
        ASSERT_NE(toast, nullptr) << c.name;
        EXPECT_EQ(toast->message(), "No ads available at the moment, try again later!") << c.name;
        EXPECT_TRUE(toast->gameObject()->activeInHierarchy()) << c.name;
        EXPECT_EQ(toast->transform()->parent(), canvas) << c.name << ": on the popup layer";
        // Removes the button before the next case puts another on the same spot, where both would
        // lie under the tap, and before its outcomes vector goes out of scope.
        Engine::GameObject::DestroyImmediate(button->gameObject());

        // The next ad that shows reports only to its own caller.
        ads->rewardedReady = true;
        ads->rewardedDisplayFails = false;
        bool later = false;
        // Goes past the button on purpose: had the failed request left its callback behind,
        // closing this ad would append true to outcomes.
        AdsHelper::ShowRewarded([&later](bool earned) { later = earned; }, AdsRewardPlacement::Home_Box_Button);
        ads->CloseRewarded(true);
        EXPECT_TRUE(later) << c.name;
        EXPECT_EQ(outcomes, (std::vector<bool>{false})) << c.name;
    }
}

TEST_F(AdsHelperTest, TheToastRestartsForANewMessageAndHidesOnRealTime) {
    UINotificationText::Push("first");
    UINotificationText* toast = Toast();
    ASSERT_NE(toast, nullptr);

    // A second message 0.3 s later restarts the same toast; it is gone 1.8 s after that, on real time.
    Engine::Time::SetTimeScale(0.f);
    // With the time scale at zero, scaled time stands still, so any progress of the toast from
    // here on comes from real time.
    RunFor(0.3);
    UINotificationText::Push("second");
    EXPECT_EQ(Toast(), toast);
    EXPECT_EQ(toast->message(), "second");
    // Had the fade not started over, the toast would be 0.5 s into its first run instead of 0.2 s
    // into a new one.
    RunFor(0.2);
    auto* group = toast->GetComponent<Engine::CanvasGroup>();
    EXPECT_GT(group->alpha(), 0.3f);
    EXPECT_LT(group->alpha(), 0.9f) << "fading in again";
    // Now 1.75 s after the second message and 2.05 s after the first: still visible only because
    // the 1.8 s began again.
    RunFor(1.55);
    EXPECT_TRUE(toast->gameObject()->activeSelf());
    // At 1.85 s the new run is over.
    RunFor(0.1);
    EXPECT_FALSE(toast->gameObject()->activeSelf());
}

TEST_F(AdsHelperTest, AdsRewardRemoteAnnouncesWhetherItsPlacementShowsAnAd) {
    auto* go = Engine::GameObject::Create("Remote");
    auto* remote = go->AddComponent<AdsRewardRemote>();
    remote->SetPlacement(AdsRewardPlacement::Booster_Rocket);
    std::vector<std::pair<bool, bool>> heard;  // (active, deactive)
    remote->eventActive.Add([&heard](bool active) { heard.push_back({active, false}); });
    // Fills in the pair that eventActive has just pushed, so the component must raise eventActive
    // first: on an empty vector back() would be undefined.
    remote->eventDeactive.Add([&heard](bool deactive) { heard.back().second = deactive; });
    Engine::Engine::Step(1.f / 60.f);
    EXPECT_EQ(heard, (std::vector<std::pair<bool, bool>>{{true, false}}));

    // Index 0 is level 1, below the minimum of 3, so the load alone flips the announcement without
    // another frame.
    LoadRemote(R"({"configs": [{"placement": "Booster_Rocket", "minLevel": 3}]})");
    EXPECT_EQ(heard.back(), (std::pair<bool, bool>{false, true}));
    Engine::GameObject::DestroyImmediate(go);
    // Raises the load event once more, with the component gone, to show that its handler went with
    // it.
    LoadRemote("");
    EXPECT_EQ(heard.size(), 2u) << "unsubscribed once destroyed";
}

TEST_F(AdsHelperTest, AnInterstitialButtonAsksAtItsPlacement) {
    SetSecondsSinceFirstOpen(1000);
    RunUntilRealtime(100);
    // Written straight into the decoded set, so it has to be the lower-case text that TextOf
    // gives. As this is the sole entry, the refusal below also proves that the button asked under
    // its own placement.
    RemoteConfig::CONFIG().setBlockAds = {"shop_close"};
    auto* go = Engine::GameObject::Create<Engine::RectTransform>("BtnShopClose", canvas);
    Engine::RectTransform::From(go->transform())->SetSizeDelta({300, 120});
    go->AddComponent<Engine::Image>();
    go->AddComponent<Engine::Button>();
    auto* button = go->AddComponent<UIButtonAdsInterstitial>();
    button->SetPlacement(AdsInterPlacement::Shop_Close);
    Engine::Engine::Step(1.f / 60.f);
    Press(button);
    EXPECT_EQ(ads->interstitialShows, 0);
    RemoteConfig::CONFIG().setBlockAds.clear();
    Press(button);
    EXPECT_EQ(ads->interstitialShows, 1);
}

TEST_F(AdsHelperTest, APopupAsksForAnInterstitialEachTimeItStartsClosing) {
    SetSecondsSinceFirstOpen(1000);
    RunUntilRealtime(100);
    auto* go = Engine::GameObject::Create<Engine::RectTransform>("Shop", canvas);
    go->AddComponent<Engine::CanvasGroup>();
    auto* popup = go->AddComponent<Quorix::Framework::UIPopupBehaviour>();
    go->AddComponent<UIPopupAdsInterstitial>()->SetPlacement(AdsInterPlacement::Shop_Close);
    // Lets the opening run to its end. Closing is checked from the settled Shown phase, and
    // opening must not have asked for an ad.
    RunFor(0.5);
    ASSERT_EQ(popup->phase(), Quorix::Framework::UIPopupBehaviour::Phase::Shown);
    EXPECT_EQ(ads->interstitialShows, 0);
    // No frame runs between this call and the check, so the request comes from Close itself and
    // not from the end of the closing animation.
    popup->Close();
    EXPECT_EQ(ads->interstitialShows, 1) << "asked as closing begins";
}

}  // namespace

/*
 * Checks two ways of handing out gifts: a home box that opens free after a countdown or earlier
 * for an ad, and a popup that pays a whole list of rewards for one ad. Tests move time with
 * whole-second frames, press buttons through their click events and let a test ad service answer.
 * Both ways end in a received-items popup, which TakeReceived reads and closes. The countdown and
 * the openings left belong to BoxCountTime, not to the box, so destroying and rebuilding the box
 * acts as a scene reload, and only Restart brings five openings back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "MetaFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/ads/AdsRewardLink.h"
#include "game/core/data/DataBooster.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataTutorial.h"
#include "game/core/events/meta/EventTutorialBox.h"
#include "game/economy/receive/Receive.h"
#include "game/economy/receive/ReceiveItem.h"
#include "game/meta/box/Box.h"
#include "game/meta/box/BoxCountTime.h"
#include "game/meta/gift/SpecialGift.h"
#include "game/meta/gift/SpecialGiftItem.h"

namespace GameTests {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Game::BoosterType;
using Game::GiftItem;
using Game::GiftType;
using Quorix::Framework::StaticBus;

// Counts the box hint events. The subscriber is a plain function, so that the same address can be
// given to Unsubscribe later.
int g_tutorialBox = 0;
void CountTutorialBox(const Game::EventTutorialBox&) { ++g_tutorialBox; }

// Five bundles with one distinct thing each, so a test can tell which bundle an opening paid.
std::vector<Game::BoxConfig> Bundles() {
    // Openings pay these entries from first to last, and the popup lists a bundle's items in the
    // order written here: the first opening shows 100 coins, then one healing booster.
    return {Game::BoxConfig{{GiftItem(GiftType::COIN, 100), GiftItem(GiftType::BOOSTER, 1, BoosterType::Healing)}},
            Game::BoxConfig{{GiftItem(GiftType::GEM, 5)}},
            Game::BoxConfig{{GiftItem(GiftType::BOOSTER, 2, BoosterType::Rocket)}},
            Game::BoxConfig{{GiftItem(GiftType::BOOSTER, 3, BoosterType::Ice)}},
            Game::BoxConfig{{GiftItem(GiftType::BOOSTER, 4, BoosterType::KnockBack), GiftItem(GiftType::COIN, 1000)}}};
}

// A canvas, test ads, a received-items popup whose rows keep their icon's name, and a home box.
class GiftTest : public GameTest {
protected:
    static constexpr const char* kReceive = "Test.Receive";
    static constexpr const char* kGift = "Test.SpecialGift";

    // Set by BuildBox and not owned: the scene holds the object. After a test destroys the box or
    // restarts, the pointer is stale until BuildBox runs again, so Press must not be called in
    // between.
    Game::Box* box = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        g_tutorialBox = 0;
        TestRewardedAds::Bind();
        StaticBus<Game::EventTutorialBox>::Subscribe(&CountTutorialBox);
        GameObject::Create<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        Engine::Templates::Register(kReceive, [](GameObject& root) {
            GameObject* go = InstantPopup(root, "Receive");
            auto* receive = go->AddComponent<Game::Receive>();
            receive->SetRootGrid(Child(go, "Grid")->transform());
            // The popup builds its rows from this template name, so it must match the one
            // registered just below.
            receive->SetItemIcon("Test.ReceiveRow");
        });
        Engine::Templates::Register("Test.ReceiveRow", [](GameObject& root) {
            GameObject* row = Child(&root, "ReceiveItem");
            auto* item = row->AddComponent<Game::ReceiveItem>();
            item->SetText(Child(row, "Text")->AddComponent<Engine::Text>());
            item->SetImgIcon(Child(row, "Icon")->transform());
        });
        // Each icon template adds a child named after itself, which is how TakeReceived can tell
        // icons apart. The lambda keeps only the pointer, which stays valid because it points to a
        // string literal.
        for (const char* icon : {"Icon.Healing", "Icon.Rocket", "Icon.Ice", "Icon.KnockBack", "Icon.Coin", "Icon.Gem"})
            Engine::Templates::Register(icon, [icon](GameObject& root) { Child(&root, icon); });
    }

    void TearDown() override {
        // The bus is static and does not belong to this fixture, so the subscription made in SetUp
        // is taken back here.
        StaticBus<Game::EventTutorialBox>::Unsubscribe(&CountTutorialBox);
        TestRewardedAds::Unbind();
        GameTest::TearDown();
    }

    // The home screen's box, as a scene load builds it.
    Game::Box* BuildBox() {
        GameObject* go = GameObject::Create<RectTransform>("BtnOpen");
        // Held until Release, so that the box wakes with its texts, badges, icons and bundles
        // already set.
        go->Hold();
        auto* button = go->AddComponent<Engine::Button>();
        box = go->AddComponent<Game::Box>();
        box->SetTimeText(Child(go, "TimeText")->AddComponent<Engine::Text>());
        box->SetBtnOpen(button);
        box->SetBadges(Child(go, "IconAds"), Child(go, "IconOpen"));
        // Coin and gem rows have to fill the booster field too. Healing there does not clash with
        // the healing row, because the gift type differs.
        box->SetItemIcons({{GiftType::BOOSTER, BoosterType::Healing, "Icon.Healing"},
                           {GiftType::BOOSTER, BoosterType::Rocket, "Icon.Rocket"},
                           {GiftType::BOOSTER, BoosterType::Ice, "Icon.Ice"},
                           {GiftType::BOOSTER, BoosterType::KnockBack, "Icon.KnockBack"},
                           {GiftType::COIN, BoosterType::Healing, "Icon.Coin"},
                           {GiftType::GEM, BoosterType::Healing, "Icon.Gem"}});
        box->SetBoxConfigs(Bundles());
        box->SetReceive(kReceive);
        go->Release();
        // A default frame of 1/60 s lets the box start without using up a visible second: a new
        // countdown still reads 300 afterwards.
        Frame();
        return box;
    }

    static void Seconds(int seconds) {
        // One frame per second rather than one long step, so that the box passes through every
        // value of the countdown on its way.
        for (int i = 0; i < seconds; ++i) Frame(1.f);
    }
    void Press() {
        box->GetComponent<Engine::Button>()->onClick().Invoke();
        // The frame lets the opening take effect, so callers can read the received-items popup
        // right away.
        Frame();
    }
    static Engine::Text* TimeText(Game::Box& b) {
        return b.transform()->Find("TimeText")->gameObject()->GetComponent<Engine::Text>();
    }
    // Reads the child's own active flag, so the answer does not depend on whether the box itself
    // is hidden.
    static bool Shown(Game::Box& b, const char* name) { return b.transform()->Find(name)->gameObject()->activeSelf(); }

    // What the open received-items popup lists, "icon xN" per row; then it is closed.
    static std::vector<std::string> TakeReceived() {
        std::vector<std::string> rows;
        auto* receive = Engine::SceneManager::FindObjectOfType<Game::Receive>();
        // With no popup open the list is empty, so a comparison fails with a readable message
        // instead of a crash.
        if (!receive) return rows;
        Engine::Transform* grid = receive->rootGrid();
        for (int i = 0; i < grid->childCount(); ++i) {
            Engine::Transform* row = grid->GetChild(i);
            Engine::Transform* icon = row->Find("Icon");
            // A row without an icon gives an empty name, which shows up in the comparison as a
            // missing prefix.
            const std::string name = icon && icon->childCount() ? icon->GetChild(0)->name() : "";
            rows.push_back(name + " " + row->gameObject()->GetComponent<Game::ReceiveItem>()->text()->text());
        }
        // The popup has to go before the next opening, or the search by type could find the old
        // list again.
        GameObject::Destroy(receive->gameObject());
        Frame();
        return rows;
    }
};

TEST_F(GiftTest, TheBoxCountsFiveMinutesThenShakesAndOpensForFree) {
    BuildBox();
    Game::BoxCountTime* count = Game::BoxCountTime::Instance();
    EXPECT_EQ(count->timeCountDown, 300);
    EXPECT_EQ(TimeText(*box)->text(), "05:00");
    EXPECT_TRUE(Shown(*box, "IconAds"));
    EXPECT_FALSE(Shown(*box, "IconOpen"));

    struct Step {
        int seconds;
        const char* text;
    };
    // The waits add up: 300 - 1 = 299 is 04:59, 299 - 294 = 5 is 00:05, and 5 - 4 = 1 is 00:01.
    // The box must not shake even at the last second.
    for (const Step& step : {Step{1, "04:59"}, Step{294, "00:05"}, Step{4, "00:01"}}) {
        Seconds(step.seconds);
        EXPECT_EQ(TimeText(*box)->text(), step.text);
        EXPECT_FALSE(box->isShaking());
    }
    EXPECT_EQ(g_tutorialBox, 0);
    // The 300th second brings the countdown to zero, and the box turns from its ad look to its
    // open look.
    Seconds(1);
    EXPECT_TRUE(box->isShaking());
    EXPECT_FALSE(TimeText(*box)->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(*box, "IconOpen"));
    EXPECT_FALSE(Shown(*box, "IconAds"));
    // The box stays ready for three more seconds, so a hint raised again on each frame would push
    // the count above one.
    Seconds(3);
    EXPECT_EQ(g_tutorialBox, 1) << "the box's hint is asked for once";

    Press();
    EXPECT_EQ(TestRewardedAds::requests, 0) << "a ready box opens without an ad";
    EXPECT_EQ(count->countNumber, 4);
    EXPECT_EQ(count->timeCountDown, 300) << "the next countdown starts";
    EXPECT_FALSE(box->isShaking());
    EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"Icon.Coin x100", "Icon.Healing x1"}));
}

TEST_F(GiftTest, EachOpeningPaysTheNextBundleAndASixthNeverComes) {
    Game::DataCurrency::coin().SetValue(0.f);
    Game::DataCurrency::gem().SetValue(0.f);
    // Booster counts may not start at zero, so they are noted here and the checks below add the
    // expected gain. Coins and gems are set to zero instead.
    const int healing = Game::DataBooster::healing().value(), rocket = Game::DataBooster::rocket().value(),
              ice = Game::DataBooster::ice().value(), knockBack = Game::DataBooster::knockBack().value();
    BuildBox();
    struct Opening {
        // Amounts are running totals since the start, while the list holds only what that opening
        // paid. Coins stay at 100 until the fifth bundle adds 1000, which gives 1100.
        float coins, gems;
        int healing, rocket, ice, knockBack;
        std::vector<std::string> listed;
    };
    const std::vector<Opening> openings = {
        {100.f, 0.f, 1, 0, 0, 0, {"Icon.Coin x100", "Icon.Healing x1"}},
        {100.f, 5.f, 1, 0, 0, 0, {"Icon.Gem x5"}},
        {100.f, 5.f, 1, 2, 0, 0, {"Icon.Rocket x2"}},
        {100.f, 5.f, 1, 2, 3, 0, {"Icon.Ice x3"}},
        {1100.f, 5.f, 1, 2, 3, 4, {"Icon.KnockBack x4", "Icon.Coin x1000"}},
    };
    for (std::size_t i = 0; i < openings.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "opening " << i + 1 << " (for an ad, mid-countdown)");
        // Ten seconds leave the countdown at 290, so the box is not ready and each press has to
        // ask for an ad.
        Seconds(10);
        Press();
        EXPECT_EQ(TestRewardedAds::requests, int(i) + 1);
        EXPECT_EQ(TestRewardedAds::lastPlacement, Game::Box::s_adsPlacement);
        const Opening& o = openings[i];
        EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), o.coins);
        EXPECT_FLOAT_EQ(Game::DataCurrency::gem().value(), o.gems);
        EXPECT_EQ(Game::DataBooster::healing().value(), healing + o.healing);
        EXPECT_EQ(Game::DataBooster::rocket().value(), rocket + o.rocket);
        EXPECT_EQ(Game::DataBooster::ice().value(), ice + o.ice);
        EXPECT_EQ(Game::DataBooster::knockBack().value(), knockBack + o.knockBack);
        EXPECT_EQ(TakeReceived(), o.listed);
        // The restart of the countdown is checked after the first four openings only; after the
        // fifth the box is hidden.
        if (i + 1 < openings.size()) {
            EXPECT_EQ(Game::BoxCountTime::Instance()->timeCountDown, 300);
        }
    }
    EXPECT_TRUE(Game::DataTutorial::box().value()) << "asking for the ad ends the box's hint";
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "gone after five openings";

    // The next scene load of the same run builds the box hidden; a new run has five again.
    GameObject::Destroy(box->gameObject());
    Frame();
    // The new box finds no openings left in BoxCountTime and so hides itself.
    BuildBox();
    EXPECT_FALSE(box->gameObject()->activeSelf());
    Restart();
    // The restart shut the engine down along with the canvas made in SetUp, so a new one is needed
    // before the box is built.
    GameObject::Create<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
    BuildBox();
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_EQ(Game::BoxCountTime::Instance()->countNumber, 5);
}

TEST_F(GiftTest, AFailedAdOpensNothingAndAReloadKeepsTheCountdown) {
    BuildBox();
    Seconds(100);
    // At 200 seconds left the press needs an ad, and this makes the ad report failure.
    TestRewardedAds::result = false;
    Press();
    EXPECT_EQ(Game::BoxCountTime::Instance()->countNumber, 5);
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Game::Receive>(), nullptr);

    // A scene reload (after a battle) finds the countdown where it was.
    GameObject::Destroy(box->gameObject());
    Frame();
    BuildBox();
    // Still 200, so neither the failed ad nor the rebuild restarted the countdown: 200 = 3 * 60 +
    // 20, shown as 03:20.
    EXPECT_EQ(Game::BoxCountTime::Instance()->timeCountDown, 200);
    EXPECT_EQ(TimeText(*box)->text(), "03:20");
}

TEST_F(GiftTest, TimeStringsAreMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Both parts are padded to two digits, as in 299 = 4 * 60 + 59, and a negative time is shown
    // as zero.
    for (const Case& c : {Case{299, "04:59"}, Case{5, "00:05"}, Case{300, "05:00"}, Case{0, "00:00"}, Case{-3, "00:00"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Game::Box::ConvertIntToTimeString(c.seconds), c.text);
    }
}

// Stands in for the service layer's rewarded-ad button: the test raises its reward event itself.
class GiftAdsButton final : public Quorix::Framework::UIButtonBase {
public:
    // Carries true for an ad that earned its reward and false for a failed one. The gift popup is
    // handed a pointer to this list, so the list has to live inside the button.
    Engine::ListenerList<bool> eventReward;
};

class SpecialGiftTest : public GiftTest {
protected:
    void SetUp() override {
        GiftTest::SetUp();
        Engine::Templates::Register("Test.GiftItem", [](GameObject& root) {
            GameObject* go = Child(&root, "SpecialGiftItem");
            auto* item = go->AddComponent<Game::SpecialGiftItem>();
            item->SetImgIcon(Child(go, "ImgIcon")->transform());
            item->SetTextQuantity(Child(go, "TextQuantity")->AddComponent<Engine::Text>());
        });
    }

    // Must be called before the popup is created. The template runs later, so it keeps its own
    // copies of the rewards and the duration. The default duration of zero leaves the popup open
    // at once.
    void Register(std::vector<Game::SpecialGiftConfig> configs, float openDuration = 0.f) {
        Engine::Templates::Register(kGift, [configs, openDuration](GameObject& root) {
            GameObject* go = InstantPopup(root, "SpecialGift");
            go->GetComponent<Quorix::Framework::UIPopupBehaviour>()->SetOpenDuration(openDuration);
            GameObject* ads = Child(go, "ButtonAdsReward");
            ads->AddComponent<Engine::Button>();
            auto* button = ads->AddComponent<GiftAdsButton>();
            GameObject* close = Child(go, "ButtonClose");
            auto* gift = go->AddComponent<Game::SpecialGift>();
            gift->SetItemTemplate("Test.GiftItem", 100.f);
            gift->SetContent(Child(go, "Content")->transform());
            gift->SetButtonAdsReward(button, &button->eventReward);
            gift->SetButtonClose(close->AddComponent<Engine::Button>());
            gift->SetConfigs(configs);
            gift->SetReceive(kReceive);
        });
    }

    // Returns the popup after its first frame, or null if none was created, so tests check the
    // result before going on.
    static Game::SpecialGift* Open() {
        Quorix::Framework::UIPopupHelper::Create(kGift);
        Frame();
        return Engine::SceneManager::FindObjectOfType<Game::SpecialGift>();
    }
    static void Reward(bool isRewarded) {
        // The gift popup must still be open, because its button is used without a null check.
        Engine::SceneManager::FindObjectOfType<GiftAdsButton>()->eventReward.Invoke(isRewarded);
    }
};

TEST_F(SpecialGiftTest, NineRewardsLayOutInRowsOfFourFourAndOne) {
    std::vector<Game::SpecialGiftConfig> configs(9, {Game::SpecialGiftID::Coin, 10, "Icon.Coin"});
    Register(configs);
    Game::SpecialGift* gift = Open();
    ASSERT_NE(gift, nullptr);
    Engine::Transform* content = gift->transform()->Find("Content");
    // Content has one child per row, so nine items at four to a row need three rows.
    ASSERT_EQ(content->childCount(), 3);
    EXPECT_EQ(content->GetChild(0)->childCount(), 4);
    EXPECT_EQ(content->GetChild(1)->childCount(), 4);
    EXPECT_EQ(content->GetChild(2)->childCount(), 1);
    EXPECT_EQ(content->GetChild(2)->GetChild(0)->Find("TextQuantity")->gameObject()->GetComponent<Engine::Text>()->text(),
              "x10");
}

TEST_F(SpecialGiftTest, OneWatchedAdGrantsEverythingOnceThenTheListOpens) {
    // The entry of kind None is neither paid nor listed: its gem icon is absent from the expected
    // rows at the end.
    Register({{Game::SpecialGiftID::Rocket, 2, "Icon.Rocket"},
              {Game::SpecialGiftID::None, 7, "Icon.Gem"},
              {Game::SpecialGiftID::Coin, 500, "Icon.Coin"},
              {Game::SpecialGiftID::Healing, 1, "Icon.Healing"}});
    Game::DataCurrency::coin().SetValue(20.f);
    const int rocket = Game::DataBooster::rocket().value(), healing = Game::DataBooster::healing().value();
    ASSERT_NE(Open(), nullptr);

    Reward(false);
    Frame();
    EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), 20.f) << "a failed ad changes nothing";
    EXPECT_EQ(Quorix::Framework::UIPopupBehaviour::popupCount(), 1);

    Reward(true);
    Reward(true);  // a second paid ad before the popup is gone pays nothing more
    EXPECT_EQ(Game::DataBooster::rocket().value(), rocket + 2);
    EXPECT_EQ(Game::DataBooster::healing().value(), healing + 1);
    // 20 coins from before plus 500, paid once although the reward was raised twice.
    EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), 520.f);
    // Two frames pass so that the gift can close and the received list can open before either is
    // looked at.
    Frame();
    Frame();
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Game::SpecialGift>(), nullptr) << "the gift closed";
    EXPECT_EQ(TakeReceived(), (std::vector<std::string>{"Icon.Rocket x2", "Icon.Coin x500", "Icon.Healing x1"}));
}

TEST_F(SpecialGiftTest, TheCloseButtonScalesInAfterTheOpeningAndItsDelay) {
    Register({{Game::SpecialGiftID::Gem, 5, "Icon.Gem"}}, 0.2f);
    // Created directly rather than through Open, whose extra frame would shift the times measured
    // below.
    Quorix::Framework::UIPopupHelper::Create(kGift);
    auto* gift = Engine::SceneManager::FindObjectOfType<Game::SpecialGift>();
    ASSERT_NE(gift, nullptr);
    Engine::Transform* close = gift->transform()->Find("ButtonClose");
    struct Step {
        float at;
        float scale;
    };
    float now = 0.f;
    // 0.2 s opening + 0.3 s delay, then 0.2 s of linear growth.
    for (const Step& step : {Step{0.45f, 0.f}, Step{0.6f, 0.5f}, Step{0.75f, 1.f}}) {
        SCOPED_TRACE(step.at);
        // Sums of 0.05 are not exact in floating point. Without the small margin, a total just
        // under the target would cost one frame too many.
        while (now + 1e-4f < step.at) {
            Frame(0.05f);
            now += 0.05f;
        }
        // At 0.6 s the growth has run for 0.1 of its 0.2 s, hence a scale of 0.5. One frame
        // changes the scale by 0.25, so the tolerance of 0.06 still catches a start that is a
        // single frame off.
        EXPECT_NEAR(close->localScale().x, step.scale, 0.06f);
    }
}

}  // namespace
}  // namespace GameTests

/*
 * Checks which offer the spawn panel makes and what accepting it does. Coins and lose streak go in
 * through the shared game data, the panel shows one of its three buttons, and a click or a raised
 * reward event comes out as spawn requests in the event log. No board answers those requests here,
 * so the tests count what is asked for, not units placed. Prices are read from the price manager
 * instead of being written down, so the tests hold when the price table changes.
 */
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/field/EventFieldCapacity.h"
#include "game/economy/purchase/UIButtonCurrencyPurchase.h"
#include "game/field/character/CharacterPriceManager.h"
#include "game/meta/home/HomeSpawn.h"

namespace GameTests {
namespace {

using Game::CharacterType;
using Quorix::Framework::UIButtonBase;

// The spawn panel with its purchase button and two stand-in ad buttons whose reward events the
// test raises itself.
class HomeSpawnTest : public HomeTest {
protected:
    Engine::GameObject* root = nullptr;
    Game::HomeSpawn* spawn = nullptr;
    Game::UIButtonCurrencyPurchase* ranged = nullptr;
    TestRewardButton* ads = nullptr;
    TestRewardButton* adsExtra = nullptr;

    // Coins and lose streak are stored before the panel exists, so its first choice of offer
    // already rests on them. The price may be read before calling this, as it does not depend on
    // the panel.
    void Build(float coins, int loseStreak) {
        Game::DataCurrency::coin().SetValue(coins);
        Game::DataBattle::SetLoseStreak(loseStreak);
        root = Engine::GameObject::Create<Engine::RectTransform>("HomeSpawn", canvas);
        root->Hold();
        ranged = MakeButton<Game::UIButtonCurrencyPurchase>("BtnRanged", root->transform());
        ads = MakeButton<TestRewardButton>("BtnRangedAds", root->transform());
        adsExtra = MakeButton<TestRewardButton>("BtnRangedAdsExtra", root->transform());
        spawn = root->AddComponent<Game::HomeSpawn>();
        spawn->SetObjRoot(root);
        spawn->SetBtnRanged(ranged);
        // The panel gets a pointer to the event inside the stub button. Button and panel both hang
        // under root, so destroying root removes them together.
        spawn->SetBtnRangedAds(ads, &ads->eventReward);
        spawn->SetBtnRangedAdsExtra(adsExtra, &adsExtra->eventReward);
        root->Release();
        Frame();
    }

    // Which offers show, in the order purchase, ad, extra ad.
    std::string Shown() const {
        std::string shown;
        // The casts give the three pointers one common type, without which the braced list could
        // not be deduced.
        for (const UIButtonBase* button : {static_cast<UIButtonBase*>(ranged), static_cast<UIButtonBase*>(ads), static_cast<UIButtonBase*>(adsExtra)})
            shown += button->gameObject()->activeSelf() ? '1' : '0';
        // "010" means that just the plain ad is offered. activeSelf is the button's own flag, so
        // hiding root does not change this string.
        return shown;
    }

    // Read live, and a purchase raises it: a test that needs the old price must copy it before
    // acting.
    static float Price() { return Game::CharacterPriceManager::GetPrice(CharacterType::Ranged); }
};

// Coins equal to the price are enough to buy, and then the lose streak does not matter. One coin
// short, a streak of 0 or 1 gives the plain ad and a streak of 2 or more the extra one.
TEST_F(HomeSpawnTest, OfferFollowsAffordabilityAndLoseStreak) {
    struct Case {
        float coinsOverPrice;
        int loseStreak;
        const char* shown;
    };
    for (const Case& c : {Case{0.f, 0, "100"}, Case{50.f, 3, "100"}, Case{-1.f, 0, "010"}, Case{-1.f, 1, "010"},
                          Case{-1.f, 2, "001"}, Case{-1.f, 5, "001"}}) {
        SCOPED_TRACE(testing::Message() << "coins - price " << c.coinsOverPrice << ", lose streak " << c.loseStreak);
        Build(Price() + c.coinsOverPrice, c.loseStreak);
        EXPECT_EQ(Shown(), c.shown);
        // The old panel must be gone before the next Build sets the coins, or two panels would
        // react to the change.
        Engine::GameObject::DestroyImmediate(root);
    }
}

TEST_F(HomeSpawnTest, CoinChangesSwapTheOffer) {
    Build(Price(), 0);
    ASSERT_EQ(Shown(), "100");
    // No Frame() follows, so the swap has to happen within SetValue itself.
    Game::DataCurrency::coin().SetValue(Price() - 1.f);
    EXPECT_EQ(Shown(), "010");
    Game::DataCurrency::coin().SetValue(Price());
    EXPECT_EQ(Shown(), "100");
}

TEST_F(HomeSpawnTest, PurchaseSpendsSpawnsAndRaisesThePrice) {
    const float first = Price();
    // With ten times the price in hand, one purchase leaves nine times the first price, and the
    // raised price is still affordable, so the button stays on offer.
    Build(first * 10.f, 0);
    ASSERT_EQ(ranged->amount(), first);

    Click(ranged);

    EXPECT_EQ(events->lines, (std::vector<std::string>{"Spawn(Ranged,0,-1)"}));
    EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), first * 9.f);
    EXPECT_EQ(Game::DataCharacter::rangedPurchaseCount(), 1);
    EXPECT_GT(Price(), first);
    EXPECT_EQ(ranged->amount(), Price());
}

// One coin short, the purchase button is hidden, yet Click still reaches its listeners. The
// refusal must therefore come from the purchase itself and not from the button being out of sight.
TEST_F(HomeSpawnTest, PurchaseWithTooFewCoinsChangesNothing) {
    Build(Price() - 1.f, 0);
    const float price = Price();

    Click(ranged);

    EXPECT_TRUE(events->lines.empty());
    EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), price - 1.f);
    EXPECT_EQ(Game::DataCharacter::rangedPurchaseCount(), 0);
    EXPECT_EQ(Price(), price);
}

TEST_F(HomeSpawnTest, AdGrantsUnitsWithoutChangingThePrice) {
    struct Case {
        bool extra;
        bool rewarded;
        std::size_t spawns;
    };
    for (const Case& c : {Case{false, true, 2}, Case{true, true, 4}, Case{false, false, 0}, Case{true, false, 0}}) {
        SCOPED_TRACE(testing::Message() << (c.extra ? "extra" : "plain") << (c.rewarded ? " paid" : " failed"));
        // A streak of 2 brings up the extra ad and 0 the plain one, so the reward is raised on the
        // button that is on offer.
        Build(0.f, c.extra ? 2 : 0);
        const float price = Price();
        // The log outlives root, so lines from the previous case have to be dropped.
        events->lines.clear();

        (c.extra ? adsExtra : ads)->eventReward.Invoke(c.rewarded);

        // Builds a vector of that many equal lines: four for the paid extra ad, none for a failed
        // one.
        EXPECT_EQ(events->lines, std::vector<std::string>(c.spawns, "Spawn(Ranged,0,-1)"));
        EXPECT_EQ(Price(), price);
        EXPECT_EQ(ranged->amount(), price);
        EXPECT_EQ(Game::DataCharacter::rangedPurchaseCount(), 0);
        Engine::GameObject::DestroyImmediate(root);
    }
}

// True means that the board is full. The panel component sits on the very root it hides, so its
// subscription has to survive being inactive, or the second event could not bring it back.
TEST_F(HomeSpawnTest, FullBoardHidesThePanelUntilASlotFrees) {
    Build(0.f, 0);
    Quorix::Framework::StaticBus<Game::EventFieldCapacity>::Post(Game::EventFieldCapacity(true));
    EXPECT_FALSE(root->activeSelf());
    Quorix::Framework::StaticBus<Game::EventFieldCapacity>::Post(Game::EventFieldCapacity(false));
    EXPECT_TRUE(root->activeSelf());
}

TEST_F(HomeSpawnTest, TutorialShowsOnlyThePurchaseAndStopsActing) {
    // No coins and a streak of 2 would show "001", so "100" below can come from nothing but the
    // tutorial setup.
    Build(0.f, 2);
    spawn->SetupForTutorial();
    EXPECT_EQ(Shown(), "100");

    Game::DataCurrency::coin().SetValue(Price() * 3.f);
    Game::DataCurrency::coin().SetValue(0.f);
    EXPECT_EQ(Shown(), "100");
    spawn->BtnRanged_EventPurchase(true);
    EXPECT_TRUE(events->lines.empty());
}

// Build wires no melee buttons, so the handlers are called directly. The ad asks for two units and
// the purchase for one, which makes three lines, but just the purchase is counted: 1, not 3.
TEST_F(HomeSpawnTest, MeleeHandlersGrantMeleeUnits) {
    Build(0.f, 0);
    spawn->BtnMeleeAds_EventReward(true);
    spawn->BtnMelee_EventPurchase(true);
    EXPECT_EQ(events->lines, (std::vector<std::string>{"Spawn(Melee,0,-1)", "Spawn(Melee,0,-1)", "Spawn(Melee,0,-1)"}));
    EXPECT_EQ(Game::DataCharacter::meleePurchaseCount(), 1);
    EXPECT_EQ(Game::DataCharacter::rangedPurchaseCount(), 0);
}

}  // namespace
}  // namespace GameTests

/*
 * Builds small popup templates in code and checks what the reward, refill and receive popups pay,
 * when they close and which fly-ins they ask for. SetUp registers the templates; a test then
 * creates a popup from one, raises an ad result through Reward, and lets Settle run the frames
 * that opening and closing need. SpreadLog listens on the bus and turns each fly-in request into a
 * line of text, so order, currency and amount are compared together. Balances and the log are
 * shared between the cases of a loop and are reset at the top of each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/app/ListenerList.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadEnd.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadStart.h"
#include "game/core/events/currency/EventCurrencyGemSpreadEnd.h"
#include "game/core/events/currency/EventCurrencyGemSpreadStart.h"
#include "game/economy/receive/Receive.h"
#include "game/economy/receive/ReceiveItem.h"
#include "game/economy/refill/CurrencyRefillPopup.h"
#include "game/economy/refill/UIButtonOpenPopupRefill.h"
#include "game/economy/reward/CurrencyRewardGemPopup.h"
#include "game/economy/reward/CurrencyRewardPopup.h"
#include "game/field/character/CharacterPriceManager.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Game::CurrencyType;
using Quorix::Framework::StaticBus;

// The controller of a popup created from the template; nullptr when it cannot be made.
template <class T>
T* Open(const char* templateName) {
    Quorix::Framework::UIPopupBehaviour* popup = Quorix::Framework::UIPopupHelper::Create(templateName);
    return popup ? popup->GetComponent<T>() : nullptr;
}
using Quorix::Framework::UIPopupBehaviour;

// Remembers the fly-ins asked for: "coin 100", "gem 1000".
class SpreadLog final : public Engine::Component {
public:
    std::vector<std::string> lines;

protected:
    // Each subscription here has its match in OnDestroy; without it the bus would keep calling a
    // destroyed component.
    void Awake() override {
        StaticBus<Game::EventCurrencyCoinSpreadStart>::Subscribe(this, &SpreadLog::OnCoin);
        StaticBus<Game::EventCurrencyGemSpreadStart>::Subscribe(this, &SpreadLog::OnGem);
    }
    void OnDestroy() override {
        StaticBus<Game::EventCurrencyCoinSpreadStart>::Unsubscribe(this, &SpreadLog::OnCoin);
        StaticBus<Game::EventCurrencyGemSpreadStart>::Unsubscribe(this, &SpreadLog::OnGem);
    }

private:
    void OnCoin(const Game::EventCurrencyCoinSpreadStart& e) {
        // The amount is cut to a whole number, so 50.0 logs "coin 50" and 300.5 would log "coin
        // 300". Expected lines have to be cut the same way.
        lines.push_back("coin " + std::to_string(int(e.amount())));
    }
    void OnGem(const Game::EventCurrencyGemSpreadStart& e) {
        lines.push_back("gem " + std::to_string(int(e.amount())));
    }
};

// Stands in for the service layer's rewarded-ad button: the test raises its reward event itself.
class TestAdsButton final : public Quorix::Framework::UIButtonBase {
public:
    Engine::ListenerList<bool> eventReward;
};

// The reward event of the live ad button of that name.
void Reward(const std::string& name, bool isRewarded) {
    // Searches the live scene each time, because the buttons are created with their popup and a
    // pointer from an earlier case would be stale. The first button of that name gets the event
    // and the search ends.
    std::vector<TestAdsButton*> buttons;
    Engine::SceneManager::FindObjectsOfType(buttons);
    for (TestAdsButton* button : buttons)
        if (button->gameObject()->name() == name) return button->eventReward.Invoke(isRewarded);
    // Reached only when no button matched. It records a failure without stopping the test, so a
    // misspelt name cannot pass as an ad that paid nothing.
    ADD_FAILURE() << "no ad button " << name;
}

// Popup templates as the game's are built, with ad buttons whose reward events the test raises.
class CurrencyRewardPopupTest : public GameTest {
protected:
    // Filled by SetUp; the component belongs to its scene object, so the fixture does not delete
    // it.
    SpreadLog* spreads = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        GameObject::Create<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        spreads = GameObject::Create("SpreadLog")->AddComponent<SpreadLog>();
        RegisterReward<Game::CurrencyRewardPopup>("Test.Reward");
        RegisterReward<Game::CurrencyRewardGemPopup>("Test.RewardGem");
        // The function only describes how to build the popup and runs when a template is created,
        // so it captures nothing from the fixture and uses only static helpers.
        Engine::Templates::Register("Test.Refill", [](GameObject& root) {
            GameObject* go = PopupObject(root, "CurrencyRefillPopup");
            auto* refill = go->AddComponent<Game::CurrencyRefillPopup>();
            refill->SetButtonClose(Child(go, "ButtonClose")->AddComponent<Engine::Button>());
            refill->SetTextCoinValue(Child(go, "TextCoinValue")->AddComponent<Engine::Text>());
            refill->SetTextGemValue(Child(go, "TextGemValue")->AddComponent<Engine::Text>());
            refill->SetGoCoin(Child(go, "GoCoin"));
            refill->SetGoGem(Child(go, "GoGem"));
            TestAdsButton* coin = AdsButton(go, "Coin");
            TestAdsButton* gem = AdsButton(go, "Gem");
            // The popup gets the button together with its event, since the reward event is
            // declared in the test's own button class and not in UIButtonBase.
            refill->SetButtonAdsRewardCoin({coin, &coin->eventReward});
            refill->SetButtonAdsRewardGem({gem, &gem->eventReward});
        });
        Engine::Templates::Register("Test.Receive", [](GameObject& root) {
            GameObject* go = PopupObject(root, "Receive");
            auto* receive = go->AddComponent<Game::Receive>();
            GameObject* grid = Child(go, "ContentGrid");
            GameObject* scroll = Child(go, "ContentScroll");
            receive->SetContentGrid(grid);
            receive->SetContentScroll(scroll);
            // The grid holds its rows directly, while the scroll list holds them in a child named
            // Content. The row counts below are therefore read from the roots and visibility from
            // the two outer objects.
            receive->SetRootGrid(grid->transform());
            receive->SetRootScroll(Child(scroll, "Content")->transform());
            // Passed by name only; the row template of that name is registered just below, before
            // a test adds a row.
            receive->SetItemCurrency("Test.ReceiveRow");
        });
        Engine::Templates::Register("Test.ReceiveRow", [](GameObject& root) {
            GameObject* row = GameObject::Create<RectTransform>("ReceiveItem", root.transform());
            auto* item = row->AddComponent<Game::ReceiveItem>();
            item->SetText(Child(row, "Text")->AddComponent<Engine::Text>());
        });
        Frame();
    }

    static GameObject* Child(GameObject* parent, const std::string& name) {
        return GameObject::Create<RectTransform>(name, parent->transform());
    }
    static GameObject* PopupObject(GameObject& root, const std::string& name) {
        GameObject* go = GameObject::Create<RectTransform>(name, root.transform());
        go->AddComponent<Engine::CanvasGroup>();
        auto* popup = go->AddComponent<UIPopupBehaviour>();
        // With no opening or closing time, a popup reaches its next phase in the few frames Settle
        // runs instead of needing real seconds.
        popup->SetOpenDuration(0.f);
        popup->SetCloseDuration(0.f);
        return go;
    }
    static TestAdsButton* AdsButton(GameObject* parent, const std::string& name) {
        // The name is the key Reward searches by: "Double" becomes "ButtonAdsRewardDouble".
        GameObject* go = Child(parent, "ButtonAdsReward" + name);
        go->AddComponent<Engine::Button>();
        return go->AddComponent<TestAdsButton>();
    }
    // Coin and gem popups share one layout and differ only in the controller type T, so a single
    // builder serves both.
    template <class T>
    static void RegisterReward(const std::string& name) {
        Engine::Templates::Register(name, [](GameObject& root) {
            GameObject* go = PopupObject(root, "CurrencyRewardPopup");
            auto* reward = go->AddComponent<T>();
            reward->SetTxtAmount(Child(go, "TxtAmount")->AddComponent<Engine::Text>());
            TestAdsButton* doubled = AdsButton(go, "Double");
            reward->SetBtnDouble(doubled, &doubled->eventReward);
        });
    }

    // Five frames leave room for steps that follow one another over several frames, such as a
    // popup closing and then asking for its fly-in.
    static void Settle() {
        for (int i = 0; i < 5; ++i) Frame();
    }
    static float Coins() { return Game::DataCurrency::coin().value(); }
    static float Gems() { return Game::DataCurrency::gem().value(); }
};

TEST_F(CurrencyRewardPopupTest, ARewardPopupPaysOnceOnCloseOrTwiceItsAmountForAnAd) {
    struct Case {
        const char* name;
        const char* popup;
        bool isGem;
        bool doubled;
        float paid;
        std::vector<std::string> spreads;
    } cases[] = {
        {"coins closed", "Test.Reward", false, false, 50.f, {"coin 50"}},
        {"coins doubled", "Test.Reward", false, true, 100.f, {"coin 100"}},
        {"gems closed", "Test.RewardGem", true, false, 50.f, {"gem 50"}},
        {"gems doubled", "Test.RewardGem", true, true, 100.f, {"gem 100"}},
    };
    for (const Case& c : cases) {
        Game::DataCurrency::coin().SetValue(0.f);
        Game::DataCurrency::gem().SetValue(0.f);
        spreads->lines.clear();
        // The gem popup is fetched through the CurrencyRewardPopup type as well, so this also
        // needs its controller to be found by that type.
        auto* reward = Open<Game::CurrencyRewardPopup>(c.popup);
        ASSERT_NE(reward, nullptr) << c.name;
        reward->Construct(50.f);
        EXPECT_EQ(reward->txtAmount()->text(), "+50") << c.name;
        Settle();
        auto* popup = reward->GetComponent<UIPopupBehaviour>();
        if (c.doubled) {
            // The doubled case pays 2 * 50 = 100 inside this call, before a frame has run.
            Reward("ButtonAdsRewardDouble", true);
            Reward("ButtonAdsRewardDouble", true);  // a second report pays nothing more
            EXPECT_FLOAT_EQ(c.isGem ? Gems() : Coins(), c.paid) << c.name << ": paid at once";
            // Payment does not close the popup; only the end event of its own currency, posted
            // next, lets it go.
            EXPECT_EQ(popup->phase(), UIPopupBehaviour::Phase::Shown)
                << c.name << ": open until the icons arrive";
            if (c.isGem)
                StaticBus<Game::EventCurrencyGemSpreadEnd>::Post(Game::EventCurrencyGemSpreadEnd());
            else
                StaticBus<Game::EventCurrencyCoinSpreadEnd>::Post(Game::EventCurrencyCoinSpreadEnd());
        } else {
            // After a failed ad the popup is still payable, so closing it by hand gives the plain
            // 50.
            Reward("ButtonAdsRewardDouble", false);
            // The sum covers both currencies in one check, as both started from zero.
            EXPECT_FLOAT_EQ(Coins() + Gems(), 0.f) << c.name << ": a failed ad pays nothing";
            popup->Close();
        }
        Settle();
        EXPECT_EQ(UIPopupBehaviour::popupCount(), 0) << c.name;
        EXPECT_FLOAT_EQ(c.isGem ? Gems() : Coins(), c.paid) << c.name;
        EXPECT_FLOAT_EQ(c.isGem ? Coins() : Gems(), 0.f) << c.name << ": the other currency is untouched";
        // Comparing the whole list also proves there was exactly one fly-in: a second payment on
        // close would add a line.
        EXPECT_EQ(spreads->lines, c.spreads) << c.name;
    }
}

TEST_F(CurrencyRewardPopupTest, TheRefillOffersTwoRangedUnitsOfCoinsOrAThousandGemsAndFliesThemInOnceClosed) {
    // Read once from the game's price table, so the expected coins follow the current balance of
    // the game.
    const float ranged = Game::CharacterPriceManager::GetPrice(Game::CharacterType::Ranged);
    struct Case {
        const char* name;
        CurrencyType type;
        bool paid;
        const char* label;
    } cases[] = {
        {"coins", CurrencyType::Coin, true, "coin"},
        {"gems", CurrencyType::Gem, true, "gem"},
        {"a failed coin ad", CurrencyType::Coin, false, ""},
    };
    for (const Case& c : cases) {
        Game::DataCurrency::coin().SetValue(10.f);
        Game::DataCurrency::gem().SetValue(10.f);
        spreads->lines.clear();
        // Opened as the counters' "+" opens it.
        GameObject* plus = GameObject::Create<RectTransform>("BtnRefill");
        plus->AddComponent<Engine::Button>();
        auto* opener = plus->AddComponent<Game::UIButtonOpenPopupRefill>();
        opener->SetPopup("Test.Refill");
        opener->SetType(c.type);
        // The opener is fully set up and gets a frame before it is clicked.
        Frame();
        plus->GetComponent<Engine::Button>()->onClick().Invoke();
        // The click hands back no popup, so it is looked up by type. That works only while a
        // single refill popup is alive, which is why each case ends with its popup closed.
        auto* refill = Engine::SceneManager::FindObjectOfType<Game::CurrencyRefillPopup>();
        ASSERT_NE(refill, nullptr) << c.name;
        EXPECT_EQ(refill->type(), c.type) << c.name;
        // Both rewards are filled in whichever currency the popup was opened for, so they are
        // checked in every case.
        EXPECT_FLOAT_EQ(refill->rewardCoin(), ranged * 2.f) << c.name;
        EXPECT_FLOAT_EQ(refill->rewardGem(), 1000.f) << c.name;
        Settle();

        const bool isCoin = c.type == CurrencyType::Coin;
        Reward(isCoin ? "ButtonAdsRewardCoin" : "ButtonAdsRewardGem", c.paid);
        // With a ranged price of 150, a paid coin ad gives 10 + 2 * 150 = 310 coins and leaves 10
        // gems; a paid gem ad gives 1010 gems and leaves 10 coins; a failed ad leaves both at 10.
        const float expectCoins = 10.f + (c.paid && isCoin ? ranged * 2.f : 0.f);
        const float expectGems = 10.f + (c.paid && !isCoin ? 1000.f : 0.f);
        EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), expectCoins)
            << c.name << ": paid when the ad pays";
        EXPECT_FLOAT_EQ(Game::DataCurrency::gem().value(), expectGems) << c.name;
        // The balance has already grown here, yet no fly-in has been asked for. The request
        // appears only after Settle has let the popup close.
        EXPECT_TRUE(spreads->lines.empty()) << c.name << ": the icons wait for the popup to go";
        Settle();
        if (c.paid) {
            EXPECT_EQ(UIPopupBehaviour::popupCount(), 0) << c.name << ": a paid ad closes the popup";
            // Cut to a whole number just as SpreadLog does, so a fractional price would still
            // match.
            const int amount = isCoin ? int(ranged * 2.f) : 1000;
            EXPECT_EQ(spreads->lines,
                      (std::vector<std::string>{std::string(c.label) + " " + std::to_string(amount)}))
                << c.name;
        } else {
            EXPECT_EQ(UIPopupBehaviour::popupCount(), 1) << c.name << ": a failed ad changes nothing";
            // Nothing was paid, so closing by hand must not ask for a fly-in; this also clears the
            // popup away for whatever follows.
            refill->GetComponent<UIPopupBehaviour>()->Close();
            Settle();
            EXPECT_TRUE(spreads->lines.empty()) << c.name;
        }
        GameObject::DestroyImmediate(plus);
    }
}

TEST_F(CurrencyRewardPopupTest, TwelveReceivedRowsFitTheGridAndAThirteenthMovesThemAllIntoTheList) {
    auto* receive = Open<Game::Receive>("Test.Receive");
    ASSERT_NE(receive, nullptr);
    // Adds the amounts 10, 20 up to 120. Twelve is the last count that still fits the grid.
    for (int i = 1; i <= 12; ++i) ASSERT_NE(receive->Add(i * 10), nullptr);
    EXPECT_TRUE(receive->contentGrid()->activeSelf());
    EXPECT_FALSE(receive->contentScroll()->activeSelf());
    EXPECT_EQ(receive->rootGrid()->childCount(), 12);
    EXPECT_EQ(
        receive->rootGrid()->GetChild(0)->gameObject()->GetComponent<Game::ReceiveItem>()->text()->text(),
        "x10");

    // One row over the limit switches the layout: the 12 rows leave the grid for the list and the
    // new one joins them, giving 0 and 13.
    receive->Add(130);
    EXPECT_FALSE(receive->contentGrid()->activeSelf());
    EXPECT_TRUE(receive->contentScroll()->activeSelf());
    EXPECT_EQ(receive->rootGrid()->childCount(), 0);
    // Children count from zero, so index 12 below is the thirteenth row, the one added with 130.
    EXPECT_EQ(receive->rootScroll()->childCount(), 13);
    EXPECT_EQ(
        receive->rootScroll()->GetChild(12)->gameObject()->GetComponent<Game::ReceiveItem>()->text()->text(),
        "x130")
        << "in the order added";
}

}  // namespace

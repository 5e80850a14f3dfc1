/*
 * Checks a purchase button's price label, its payment and its refusal. Construct gives the button
 * a currency and a price, a press compares the price with the saved balance, and the outcome
 * arrives as a bool through eventPurchase, with a toast on a refused payment. The fixture records
 * both outputs, so tests can compare them with the balance that is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/core/data/DataCurrency.h"
#include "game/economy/purchase/UIButtonCurrencyPurchase.h"
#include "game/ui/notification/UINotificationLink.h"

using namespace Game;
using Engine::GameObject;
using Engine::RectTransform;

namespace {

// The toast hook takes a plain function, so messages go into a global list that SetUp empties for
// each test.
std::vector<std::string> s_toasts;
void RecordToast(const std::string& message) {
    s_toasts.push_back(message);
}

class CurrencyPurchaseTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        s_toasts.clear();
        UINotificationLink::Bind(&RecordToast);
        GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        GameObject* go = GameObject::Create<RectTransform>("BtnPurchase", canvas->transform());
        // Held while the image, button and label are put together, so the purchase component has
        // all its parts by the time of Release.
        go->Hold();
        go->AddComponent<Engine::Image>();
        go->AddComponent<Engine::Button>();
        label = GameObject::Create<RectTransform>("TxtAmount", go->transform())->AddComponent<Engine::Text>();
        purchase = go->AddComponent<UIButtonCurrencyPurchase>();
        purchase->SetTxtAmount(label);
        purchase->eventPurchase.Subscribe(this, &CurrencyPurchaseTest::OnPurchase);
        go->Release();
    }

    void TearDown() override {
        // Undone in reverse before the base teardown, while the button is certain to exist; the
        // toast hook is global and must not stay bound to this test's recorder.
        purchase->eventPurchase.Unsubscribe(this, &CurrencyPurchaseTest::OnPurchase);
        UINotificationLink::Bind(nullptr);
        GameTest::TearDown();
    }

    // Fires the click handlers directly, with no pointer, raycast or frame involved, so the
    // results can be read right away.
    void Press() { purchase->button()->onClick().Invoke(); }

    void OnPurchase(bool paid) { results.push_back(paid); }

    UIButtonCurrencyPurchase* purchase = nullptr;
    Engine::Text* label = nullptr;
    std::vector<bool> results;
};

TEST_F(CurrencyPurchaseTest, LabelShowsThePriceOrFree) {
    Frame();
    EXPECT_EQ(label->text(), "FREE");  // no price yet
    struct Case {
        float amount;
        const char* shown;
    } cases[] = {{0.f, "FREE"}, {-5.f, "FREE"}, {250.f, "250"}, {9999.f, "9999"}, {12345.f, "12.34K"}};
    // Zero and negative prices both read FREE. The label is checked without running a frame, so
    // Construct itself has to refresh it.
    for (const Case& c : cases) {
        purchase->Construct(CurrencyType::Gem, c.amount);
        EXPECT_EQ(label->text(), c.shown) << c.amount;
    }
}

TEST_F(CurrencyPurchaseTest, PressPaysWhenTheBalanceCoversThePrice) {
    struct Case {
        CurrencyType type;
        float balance;
        float amount;
    } cases[] = {
        {CurrencyType::Coin, 500.f, 120.5f}, {CurrencyType::Gem, 30.f, 30.f}, {CurrencyType::Coin, 0.f, 0.f}};
    // Covers a partial spend, 500 - 120.5 = 379.5, a price equal to the whole balance, which is
    // still accepted, and a free item bought with nothing, which also reports true.
    for (const Case& c : cases) {
        DataCurrency::Get(c.type)->SetValue(c.balance);
        purchase->Construct(c.type, c.amount);
        EXPECT_TRUE(purchase->isPurchaseable());
        results.clear();
        Press();
        EXPECT_EQ(results, std::vector<bool>{true});
        EXPECT_FLOAT_EQ(DataCurrency::Get(c.type)->value(), c.balance - c.amount);
    }
    EXPECT_TRUE(s_toasts.empty());
}

TEST_F(CurrencyPurchaseTest, PressRefusesWithAToastAndSpendsNothingWhenShort) {
    for (CurrencyType type : {CurrencyType::Coin, CurrencyType::Gem}) {
        // Both balances are one short of the price and both are checked afterwards, so taking
        // money from the wrong currency would be noticed too.
        DataCurrency::coin().SetValue(99.f);
        DataCurrency::gem().SetValue(99.f);
        purchase->Construct(type, 100.f);
        EXPECT_FALSE(purchase->isPurchaseable());
        results.clear();
        s_toasts.clear();
        Press();
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_EQ(s_toasts, std::vector<std::string>{"Not enough coin!"});  // the same words for gems
        EXPECT_FLOAT_EQ(DataCurrency::coin().value(), 99.f);
        EXPECT_FLOAT_EQ(DataCurrency::gem().value(), 99.f);
    }
}

TEST_F(CurrencyPurchaseTest, UnknownCurrencyIsNeverPurchaseable) {
    DataCurrency::coin().SetValue(1000.f);
    // No currency has the value 7. The price is 0, which a known currency could pay, and there are
    // 1000 coins, so the refusal can only come from the type.
    purchase->Construct(static_cast<CurrencyType>(7), 0.f);
    EXPECT_FALSE(purchase->isPurchaseable());
    Press();
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(CurrencyPurchaseTest, WithoutABoundToastTheRefusalIsLogged) {
    // Removes the recorder bound in SetUp. The capture has to exist before the press to catch the
    // message, and the test relies on the starting coin balance being below 10.
    UINotificationLink::Bind(nullptr);
    Engine::LogCapture log;
    purchase->Construct(CurrencyType::Coin, 10.f);
    Press();
    EXPECT_TRUE(log.Contains("Not enough coin!"));
    EXPECT_EQ(results, std::vector<bool>{false});
}

}  // namespace

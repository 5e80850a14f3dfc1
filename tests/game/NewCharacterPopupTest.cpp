/*
 * Drives the popup that offers coins for a newly reached character level. A posted EventFieldMerge
 * leads HomeNewCharacter to unlock the level and, if it was locked until then, to open the popup
 * with its reward. Raising getCoinReward with true adds the coins and posts the spread start that
 * SpreadLog records, and the popup closes after the spread end. The tests stand in for the ad and
 * the coin animation by raising the reward and the spread end themselves.
 */
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "engine/app/ListenerList.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadEnd.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadStart.h"
#include "game/core/format/UtilsNumber.h"
#include "game/field/character/CharacterPriceManager.h"
#include "game/field/character/FactoryCharacter.h"
#include "game/meta/home/HomeNewCharacter.h"
#include "game/meta/popup/NewCharacterPopup.h"

namespace GameTests {
namespace {

using Game::CharacterType;
using Quorix::Framework::StaticBus;

// Remembers the coin fly-ins asked for.
class SpreadLog final : public Engine::Component {
public:
    std::vector<float> amounts;

protected:
    // Subscribed for as long as the component lives; without the unsubscribe the bus would be left
    // with a destroyed object to call.
    void Awake() override { StaticBus<Game::EventCurrencyCoinSpreadStart>::Subscribe(this, &SpreadLog::OnStart); }
    void OnDestroy() override { StaticBus<Game::EventCurrencyCoinSpreadStart>::Unsubscribe(this, &SpreadLog::OnStart); }

private:
    void OnStart(const Game::EventCurrencyCoinSpreadStart& e) { amounts.push_back(e.amount()); }
};

// The test ladders, a canvas for popups, and a new-unit popup template whose ad button's reward
// event the test raises itself.
class NewCharacterTest : public FieldTest {
protected:
    static constexpr const char* kPopup = "Test.NewCharacterPopup";

    // The popup's ad button is wired to this list, so Invoke(true) stands for a watched ad and
    // Invoke(false) for a failed one, with no ads layer involved.
    Engine::ListenerList<bool> getCoinReward;
    SpreadLog* spreads = nullptr;
    Game::HomeNewCharacter* tracker = nullptr;

    void SetUp() override {
        FieldTest::SetUp();
        BuildRegistry();
        Engine::GameObject::Create<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        spreads = Engine::GameObject::Create("SpreadLog")->AddComponent<SpreadLog>();
        // Builds each popup opened under this name, and the popups of one test share the fixture's
        // getCoinReward through the captured pointer.
        Engine::Templates::Register(kPopup, [this](Engine::GameObject& root) {
            using Engine::GameObject;
            using Engine::RectTransform;
            auto* go = GameObject::Create<RectTransform>("NewCharacterPopup", root.transform());
            go->AddComponent<Engine::CanvasGroup>();
            auto* popup = go->AddComponent<Quorix::Framework::UIPopupBehaviour>();
            popup->SetOpenDuration(0.f);
            popup->SetCloseDuration(0.f);
            auto* unit = go->AddComponent<Game::NewCharacterPopup>();
            auto* getCoin = GameObject::Create<RectTransform>("BtnGetCoin", go->transform());
            getCoin->AddComponent<Engine::Button>();
            unit->SetBtnGetCoin(getCoin->AddComponent<Quorix::Framework::UIButtonBase>(), &getCoinReward);
            unit->SetTxtGetCoin(getCoin->AddComponent<Engine::Text>());
            auto* close = GameObject::Create<RectTransform>("BtnClose", go->transform());
            unit->SetBtnClose(close->AddComponent<Engine::Button>());
            unit->SetTxtAttack(GameObject::Create<RectTransform>("TxtAttack", go->transform())->AddComponent<Engine::Text>());
            unit->SetTxtHP(GameObject::Create<RectTransform>("TxtHP", go->transform())->AddComponent<Engine::Text>());
            unit->SetCharacterRoot(GameObject::Create<RectTransform>("CharacterRoot", go->transform())->transform());
        });
        tracker = Engine::GameObject::Create("HomeNewCharacter")->AddComponent<Game::HomeNewCharacter>();
        tracker->SetNewCharacterPopup(kPopup);
        Frame();
    }

    // The frame after the post lets the popup finish opening before a test looks for it.
    static void Merge(CharacterType type, int level) {
        StaticBus<Game::EventFieldMerge>::Post(Game::EventFieldMerge(type, level));
        Frame();
    }

    static Game::NewCharacterPopup* Popup() { return Engine::SceneManager::FindObjectOfType<Game::NewCharacterPopup>(); }
    static int PopupCount() {
        std::vector<Game::NewCharacterPopup*> popups;
        Engine::SceneManager::FindObjectsOfType(popups);
        return int(popups.size());
    }

    static float Price(CharacterType type) { return Game::CharacterPriceManager::GetPrice(type); }
};

// Unlocking is kept per type and level: Ranged 2 leaves Melee 2 locked. Destroy is given a frame
// to take effect before the second merge, which finds the level unlocked and must open nothing.
TEST_F(NewCharacterTest, FirstMergeIntoALevelUnlocksItAndOpensThePopupOnce) {
    ASSERT_FALSE(Game::DataCharacter::GetUnlockState(CharacterType::Ranged, 2));

    Merge(CharacterType::Ranged, 2);
    EXPECT_TRUE(Game::DataCharacter::GetUnlockState(CharacterType::Ranged, 2));
    EXPECT_FALSE(Game::DataCharacter::GetUnlockState(CharacterType::Melee, 2));
    ASSERT_EQ(PopupCount(), 1);

    Engine::GameObject::Destroy(Popup()->gameObject());
    Frame();
    Merge(CharacterType::Ranged, 2);
    EXPECT_EQ(PopupCount(), 0);
    // The first level of each kind is unlocked from the start.
    Merge(CharacterType::Melee, 0);
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(NewCharacterTest, BonusIsOneMeleePriceAndTheMultipliedRangedPrice) {
    struct Case {
        int meleeBought;
        int rangedBought;
    };
    for (const Case& c : {Case{0, 0}, Case{3, 0}, Case{1, 6}}) {
        SCOPED_TRACE(testing::Message() << c.meleeBought << " melee, " << c.rangedBought << " ranged bought");
        Game::DataCharacter::SetMeleePurchaseCount(c.meleeBought);
        Game::DataCharacter::SetRangedPurchaseCount(c.rangedBought);
        // The case before unlocked this level, and an unlocked level opens no popup, so it is
        // locked again.
        Game::DataCharacter::SetUnlockState(CharacterType::Ranged, 1, false);
        Merge(CharacterType::Ranged, 1);
        Game::NewCharacterPopup* popup = Popup();
        ASSERT_NE(popup, nullptr);

        // Both prices are read with this case's purchase counts in force, and only the ranged one
        // is multiplied. With prices of 10 and 20 and a multiple of 3, the bonus would be 10 + 20
        // * 3 = 70.
        const float expected = Price(CharacterType::Melee) +
                               Price(CharacterType::Ranged) * Game::FactoryCharacter::newCharacterCoinMultiple();
        EXPECT_FLOAT_EQ(popup->rewardAmount(), expected);
        EXPECT_EQ(popup->txtGetCoin()->text(), "+" + Game::UtilsNumber::Format(expected));
        // Gone at once, so that Popup() in the next case cannot find this one.
        Engine::GameObject::DestroyImmediate(popup->gameObject());
    }
}

TEST_F(NewCharacterTest, PaidAdAddsTheBonusFliesItInAndClosesWhenItArrives) {
    Game::DataCurrency::coin().SetValue(5.f);
    Merge(CharacterType::Ranged, 1);
    Game::NewCharacterPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    const float reward = popup->rewardAmount();

    // The balance grows by the full reward straight away and does not wait for the coins to
    // arrive. One spread start with the same amount is posted.
    getCoinReward.Invoke(true);
    EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), 5.f + reward);
    EXPECT_EQ(spreads->amounts, std::vector<float>{reward});
    // A frame alone must not close the popup, as the coins are still on their way.
    Frame();
    EXPECT_EQ(PopupCount(), 1);

    StaticBus<Game::EventCurrencyCoinSpreadEnd>::Post(Game::EventCurrencyCoinSpreadEnd{});
    // Closing may take more than one frame even with a zero duration, so a few are run.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(PopupCount(), 0);
}

TEST_F(NewCharacterTest, FailedAdChangesNothing) {
    Game::DataCurrency::coin().SetValue(5.f);
    Merge(CharacterType::Ranged, 1);
    getCoinReward.Invoke(false);
    // The same five frames in which a paid popup closes, so one that closed wrongly would be
    // missing from the count below.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), 5.f);
    EXPECT_TRUE(spreads->amounts.empty());
    EXPECT_EQ(PopupCount(), 1);
}

}  // namespace
}  // namespace GameTests

/*
 * Drives the rewarded-ad bubble end to end: MakeDrop builds its objects by hand, runs one frame,
 * and each test then plays button presses, ad results and bus events at it. PressAndWatch stands
 * for the player and the ad service, while OnStart records the coin fly-ins asked for. The bubble
 * may remove itself, so the tests judge its life by the `object` reference and step time with
 * Frame(kFrame). The level index has to be set before the bubble is built, which is why MakeDrop
 * takes it as an argument.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "GameFixture.h"
#include "engine/app/ListenerList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadEnd.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadStart.h"
#include "game/core/format/UtilsNumber.h"
#include "game/core/registry/FactoryConfig.h"
#include "game/economy/drop/RewardDrop.h"
#include "game/economy/drop/RewardDropMovement.h"
#include "game/field/character/CharacterPriceManager.h"

using namespace Game;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector3;
using Quorix::Framework::StaticBus;

namespace {

// Stands in for the service layer's rewarded-ad button: the test decides what the ad pays.
class FakeAdsButton final : public Quorix::Framework::UIButtonBase {
public:
    Engine::ListenerList<bool> eventReward;
};

// File-level because the handler is a free function with no fixture to write to. It outlives each
// test, so SetUp empties it before subscribing.
std::vector<EventCurrencyCoinSpreadStart> s_starts;
void OnStart(const EventCurrencyCoinSpreadStart& e) {
    s_starts.push_back(e);
}

class CurrencyRewardDropTest : public GameTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        GameTest::SetUp();
        s_starts.clear();
        StaticBus<EventCurrencyCoinSpreadStart>::Subscribe(&OnStart);
    }
    // Unsubscribes the same function pointer that SetUp subscribed, so OnStart is not registered
    // twice when the next test begins.
    void TearDown() override {
        StaticBus<EventCurrencyCoinSpreadStart>::Unsubscribe(&OnStart);
        GameTest::TearDown();
    }

    // A bubble drifting between anchors at x = -300 and x = 300, on its first frame at `levelIndex`.
    void MakeDrop(int levelIndex) {
        DataBattle::index().SetValue(levelIndex);
        GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        GameObject* go = GameObject::Create<RectTransform>("RewardDrop", canvas->transform());
        // Everything from here to Release is wiring: the roots, anchors, settings, label and
        // button are all handed over before the object is released and its first frame runs.
        go->Hold();
        auto child = [](const char* name, Engine::Transform* parent) {
            return GameObject::Create<RectTransform>(name, parent);
        };
        GameObject* left = child("AnchorLeft", go->transform());
        left->transform()->SetPosition({-300.f, 0.f, 0.f});
        GameObject* right = child("AnchorRight", go->transform());
        right->transform()->SetPosition({300.f, 0.f, 0.f});
        GameObject* horizontal = child("RootHorizontal", go->transform());
        GameObject* vertical = child("RootVertical", horizontal->transform());
        GameObject* ads = child("BtnAdsReward", vertical->transform());
        ads->AddComponent<Engine::Image>();
        ads->AddComponent<Engine::Button>();
        adsButton = ads->AddComponent<FakeAdsButton>();
        label = child("TxtRewardValue", vertical->transform())->AddComponent<Engine::Text>();
        group = go->AddComponent<Engine::CanvasGroup>();
        movement = go->AddComponent<RewardDropMovement>();
        movement->SetRoots(RectTransform::From(horizontal->transform()),
                           RectTransform::From(vertical->transform()));
        movement->SetAnchors(left->transform(), right->transform());
        // One crossing takes 4 s, so there and back takes 8 s; the drift test sizes its loop from
        // this.
        movement->SetSettings({.horizontalDuration = 4.f, .verticalHeight = 30.f, .verticalDuration = 1.f});
        drop = go->AddComponent<RewardDrop>();
        drop->SetCanvasGroup(group);
        drop->SetTxtRewardValue(label);
        drop->SetBtnAdsReward(adsButton, &adsButton->eventReward);
        go->Release();
        // Kept as a reference because it tests false once the bubble is destroyed. The plain
        // pointers below are not reset, so check `object` before using them in a frame where the
        // bubble may have gone.
        object = go;
        Frame(kFrame);
    }

    // The click and the ad's answer come in one call with no frame between them, so whatever a
    // test checks next is the immediate reaction.
    void PressAndWatch(bool paid) {
        adsButton->button()->onClick().Invoke();
        adsButton->eventReward.Invoke(paid);
    }

    // Worked out from the live prices instead of a fixed number, so rebalancing does not break the
    // tests. With prices of 100 and 150 and a multiple of 2 it would give (100 + 150) * 2 = 500.
    static float ExpectedReward() {
        return (CharacterPriceManager::GetPrice(CharacterType::Melee) +
                CharacterPriceManager::GetPrice(CharacterType::Ranged)) *
               FactoryConfig::coinHomeGiftMultiple();
    }

    Engine::Ref<GameObject> object;
    FakeAdsButton* adsButton = nullptr;
    Engine::Text* label = nullptr;
    Engine::CanvasGroup* group = nullptr;
    RewardDropMovement* movement = nullptr;
    RewardDrop* drop = nullptr;
};

TEST_F(CurrencyRewardDropTest, AppearsFromTheThirdLevelOnOfferingTwoUnitsWorthOfCoins) {
    struct Case {
        int levelIndex;
        // Indexes count from zero, so 2 is the third level and the first that keeps its bubble; 7
        // checks that later levels keep it too.
        bool shown;
    } cases[] = {{0, false}, {1, false}, {2, true}, {7, true}};
    for (const Case& c : cases) {
        MakeDrop(c.levelIndex);
        Frame(kFrame);
        EXPECT_EQ(bool(object), c.shown) << c.levelIndex;
        // On early levels the bubble is already destroyed, so the checks below would read dead
        // components.
        if (!object) continue;
        EXPECT_GT(drop->rewardValue(), 0.f);
        EXPECT_FLOAT_EQ(drop->rewardValue(), ExpectedReward());
        EXPECT_EQ(label->text(), "+" + UtilsNumber::Format(ExpectedReward()));
        EXPECT_TRUE(movement->isDrifting());
        GameObject::DestroyImmediate(object.get());
    }
}

TEST_F(CurrencyRewardDropTest, DriftsFromOneAnchorToTheOtherAndBack) {
    MakeDrop(2);
    Engine::Transform* horizontal = movement->rootHorizontal();
    // One frame of the drift has run: it left one anchor, whichever the draw picked.
    const float from = std::copysign(300.f, horizontal->position().x);
    // `from` takes only its sign from the position: x = -297 gives -300. The average speed is 600
    // units in 4 s, about 2.5 units a frame, so 10 units is ample for one frame.
    EXPECT_NEAR(horizontal->position().x, from, 10.f);
    // Over there and back it reaches the other anchor, turns and comes back, never beyond either.
    float lowest = from;
    float highest = from;
    // About 474 frames on top of the one in MakeDrop, which stops just short of the full 8 s round
    // trip.
    for (int i = 0; i < int(7.9f / kFrame); ++i) {
        Frame(kFrame);
        lowest = std::min(lowest, horizontal->position().x);
        highest = std::max(highest, horizontal->position().x);
    }
    EXPECT_NEAR(lowest, -300.f, 0.5f);
    EXPECT_NEAR(highest, 300.f, 0.5f);
    // Roughly 0.1 s of the way back remains, some 15 units at average speed; 40 leaves room for
    // easing.
    EXPECT_NEAR(horizontal->position().x, from, 40.f);
}

TEST_F(CurrencyRewardDropTest, PaidAdAddsTheCoinsFliesThemFromTheButtonAndFadesOnceTheyArrive) {
    DataCurrency::coin().SetValue(40.f);
    MakeDrop(3);
    StaticBus<EventCurrencyCoinSpreadEnd>::Post({});  // someone else's coins: the bubble stays
    Frame(kFrame);
    ASSERT_TRUE(object);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);

    PressAndWatch(true);
    EXPECT_TRUE(drop->isRewarded());
    EXPECT_FALSE(movement->isDrifting());
    // No frame has run since the ad paid, so the balance must change within the reward call itself
    // and not when the coins arrive.
    EXPECT_FLOAT_EQ(DataCurrency::coin().value(), 40.f + ExpectedReward());
    ASSERT_EQ(s_starts.size(), 1u);
    EXPECT_FLOAT_EQ(s_starts[0].amount(), ExpectedReward());
    EXPECT_EQ(s_starts[0].startPosition(), adsButton->transform()->position());

    // The same event that was ignored above now counts, because this bubble has been rewarded.
    // Input is blocked at once, and the fade is partway after 10 frames and over, with the object
    // gone, after 20.
    StaticBus<EventCurrencyCoinSpreadEnd>::Post({});
    EXPECT_FALSE(group->interactable());
    for (int i = 0; i < 10; ++i) Frame(kFrame);
    EXPECT_GT(group->alpha(), 0.f);
    EXPECT_LT(group->alpha(), 1.f);
    for (int i = 0; i < 10; ++i) Frame(kFrame);
    EXPECT_FALSE(object);
}

TEST_F(CurrencyRewardDropTest, UnpaidAdPaysNothingAndTheDriftResumesAfterTheFrame) {
    DataCurrency::coin().SetValue(40.f);
    MakeDrop(3);
    PressAndWatch(false);
    // The press stops the drift even though the ad paid nothing; it takes one more frame to start
    // again.
    EXPECT_FALSE(movement->isDrifting());
    Frame(kFrame);
    EXPECT_TRUE(movement->isDrifting());
    EXPECT_FLOAT_EQ(DataCurrency::coin().value(), 40.f);
    EXPECT_TRUE(s_starts.empty());
    // An unpaid bubble must ignore arriving coins. Thirty frames is longer than the 20 in which a
    // paid bubble fades and goes, so a wrongly started fade would show.
    StaticBus<EventCurrencyCoinSpreadEnd>::Post({});
    for (int i = 0; i < 30; ++i) Frame(kFrame);
    EXPECT_TRUE(object);
}

TEST_F(CurrencyRewardDropTest, BattleStartTakesTheBubbleAway) {
    MakeDrop(3);
    StaticBus<EventBattleInit>::Post({});
    for (int i = 0; i < 20; ++i) Frame(kFrame);
    EXPECT_FALSE(object);
}

}  // namespace

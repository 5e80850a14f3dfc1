/*
 * Checks the result popup as a whole, its title and the effects sprayed on a win. The popup tests
 * open it through the shared fixture, press the claim button and post the coin arrival event
 * themselves, which is what lets the popup complete. The title tests step frames against the
 * length of the entry clip. The effect tests use a scene of their own, with a pool and a finer
 * frame, and start from a posted EventBattleResult.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BattleResultFixture.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadEnd.h"
#include "game/core/pool/GamePool.h"
#include "game/core/pool/GamePoolItem.h"
#include "game/economy/result/BattleResultVfx.h"

namespace GameTests {
namespace {

using Quorix::Framework::StaticBus;

class BattleResultPopupTest : public BattleResultTest {};

TEST_F(BattleResultPopupTest, ConstructShowsTheTitleOfTheOutcomeAndHandsTheRewardToTheWheel) {
    struct Case {
        bool isWin;
        float coin;
        const char* text;
        Engine::Color color;
    };
    // The winning colour is 255, 235, 4 in bytes: 235 / 255 = 0.92156863 and 4 / 255 =
    // 0.015686275.
    const Case cases[] = {{true, 600.f, "VICTORY", {1.f, 0.92156863f, 0.015686275f, 1.f}},
                          {false, 240.f, "失败", Engine::Color::white()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Open(c.isWin, c.coin);
        const Engine::Text* title = popup->title()->txtMain();
        EXPECT_EQ(title->text(), c.text);
        EXPECT_EQ(title->color(), c.color);
        EXPECT_EQ(popup->isWin(), c.isWin);
        EXPECT_FLOAT_EQ(spin()->rewardBase(), c.coin);
        Engine::GameObject::DestroyImmediate(popup->gameObject());
    }
}

TEST_F(BattleResultPopupTest, ClaimPaysIntoTheSavedBalanceFirstAndCompletesOnceTheCoinsArrive) {
    // A balance other than zero shows that the claim adds to it: 30 + 120 = 150.
    Game::DataCurrency::coin().SetValue(30.f);
    Open(true, 120.f);
    int completed = 0;
    popup->eventComplete.Add([&] { ++completed; });

    Press(claim());
    EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), 150.f);
    EXPECT_EQ(log->balances, std::vector<float>{150.f}) << "the balance moves before the flight is announced";
    EXPECT_EQ(paid(), std::vector<float>{120.f});
    // Half a second passes without the arrival event, so completion cannot hang on time alone.
    Frames(30);
    EXPECT_EQ(completed, 0) << "complete only when the coins are in";

    // Posted by hand in place of the coins landing. Completion runs inside the post, with no frame
    // in between.
    StaticBus<Game::EventCurrencyCoinSpreadEnd>::Post({});
    EXPECT_EQ(completed, 1);
    StaticBus<Game::EventCurrencyCoinSpreadEnd>::Post({});
    EXPECT_EQ(completed, 1) << "the scene reload is asked for once";
    Frames(5);
    EXPECT_NE(Engine::SceneManager::FindObjectOfType<Game::BattleResultPopup>(), nullptr)
        << "the popup stays until the scene goes";
}

TEST_F(BattleResultPopupTest, NothingEarnedStillPaysZeroAndCompletes) {
    Open(false, 0.f);
    int completed = 0;
    popup->eventComplete.Add([&] { ++completed; });
    Press(claim());
    // The flight is announced even for zero coins. Completion waits for the arrival event, so
    // skipping the announcement would leave a losing player stuck on the popup.
    EXPECT_EQ(paid(), std::vector<float>{0.f});
    StaticBus<Game::EventCurrencyCoinSpreadEnd>::Post({});
    EXPECT_EQ(completed, 1);
}

TEST_F(BattleResultPopupTest, TitleLoopsItsIdleOnlyOnceTheTextHasGrownOverTheEntryClip) {
    Open(true, 1.f);
    Game::UITitle* title = popup->title();
    Engine::SkeletonGraphic* figure = title->skeletonGraphic();
    ASSERT_NE(figure, nullptr);
    const float length = figure->skeleton().GetAnimationLength("spawn");
    // Guards the arithmetic below: a clip of a few frames would leave no room for a half-way
    // check.
    ASSERT_GT(length, 0.1f);
    EXPECT_EQ(figure->state().currentAnimationName(0), "spawn");
    EXPECT_FALSE(figure->state().GetCurrent(0).loop());

    // Half-way through, the text is where OutSine puts it between 0.3 and 1.
    const int half = int(std::round(length * 0.5f / kFrame)) - 1;
    Frames(half);
    const float t = float(half + 1) * kFrame / length;
    const float expected = 0.3f + 0.7f * std::sin(t * 3.14159265f * 0.5f);
    EXPECT_NEAR(title->txtMain()->transform()->localScale().x, expected, 0.02f);
    EXPECT_EQ(figure->state().currentAnimationName(0), "spawn");

    // A whole clip length on top of the half already played, so the growth and the switch to the
    // looped clip are both over.
    Frames(int(length / kFrame) + 2);
    EXPECT_FLOAT_EQ(title->txtMain()->transform()->localScale().x, 1.f);
    EXPECT_EQ(figure->state().currentAnimationName(0), "win");
    EXPECT_TRUE(figure->state().GetCurrent(0).loop());
}

TEST_F(BattleResultPopupTest, NeutralTitlePlaysByItselfAndKeepsItsText) {
    Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("Title");
    auto* title = go->AddComponent<Game::UITitle>();
    auto* text = Engine::GameObject::Create<Engine::RectTransform>("TxtMain", go->transform())->AddComponent<Engine::Text>();
    text->SetText("LEVEL 3");
    title->SetTxtMain(text);
    Engine::GameObject::Create<Engine::RectTransform>("Figure", go->transform())->AddComponent<Engine::SkeletonGraphic>();
    title->SetAnimNormal({"spawn", "dance"});
    // No popup and no Construct here: the flag alone starts the neutral clips and leaves the
    // caller's text as it was.
    title->SetIsNormal(true);
    Frame(kFrame);
    EXPECT_EQ(title->skeletonGraphic()->state().currentAnimationName(0), "spawn");
    EXPECT_EQ(text->text(), "LEVEL 3");
}

// A win sprays pooled effects along the diagonal of the rectangle, one after another.
class BattleResultVfxTest : public GameTest {
protected:
    static constexpr const char* kEffect = "Test.Confetti";
    static constexpr float kFrame = 1.f / 100.f;
    Game::BattleResultVfx* vfx = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        // The pool item is the component Effects searches for, so the number found is the number
        // of effects fired.
        Engine::Templates::Register(kEffect, [](Engine::GameObject& root) { root.AddComponent<Game::GamePoolItem>(); });
        Engine::GameObject::Create("GamePool")
            ->AddComponent<Game::GamePool>(std::vector<Game::GamePoolConfig>{{kEffect, false}});
        Engine::GameObject* go = Engine::GameObject::Create("BattleResultVfx");
        // Off the origin on purpose, to show that the rectangle is relative to this object: x runs
        // from 50 to 150 and y from 210 to 250.
        go->transform()->SetPosition({100.f, 200.f, 0.f});
        vfx = go->AddComponent<Game::BattleResultVfx>();
        vfx->SetEffectTemplate(kEffect);
        vfx->SetCount(3);
        vfx->SetRect({-50.f, 10.f, 100.f, 40.f});
        // With the gap of 0.2 s set below, the three effects fall due at 0.5, 0.7 and 0.9 s.
        vfx->SetDelayStart(0.5f);
        vfx->SetDelayBetween(0.2f);
        Frame(kFrame);
    }

    std::vector<Game::GamePoolItem*> Effects() const {
        std::vector<Game::GamePoolItem*> items;
        Engine::SceneManager::FindObjectsOfType(items);
        return items;
    }
    static void RunFor(float seconds) {
        // Rounded, not truncated: a difference such as 0.52 - 0.49 may come out just under three
        // frames and would lose one.
        for (int i = 0, n = int(std::round(seconds / kFrame)); i < n; ++i) Frame(kFrame);
    }
};

TEST_F(BattleResultVfxTest, WinFiresTheEffectsOnScheduleAlongTheDiagonal) {
    StaticBus<Game::EventBattleResult>::Post(Game::EventBattleResult(true));
    struct Step {
        float until;
        std::size_t effects;
    };
    float elapsed = 0.f;
    // Times count from the post, and the loop runs just the difference. The steps sit a frame or
    // two either side of the due times, so an effect that fires early or late is caught.
    for (const Step& s : {Step{0.49f, 0}, Step{0.52f, 1}, Step{0.69f, 1}, Step{0.72f, 2}, Step{0.92f, 3}}) {
        RunFor(s.until - elapsed);
        elapsed = s.until;
        EXPECT_EQ(Effects().size(), s.effects) << "at " << s.until << " s";
    }
    for (const Game::GamePoolItem* item : Effects()) {
        const Engine::Vector3 p = item->transform()->position();
        // Turns the position back into fractions of the rectangle. A draw of 0.25 lands at x = 75
        // and y = 220, and both formulas give 0.25 again.
        const float tx = (p.x - 100.f + 50.f) / 100.f, ty = (p.y - 200.f - 10.f) / 40.f;
        EXPECT_NEAR(tx, ty, 1e-4f) << "one draw for both axes";
        EXPECT_GE(tx, 0.f);
        EXPECT_LT(tx, 1.f);
        EXPECT_EQ(item->transform()->parent(), vfx->transform());
    }
}

TEST_F(BattleResultVfxTest, LossFiresNothing) {
    StaticBus<Game::EventBattleResult>::Post(Game::EventBattleResult(false));
    // Well past 0.9 s, when the last effect of a win would have fired.
    RunFor(2.f);
    EXPECT_TRUE(Effects().empty());
    EXPECT_FALSE(vfx->isPlaying());
}

}  // namespace
}  // namespace GameTests

/*
 * Follows coins and gems from a payment to the counter: the balance rises, a start event spawns a
 * fly-in of icons, the counter holds its old number, then counts up as the icons land and an end
 * event is posted. PayCoins and PayGems trigger this, and the tests step frames and sample
 * positions, scales and texts on the way. Times are measured from the payment, and Tune changes a
 * setting before the payment it should affect. The fly-in deletes itself when done, so pointers
 * into it hold only while it runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CurrencyFixture.h"
#include "engine/core/Log.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadStart.h"
#include "game/core/events/currency/EventCurrencyGemSpreadStart.h"
#include "game/economy/spread/CurrencySpreadConfigCoin.h"
#include "game/economy/spread/CurrencySpreadConfigGem.h"

using namespace Game;
using Engine::GameObject;
using Engine::Vector3;
using Quorix::Framework::StaticBus;

namespace GameTests {
namespace {

class CurrencySpreadTest : public CurrencyTest {
protected:
    // As every paying feature does: the balance first, then the start event.
    static void PayCoins(float amount, Vector3 from = {0.f, -200.f, 0.f}) {
        // The balance already includes the amount when the event goes out. Paying 100 on top of 50
        // stores 150 first, so the counter has to wind back to 50 by itself before it counts.
        DataCurrency::coin().SetValue(DataCurrency::coin().value() + amount);
        StaticBus<EventCurrencyCoinSpreadStart>::Post(EventCurrencyCoinSpreadStart(amount, from));
    }
    static void PayGems(float amount, Vector3 from = {0.f, -200.f, 0.f}) {
        DataCurrency::gem().SetValue(DataCurrency::gem().value() + amount);
        StaticBus<EventCurrencyGemSpreadStart>::Post(EventCurrencyGemSpreadStart(amount, from));
    }

    // Positions of one icon, every frame of its flight.
    static std::vector<Vector3> FlightOf(GameObject* icon, float seconds) {
        // Each entry is read after its frame, so entry i belongs to the time (i + 1) * kFrame. The
        // icon must stay alive for all of `seconds`, since it is read without a check.
        std::vector<Vector3> track;
        for (float t = 0.f; t < seconds; t += kFrame) {
            Frame(kFrame);
            track.push_back(icon->transform()->position());
        }
        return track;
    }
};

TEST_F(CurrencySpreadTest, RewardRewindsWaitsForTheIconsThenCountsUpPulsingFourTimes) {
    Engine::Time::SetTimeScale(0.f);  // a popup holds the game: the fly-in runs on real time
    DataCurrency::coin().SetValue(50.f);
    Counter coins = MakeCoinCounter();
    SpreadEndRecorder ends;
    // Stays -1 if the end event never comes or finds no fly-in, which keeps that failure apart
    // from a real count of 0 active icons.
    int activeIconsAtEnd = -1;
    ends.onEnd = [&] {
        if (GameObject* spread = coins.spread()) {
            activeIconsAtEnd = 0;
            for (GameObject* icon : Icons(spread)) activeIconsAtEnd += icon->activeSelf() ? 1 : 0;
        }
    };
    // Unscaled time keeps running at a time scale of 0, so it is the clock for every check below.
    const double start = Engine::Time::unscaledTime();
    PayCoins(100.f);

    EXPECT_EQ(coins.text(), "50");
    GameObject* spread = coins.spread();
    ASSERT_NE(spread, nullptr);
    EXPECT_EQ(spread->GetComponent<CurrencySpread>()->textCount()->text(), "+100");
    EXPECT_EQ(Icons(spread).size(), spawnOffsets.size());

    // Until reachEndDelay (0.7 s) the counter holds the old balance; the icon pulses from then on.
    int pulses = 0;
    bool rising = false;
    float lastScale = 1.f;
    // Stops one frame early, so a frame that falls right on 0.7 s cannot fail the test.
    while (Engine::Time::unscaledTime() - start < 0.7 - kFrame) {
        Frame(kFrame);
        EXPECT_EQ(coins.text(), "50") << Engine::Time::unscaledTime() - start;
        EXPECT_FLOAT_EQ(coins.target->localScale().x, 1.f);
    }
    bool countedThrough = true;  // the count runs over 0.7 s from there
    while (Engine::Time::unscaledTime() - start < 1.5) {
        Frame(kFrame);
        const double elapsed = Engine::Time::unscaledTime() - start;
        // The count runs from 0.7 s to 1.4 s; the window keeps 0.1 s clear of both ends, where the
        // text may rightly be 50 or 150.
        if (elapsed > 0.8 && elapsed < 1.3)
            countedThrough = countedThrough && coins.text() != "50" && coins.text() != "150";
        const float scale = coins.target->localScale().x;
        // Counts the frames where a rise begins, not those where it goes on: scales of 1.0, 1.1,
        // 1.2, 1.1, 1.2 make two pulses.
        if (scale > lastScale && !rising) ++pulses;
        rising = scale > lastScale;
        lastScale = scale;
    }
    EXPECT_TRUE(countedThrough);
    EXPECT_EQ(pulses, 4);
    EXPECT_FLOAT_EQ(coins.target->localScale().x, 1.f);
    EXPECT_EQ(coins.text(), "150");

    EXPECT_EQ(ends.coins, 1);
    EXPECT_EQ(ends.gems, 0);
    EXPECT_EQ(activeIconsAtEnd, 0);  // every icon had landed
    // The end event comes at about 1.0 s, when the last icon has landed, while the number is still
    // counting until 1.4 s.
    EXPECT_NEAR(ends.lastAt - start, 1.0, 2 * kFrame);
    EXPECT_EQ(coins.spread(), nullptr);  // the fly-in removed itself
}

TEST_F(CurrencySpreadTest, CountingStartsOnceReachEndDelayHasPassed) {
    DataCurrency::coin().SetValue(50.f);
    Counter coins = MakeCoinCounter();
    Tune(coinConfig, CurrencyType::Coin, {{"_sequenceDelay", 0.3}, {"_flyDuration", 0.5}});  // 1.1 s
    PayCoins(100.f);
    // The checks sit close around the 1.1 s delay: still 50 a frame before it, changed 0.05 s
    // later, and at 150 after a further 0.7 s of counting.
    Run(1.1f - kFrame);
    EXPECT_EQ(coins.text(), "50");
    Run(0.05f);
    EXPECT_NE(coins.text(), "50");
    Run(0.7f);
    EXPECT_EQ(coins.text(), "150");
}

TEST_F(CurrencySpreadTest, EachCurrencyPostsOnlyItsOwnEndEventOncePerFlyIn) {
    struct Case {
        bool gem;
        int flights;
    } cases[] = {{false, 1}, {true, 1}, {false, 2}, {true, 3}};
    Counter coins = MakeCoinCounter();
    Counter gems = MakeGemCounter();
    for (const Case& k : cases) {
        // Made anew in each case, so the counts start from zero, while the balances carry on from
        // case to case.
        SpreadEndRecorder ends;
        for (int i = 0; i < k.flights; ++i) {
            k.gem ? PayGems(10.f) : PayCoins(10.f);
            Run(0.1f);  // several fly-ins at once
        }
        // Long enough for the last fly-in, which starts up to 0.1 s earlier, to finish and post
        // its event.
        Run(1.5f);
        EXPECT_EQ(ends.coins, k.gem ? 0 : k.flights);
        EXPECT_EQ(ends.gems, k.gem ? k.flights : 0);
    }
    // Coins were paid 1 + 2 times and gems 1 + 3 times, 10 each, which gives 30 and 40.
    EXPECT_EQ(coins.text(), "30");
    EXPECT_EQ(gems.text(), "40");
}

TEST_F(CurrencySpreadTest, HiddenCounterTakesNoFlyIn) {
    DataCurrency::coin().SetValue(50.f);
    Counter coins = MakeCoinCounter();
    coins.object->SetActive(false);
    SpreadEndRecorder ends;
    PayCoins(100.f);
    EXPECT_EQ(coins.spread(), nullptr);
    // Showing the counter again must not replay the missed fly-in; it simply displays the current
    // balance.
    coins.object->SetActive(true);
    Run(2.f);
    EXPECT_EQ(ends.coins, 0);
    EXPECT_EQ(coins.text(), "150");  // the balance itself was paid and is shown
}

TEST_F(CurrencySpreadTest, FlyInDestroyedEarlyPostsNoEndEvent) {
    Counter coins = MakeCoinCounter();
    SpreadEndRecorder ends;
    PayCoins(10.f);
    // At 0.3 s the icons are still on their way, since the first lands at 0.7 s. Counting does not
    // depend on the fly-in surviving, so the text still reaches 10.
    Run(0.3f);
    GameObject::Destroy(coins.spread());
    Run(2.f);
    EXPECT_EQ(ends.coins, 0);
    EXPECT_EQ(coins.text(), "10");
}

TEST_F(CurrencySpreadTest, IconsStartEvenlyOverTheSequenceDuration) {
    spawnOffsets.clear();
    // One icon is spawned for each offset, so this gives ten. Spread over 0.9 s they leave nine
    // gaps of 0.1 s.
    for (int i = 0; i < 10; ++i) spawnOffsets.push_back({float(i) * 10.f, 0.f});
    Tune(coinConfig, CurrencyType::Coin, {{"_sequenceDuration", 0.9}});
    Counter coins = MakeCoinCounter();
    PayCoins(10.f);
    GameObject* spread = coins.spread();
    ASSERT_NE(spread, nullptr);
    std::vector<GameObject*> icons = Icons(spread);
    ASSERT_EQ(icons.size(), 10u);
    // -1 marks an icon that has not started. If one never does, it sorts to the front and fails
    // the first comparison.
    std::vector<double> startedAt(icons.size(), -1.0);
    const double start = Engine::Time::unscaledTime();
    while (Engine::Time::unscaledTime() - start < 1.f) {
        Frame(kFrame);
        // An icon counts as started on the first frame its scale is above zero, so a measured time
        // can be late by about a frame.
        for (std::size_t i = 0; i < icons.size(); ++i)
            if (startedAt[i] < 0 && icons[i]->transform()->localScale().x > 0.f)
                startedAt[i] = Engine::Time::unscaledTime() - start;
    }
    // Sorted because only the spacing matters here, not which icon goes first.
    std::sort(startedAt.begin(), startedAt.end());
    for (std::size_t i = 0; i < startedAt.size(); ++i)
        EXPECT_NEAR(startedAt[i], 0.1 * double(i), 1.5 * kFrame) << i;
}

TEST_F(CurrencySpreadTest, ControlPointsTakeTheirXSignFromTheDirectionOfTravel) {
    struct Case {
        float controlX;  // as authored: its sign is ignored
        float startX;
        float startSign;  // of the control leaving the start
        float endSign;    // of the control arriving at the counter
    } cases[] = {
        {100.f, -600.f, 1.f, -1.f},                              // flying right
        {-100.f, -600.f, 1.f, -1.f}, {100.f, 600.f, -1.f, 1.f},  // flying left
        {-100.f, 600.f, -1.f, 1.f},  {100.f, 0.f, -1.f, 1.f},    // straight up counts as not flying right
    };
    // The counter stands at x = 0, so a negative startX flies right and a positive one flies left.
    Counter coins = MakeCoinCounter({0.f, 800.f, 0.f});
    for (const Case& k : cases) {
        // For controlX = -100 and startX = -600 the flight goes right, so the controls become +100
        // at the start and -100 at the end; the y values pass through unchanged.
        Tune(coinConfig, CurrencyType::Coin,
             {{"_controlStart", {{"x", k.controlX}, {"y", -50}}},
              {"_controlEnd", {{"x", k.controlX}, {"y", -120}}}});
        PayCoins(1.f, {k.startX, 0.f, 0.f});
        // Read straight after the payment with no frame run, so the controls must be ready as soon
        // as the fly-in is spawned.
        const CurrencySpread* spread = coins.spread()->GetComponent<CurrencySpread>();
        EXPECT_EQ(spread->controlStart(), (Vector3{100.f * k.startSign, -50.f, 0.f}))
            << k.controlX << " " << k.startX;
        EXPECT_EQ(spread->controlEnd(), (Vector3{100.f * k.endSign, -120.f, 0.f}))
            << k.controlX << " " << k.startX;
        EXPECT_EQ(spread->desination(), coins.target->position());
        // Lets this fly-in finish and remove itself, so that coins.spread() finds the new one in
        // the next case.
        Run(1.5f);
    }
}

// How far `p` is from the cubic Bezier a -> d with controls b and c.
float DistanceToBezier(Vector3 p, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    // Brute force over 4001 points of the curve, both ends included. The sampled minimum can only
    // be slightly larger than the true distance, so an icon off the curve is never reported as
    // closer than it is.
    float best = 1e9f;
    for (int i = 0; i <= 4000; ++i) {
        const float t = float(i) / 4000.f;
        const float u = 1.f - t;
        const Vector3 q = a * (u * u * u) + b * (3.f * u * u * t) + c * (3.f * u * t * t) + d * (t * t * t);
        best = std::min(best, Vector3::Distance(p, q));
    }
    return best;
}

TEST_F(CurrencySpreadTest, IconsFlyTheBezierOfTheirSignCorrectedControlsMirroredBySide) {
    // Zero offsets put both icons exactly on the start point, so the expected curve needs no shift
    // for each icon.
    spawnOffsets = {{0.f, 0.f}, {0.f, 0.f}};
    Tune(coinConfig, CurrencyType::Coin,
         {{"_controlStart", {{"x", 700}, {"y", 200}}}, {"_controlEnd", {{"x", 150}, {"y", -300}}}});
    const Vector3 counter{0.f, 800.f, 0.f};
    Counter coins = MakeCoinCounter(counter);
    struct Side {
        float startX;
        float sign;  // of the control leaving the start; the arriving one is the opposite
    } sides[] = {{-500.f, 1.f}, {500.f, -1.f}};
    std::vector<Vector3> tracks[2];
    for (int s = 0; s < 2; ++s) {
        const Vector3 start{sides[s].startX, 0.f, 0.f};
        PayCoins(1.f, start);
        GameObject* spread = coins.spread();
        // The first icon pops in (0.1 s), waits (0.1 s), dips (2 x 0.1 s) and flies from 0.4 s to 0.7 s.
        tracks[s] = FlightOf(Icons(spread).front(), 0.95f);
        // Controls are relative to their ends. From x = -500 they are (-500 + 700, 200) = (200,
        // 200) and (0 - 150, 800 - 300) = (-150, 500); from x = 500 they are the mirror image.
        const Vector3 c1 = start + Vector3{700.f * sides[s].sign, 200.f, 0.f};
        const Vector3 c2 = counter + Vector3{-150.f * sides[s].sign, -300.f, 0.f};
        for (std::size_t i = 0; i < tracks[s].size(); ++i) {
            const float at = float(i + 1) * kFrame;
            // Outside the flight the icon is popping in, waiting, dipping or already landed, and
            // does not have to be on the curve.
            if (at <= 0.41f || at >= 0.7f) continue;
            EXPECT_LT(DistanceToBezier(tracks[s][i], start, c1, c2, counter), 1.f) << s << " at " << at;
        }
        // The fly-in is read again after 0.95 s of flight, so the sampling must end before it
        // removes itself.
        int landed = 0;  // an effect where each icon arrived: on the counter
        for (int i = 0; i < spread->transform()->childCount(); ++i)
            if (Engine::Transform* vfx = spread->transform()->GetChild(i); vfx->name() == "TestVfx") {
                ++landed;
                EXPECT_LT(Vector3::Distance(vfx->position(), counter), 0.01f);
            }
        EXPECT_EQ(landed, 2);
        // Takes the first side past its end, so the second side is tracked on a fresh fly-in.
        Run(0.5f);
    }
    // A flight from the left bends the other way than one from the right.
    for (std::size_t i = 0; i < tracks[0].size(); ++i) {
        // Both tracks use the same duration and frame step, so equal indexes mean equal times and
        // x only has to change sign.
        EXPECT_NEAR(tracks[0][i].x, -tracks[1][i].x, 0.01f) << i;
        EXPECT_NEAR(tracks[0][i].y, tracks[1][i].y, 0.01f) << i;
    }
}

TEST_F(CurrencySpreadTest, LabelShowsTheFormattedAmountRisesAndFades) {
    Tune(coinConfig, CurrencyType::Coin, {{"_fadeOutDuration", 1.5}});  // the fly-in outlasts the label
    Counter coins = MakeCoinCounter();
    PayCoins(12345.f, {0.f, -200.f, 0.f});
    CurrencySpread* spread = coins.spread()->GetComponent<CurrencySpread>();
    EXPECT_EQ(spread->textCount()->text(), "+12.34K");
    Engine::Transform* label = spread->textGroup()->transform();
    EXPECT_FLOAT_EQ(label->position().y, -200.f);
    // At 1.3 s the label has risen but is still opaque; at 1.55 s it is floating on and half
    // faded; at 1.85 s it has reached its full height and is invisible.
    Run(0.3f + 1.f);
    EXPECT_NEAR(label->position().y, -200.f + CurrencySpread::s_textRise, 0.5f);
    EXPECT_FLOAT_EQ(spread->textGroup()->alpha(), 1.f);
    Run(0.25f);
    EXPECT_GT(label->position().y, -200.f + CurrencySpread::s_textRise);
    EXPECT_GT(spread->textGroup()->alpha(), 0.f);
    EXPECT_LT(spread->textGroup()->alpha(), 1.f);
    Run(0.3f);
    EXPECT_NEAR(label->position().y, -200.f + CurrencySpread::s_textFloat, 0.5f);
    EXPECT_FLOAT_EQ(spread->textGroup()->alpha(), 0.f);
}

TEST_F(CurrencySpreadTest, ABrokenSpreadTemplateIsLoggedAndTheCounterStillCounts) {
    DataCurrency::coin().SetValue(50.f);
    Counter coins =
        MakeCounter<CurrencyCoinBar, CurrencyCoinBarSpread>("CurrencyCoinBar", "NoSuchTemplate", {});
    // Capturing starts before the payment, because the failed spawn is logged within that call.
    Engine::LogCapture log;
    PayCoins(100.f);
    EXPECT_TRUE(log.Contains("NoSuchTemplate"));
    EXPECT_EQ(coins.text(), "50");
    // A hold of 0.7 s and a count of 0.7 s would not fit into 0.8 s, so reaching 150 here means
    // the counter did not wait for icons that never came.
    Run(0.8f);
    EXPECT_EQ(coins.text(), "150");
}

TEST_F(CurrencySpreadTest, ShippedSettingsLoadAndStartTheCountAsTheFirstIconLands) {
    struct Case {
        const CurrencySpreadConfig* config;
        CurrencyType type;
    } cases[] = {{CurrencySpreadConfigCoin::instance(), CurrencyType::Coin},
                 {CurrencySpreadConfigGem::instance(), CurrencyType::Gem}};
    // Unlike the tests above, these are the game's own settings, so editing them can fail this
    // test.
    for (const Case& c : cases) {
        ASSERT_NE(c.config, nullptr);
        EXPECT_EQ(c.config->type(), c.type);
        EXPECT_FALSE(c.config->iconTemplate().empty());
        EXPECT_FALSE(c.config->vfxEnd().empty());
        EXPECT_NE(c.config->sfxEnd().clip(), nullptr);
        EXPECT_FALSE(c.config->flyCurve().empty());
        // The first icon starts at 0 and dips there and back; the count waits for it to land.
        const float firstLanding = c.config->scaleDuration() + c.config->flyDelay() +
                                   2.f * c.config->backDuration() + c.config->flyDuration();
        // With the times used earlier this is 0.1 + 0.1 + 2 * 0.1 + 0.3 = 0.7 s. The back duration
        // counts twice, once for each way of the dip.
        EXPECT_FLOAT_EQ(c.config->reachEndDelay(), firstLanding) << int(c.type);
    }
}

}  // namespace
}  // namespace GameTests

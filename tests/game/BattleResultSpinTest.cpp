/*
 * Checks the prize wheel and the two ways to claim. The first test covers the rule that maps an
 * angle to a segment, without a scene; the others open a popup through the shared fixture. There
 * the needle turns until a claim button is pressed. The plain claim pays the base reward, while
 * the ad claim pays base times the multiplier under the stopped needle, and only after the ad
 * reports success. One payout closes both claims.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BattleResultFixture.h"
#include "framework/audio/AudioScript.h"
#include "game/core/format/UtilsNumber.h"

namespace GameTests {
namespace {

using Game::BattleResultSpinWheel;
using Game::UtilsNumber;

TEST(BattleResultSpinWheelRule, EightSegmentsCoverHalfASegmentEitherSideAndTheLastHalfWraps) {
    struct Case {
        float angle;
        int index;
    };
    // Segments are centred on multiples of 45 degrees, so the borders lie 22.5 degrees off, and a
    // border belongs to the higher segment. 337.4 + 22.5 = 359.9 is still segment 7, while 337.5 +
    // 22.5 = 360 would be segment 8 and wraps to 0.
    const Case cases[] = {{0.f, 0},     {22.4f, 0},  {22.5f, 1},  {45.f, 1},     {67.4f, 1},
                          {67.5f, 2},   {180.f, 4},  {337.4f, 7}, {337.5f, 0},   {359.9f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(BattleResultSpinWheel::SplitIndex(c.angle, 45.f, 8), c.index) << "needle at " << c.angle;
    // A wheel without segments has only segment 0.
    EXPECT_EQ(BattleResultSpinWheel::SplitIndex(100.f, 360.f, 0), 0);
}

class BattleResultSpinTest : public BattleResultTest {};

TEST_F(BattleResultSpinTest, NeedleTurnsClockwiseFromARandomAngleAndTheHighlightFollowsItsSegment) {
    Open(true, 600.f);
    ASSERT_TRUE(wheel()->isSpinning());
    EXPECT_EQ(wheel()->splitCount(), 8);
    EXPECT_FLOAT_EQ(wheel()->splitAngle(), 45.f);
    const float start = wheel()->pointer()->localEulerAngles().z;
    Frame(kFrame);
    const float next = wheel()->pointer()->localEulerAngles().z;
    // 360 degrees in 2 s, towards smaller angles.
    EXPECT_NEAR(std::fmod(start - next + 360.f, 360.f), 360.f / kTurn * kFrame, 0.05f);
    // Forty frames turn the needle 120 degrees, so it crosses at least two segment borders
    // wherever it started.
    for (int i = 0; i < 40; ++i) {
        Frame(kFrame);
        // The segment is worked out afresh from the needle after the frame, so a highlight or
        // label lagging a frame behind fails at a border.
        const int index = BattleResultSpinWheel::SplitIndex(wheel()->pointer()->localEulerAngles().z, 45.f, 8);
        EXPECT_FLOAT_EQ(wheel()->highlight()->localEulerAngles().z, 45.f * float(index));
        EXPECT_EQ(spin()->txtRewardAds()->text(), "+" + UtilsNumber::Format(600.f * kMultiples[std::size_t(index)]));
    }
    // Another seed starts the needle somewhere else.
    const float first = start;
    Engine::GameObject::DestroyImmediate(popup->gameObject());
    // Seeded before Open, because the start angle is drawn while the popup opens.
    Engine::Random::InitState(99);
    Open(true, 600.f);
    EXPECT_GT(std::fabs(wheel()->pointer()->localEulerAngles().z - first), 1.f);
}

TEST_F(BattleResultSpinTest, ClaimLabelShowsTheBaseInTheNumberFormat) {
    for (float base : {600.f, 12345.f, 0.f}) {
        Open(true, base);
        EXPECT_EQ(spin()->txtReward()->text(), "领取 " + UtilsNumber::Format(base));
        EXPECT_FLOAT_EQ(spin()->rewardBase(), base);
        Engine::GameObject::DestroyImmediate(popup->gameObject());
    }
    Open(true, 12345.f);
    // The loop above compares the label with the formatter itself; this literal pins the format
    // down, 12.34K and not 12.35K.
    EXPECT_EQ(spin()->txtReward()->text(), "领取 12.34K");
}

TEST_F(BattleResultSpinTest, AdPressFreezesTheLabelAndAWatchedAdPaysBaseTimesThatMultiplier) {
    Open(true, 600.f);
    Frames(17);
    Press(claimAds());
    // Copied before the ad runs, as the promise the payout has to match.
    const std::string shown = spin()->txtRewardAds()->text();
    EXPECT_FALSE(wheel()->isSpinning());
    Frames(30);  // the ad plays; the needle stays
    EXPECT_EQ(spin()->txtRewardAds()->text(), shown);

    AdsReward(true);
    // Stops the test here if nothing was paid, since the checks below read the first entry.
    ASSERT_EQ(paid().size(), 1u);
    EXPECT_EQ("+" + UtilsNumber::Format(paid()[0]), shown);
    EXPECT_FLOAT_EQ(paid()[0], 600.f * wheel()->GetCurrentMultiple());
    EXPECT_EQ(log->spreads[0].second, claimAds()->transform()->position()) << "the coins fly from the ad button";
}

TEST_F(BattleResultSpinTest, PlainClaimPaysExactlyTheBaseWhateverTheNeedleShows) {
    // The needle has gone 0, 33, 87 or 159 degrees further by the time of the press, so a payout
    // that depended on it would show.
    for (int frames : {0, 11, 29, 53}) {
        // The log outlives the popup, so payments from the previous pass have to go first.
        log->spreads.clear();
        Open(true, 240.f);
        Frames(frames);
        Press(claim());
        EXPECT_EQ(paid(), std::vector<float>{240.f}) << "after " << frames << " frames";
        EXPECT_EQ(log->spreads[0].second, claim()->transform()->position());
        Engine::GameObject::DestroyImmediate(popup->gameObject());
    }
}

TEST_F(BattleResultSpinTest, OnlyOneClaimEverPays) {
    struct Case {
        const char* name;
        bool adFirst;
    };
    for (const Case& c : {Case{"plain claim first", false}, Case{"watched ad first", true}}) {
        SCOPED_TRACE(c.name);
        log->spreads.clear();
        Open(false, 100.f);
        if (c.adFirst) {
            Press(claimAds());
            AdsReward(true);
        } else {
            Press(claim());
        }
        EXPECT_TRUE(spin()->isPaid());
        EXPECT_FALSE(claim()->IsInteractable());
        EXPECT_FALSE(claimAds()->IsInteractable());
        // Late outcomes and presses that reach the panel anyway pay nothing more.
        AdsReward(true);
        // Invoked directly, because Press would stop at the disabled button. This reaches the
        // panel's own paid check.
        claim()->onClick().Invoke();
        EXPECT_EQ(paid().size(), 1u);
        Engine::GameObject::DestroyImmediate(popup->gameObject());
    }
}

TEST_F(BattleResultSpinTest, FailedAdPaysNothingAndLeavesBothClaimsOpenAtTheStoppedMultiplier) {
    Open(true, 600.f);
    Frames(23);
    Press(claimAds());
    // Read after the press, when the needle has stopped, so the value still holds for the second
    // try.
    const float multiple = wheel()->GetCurrentMultiple();
    AdsReward(false);
    // A needle that started again would travel 30 degrees in this time.
    Frames(10);
    EXPECT_TRUE(paid().empty());
    EXPECT_FALSE(spin()->isPaid());
    EXPECT_TRUE(claim()->IsInteractable());
    EXPECT_TRUE(claimAds()->IsInteractable());
    EXPECT_FALSE(wheel()->isSpinning());

    // The second try pays the multiplier the first press stopped on.
    Press(claimAds());
    AdsReward(true);
    EXPECT_EQ(paid(), std::vector<float>{600.f * multiple});
}

TEST_F(BattleResultSpinTest, SpinSoundLoopsUntilEitherPress) {
    for (bool ads : {false, true}) {
        SCOPED_TRACE(ads ? "ad press" : "plain press");
        Open(true, 50.f);
        // Kept from before the press, because the wheel drops its reference then and asSpin
        // returns null, while the source still has to be asked whether it stopped.
        Quorix::Framework::AudioScript* sound = wheel()->asSpin();
        ASSERT_NE(sound, nullptr);
        ASSERT_TRUE(sound->audioSource()->isPlaying());
        EXPECT_TRUE(sound->audioSource()->loop());
        Press(ads ? claimAds() : claim());
        EXPECT_EQ(wheel()->asSpin(), nullptr);
        EXPECT_FALSE(sound->audioSource()->isPlaying());
        Engine::GameObject::DestroyImmediate(popup->gameObject());
    }
}

TEST_F(BattleResultSpinTest, LabelLayoutPutsTheTopPrizeFurtherOutLargerAndYellow) {
    Open(true, 1.f);
    wheel()->ArrangeSplitMultiple();
    // The wheel has no getter for the labels, so they are found by name beside the pointer; both
    // are children of the popup object.
    Engine::Transform* root = wheel()->pointer()->parent()->Find("SplitMultipleRoot");
    ASSERT_NE(root, nullptr);
    struct Case {
        int child;
        std::string text;
        float radius;
        int fontSize;
    };
    for (const Case& c : {Case{0, "x5", 115.f, 48}, Case{1, "x2", 100.f, 42}, Case{7, "x1.5", 100.f, 42}}) {
        SCOPED_TRACE(c.text);
        Engine::Transform* label = root->GetChild(c.child);
        const Engine::Text* text = label->gameObject()->GetComponent<Engine::Text>();
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(text->fontSize(), c.fontSize);
        // Comparing the two booleans checks both directions: x5 has the winning colour and the
        // other labels do not.
        EXPECT_EQ(text->color() == Game::UITitle::s_colorWin, c.text == "x5");
        // Counter-clockwise from the top, i x 45 degrees.
        const float angle = Engine::Mathf::Deg2Rad * 45.f * float(c.child);
        // Minus the sine sends growing indices to the left. Child 1 sits at (-70.7, 70.7), child 7
        // at (70.7, 70.7), and child 0 straight up at (0, 115).
        EXPECT_NEAR(label->localPosition().x, -std::sin(angle) * c.radius, 1e-3f);
        EXPECT_NEAR(label->localPosition().y, std::cos(angle) * c.radius, 1e-3f);
    }
}

}  // namespace
}  // namespace GameTests

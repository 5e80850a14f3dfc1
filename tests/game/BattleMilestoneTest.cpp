/*
 * Checks the battle progress indicators against a shared BattleProgressValues object. The tests
 * write a level or wave into it, then read back which texture the marks carry, how far the bar is
 * filled and which objects are active. Build assembles an indicator under a canvas and points
 * marks and bar at it, so the checks look at the one built last. The last test does without Build:
 * it posts EventBattleStart and looks at which wave bar is switched on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/events/StaticBus.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/economy/milestone/BattleMilestone1.h"
#include "game/economy/milestone/BattleMilestoneWave.h"
#include "game/economy/milestone/BattleMinestone.h"
#include "game/economy/milestone/BattleProgressValues.h"

namespace GameTests {
namespace {

using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;

class BattleMilestoneTest : public GameTest {
protected:
    static constexpr int kMarks = 4;
    std::shared_ptr<Game::BattleProgressValues> progress = std::make_shared<Game::BattleProgressValues>();
    // The pixels are identical on purpose. Marks tells the three apart by pointer, so they have to
    // be separate objects, not separate pictures.
    std::shared_ptr<const Engine::Texture> complete, current, incomplete;
    GameObject* canvas = nullptr;
    std::vector<Engine::Ref<Image>> marks;
    Image* bar = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        const std::uint32_t pixel[1] = {0xffffffffu};
        complete = Engine::Texture::FromPixels(1, 1, pixel);
        current = Engine::Texture::FromPixels(1, 1, pixel);
        incomplete = Engine::Texture::FromPixels(1, 1, pixel);
        canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }

    // T needs the setters called below. The result belongs to the scene, and marks and bar now
    // refer to its children, so a second call leaves the earlier indicator alive but out of reach
    // of Marks.
    template <class T>
    T* Build(const char* name) {
        GameObject* go = GameObject::Create<RectTransform>(name, canvas->transform());
        go->Hold();  // authored before it wakes, as a template does
        marks.clear();
        for (int i = 0; i < kMarks; ++i)
            marks.emplace_back(
                GameObject::Create<RectTransform>("Mark" + std::to_string(i), go->transform())->AddComponent<Image>());
        bar = GameObject::Create<RectTransform>("Progress", go->transform())->AddComponent<Image>();
        auto* milestone = go->AddComponent<T>();
        milestone->SetProgress(progress);
        milestone->SetImgMain(marks);
        milestone->SetImgProgress(bar);
        milestone->SetTextures(complete, current, incomplete);
        go->Release();
        return milestone;
    }

    // "C" complete, "O" current, "-" incomplete, mark by mark.
    std::string Marks() const {
        std::string out;
        for (const auto& mark : marks) {
            const auto& sprite = mark->sprite();
            // The '?' covers a mark with no sprite or a foreign one, so a mark left unset fails
            // the comparison instead of passing as incomplete.
            out += sprite == complete ? 'C' : sprite == current ? 'O' : sprite == incomplete ? '-' : '?';
        }
        return out;
    }
};

TEST_F(BattleMilestoneTest, LevelPositionRunsThroughTheGroupIncludingAFullRowThenStartsAgain) {
    struct Case {
        int level;
        const char* marks;
        float fill;
    };
    // Four marks give five positions, 0 to 4, because the full row is a position of its own. Level
    // 12 is 12 mod 5 = 2: two complete, the third current, and a fill of 2 / 4 = 0.5.
    const Case cases[] = {{0, "O---", 0.f},  {1, "CO--", 0.25f}, {2, "CCO-", 0.5f}, {3, "CCCO", 0.75f},
                          {4, "CCCC", 1.f},  {5, "O---", 0.f},   {12, "CCO-", 0.5f}};
    for (const Case& c : cases) {
        // The level is in place before the indicator is built, so this covers the state it starts
        // with, not a later change.
        progress->SetLevel(c.level, 3, false);
        Build<Game::BattleMilestone1>("BattleMilestone1");
        Frame();
        EXPECT_EQ(Marks(), c.marks) << "level index " << c.level;
        EXPECT_FLOAT_EQ(bar->fillAmount(), c.fill) << "level index " << c.level;
    }
}

TEST_F(BattleMilestoneTest, WavePositionFollowsTheWaveNumberAndTheBossMarkerTheLevel) {
    auto* wave = Build<Game::BattleMilestoneWave>("BattleMilestoneWave");
    GameObject* boss = GameObject::Create<RectTransform>("GoBoss", wave->transform());
    wave->SetGoBoss(boss);
    progress->SetLevel(0, 3, true);
    Frame();
    EXPECT_TRUE(wave->hasBoss());
    EXPECT_TRUE(boss->activeSelf());
    struct Case {
        int wave;
        int index;
        const char* marks;
    };
    // Wave numbers count from 1, so the position is (wave - 1) mod 5: wave 5 gives 4, the full
    // row, and wave 6 gives 0 again. Wave 0 shares position 0 with wave 1.
    for (const Case& c : {Case{0, 0, "O---"}, Case{1, 0, "O---"}, Case{2, 1, "CO--"}, Case{3, 2, "CCO-"},
                          Case{5, 4, "CCCC"}, Case{6, 0, "O---"}}) {
        // No frame runs before the checks, so the indicator has to redraw inside this call.
        progress->SetWave(c.wave);
        EXPECT_EQ(wave->index(), c.index) << "wave " << c.wave;
        EXPECT_EQ(Marks(), c.marks) << "wave " << c.wave;
    }

    progress->SetLevel(0, 3, false);
    auto* plain = Build<Game::BattleMilestoneWave>("BattleMilestoneWave2");
    GameObject* noBoss = GameObject::Create<RectTransform>("GoBoss", plain->transform());
    plain->SetGoBoss(noBoss);
    Frame();
    EXPECT_FALSE(noBoss->activeSelf());
    // A destroyed indicator no longer hears the battle.
    GameObject::DestroyImmediate(plain->gameObject());
    // The surviving indicator still shares progress and moves to (2 - 1) mod 5 = 1.
    progress->SetWave(2);
    EXPECT_EQ(wave->index(), 1);
}

TEST_F(BattleMilestoneTest, BattleStartShowsTheBarOfTheLevelsWaveCountAndLeavesTheOthers) {
    GameObject* go = GameObject::Create<RectTransform>("BattleMinestone", canvas->transform());
    std::vector<Engine::Ref<GameObject>> bars;
    for (int i = 0; i < 5; ++i) {
        GameObject* bar = GameObject::Create<RectTransform>("Bar" + std::to_string(i + 1), go->transform());
        bar->SetActive(i == 0);  // as the template leaves them
        bars.emplace_back(bar);
    }
    auto* choice = go->AddComponent<Game::BattleMinestone>();
    choice->SetProgress(progress);
    choice->SetMilestones(bars);
    // Three waves select the third bar, index 2. The first stays on because the template had it on
    // and the handler leaves the other bars alone, hence 10100.
    progress->SetLevel(0, 3, false);
    Quorix::Framework::StaticBus<Game::EventBattleStart>::Post({});
    std::string shown;
    for (const auto& bar : bars) shown += bar->activeSelf() ? '1' : '0';
    EXPECT_EQ(shown, "10100");

    // More waves than bars is outside the tables: nothing changes.
    progress->SetLevel(0, 9, false);
    Quorix::Framework::StaticBus<Game::EventBattleStart>::Post({});
    shown.clear();
    for (const auto& bar : bars) shown += bar->activeSelf() ? '1' : '0';
    EXPECT_EQ(shown, "10100");
}

}  // namespace
}  // namespace GameTests

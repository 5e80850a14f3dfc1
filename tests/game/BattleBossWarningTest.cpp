/*
 * Drives the boss warning panel through the waves of two levels and checks on which wave it shows.
 * The fixture assembles a bare panel by hand; the test then stores the wave in BattleStatic, posts
 * the prepare event on the static bus, steps frames and reads isShown(). The wave has to be stored
 * before the post, because the event is given only a float and not the wave number.
 */
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/events/StaticBus.h"
#include "game/battle/boss/BossWarning.h"
#include "game/battle/flow/BattleStatic.h"
#include "game/core/events/battle/EventWaveNextPrepareStart.h"
#include "game/level/matrix/DataLevel.h"

namespace {

using Quorix::Framework::StaticBus;

class BattleBossWarningTest : public LevelTest {
protected:
    Game::BossWarning* Warning() {
        auto* screen = Engine::GameObject::Create<Engine::RectTransform>("Screen");
        auto* root = Engine::GameObject::Create<Engine::RectTransform>("BossWarning", screen->transform());
        auto* band = Engine::GameObject::Create<Engine::RectTransform>("MainWarning", root->transform());
        auto* top = Engine::GameObject::Create<Engine::RectTransform>("WarningTop", root->transform());
        auto* bottom = Engine::GameObject::Create<Engine::RectTransform>("WarningBottom", root->transform());
        Game::BossWarning::Settings settings;
        settings.root = root;
        settings.mainWarning = Engine::RectTransform::From(band->transform());
        settings.warningTop = Engine::RectTransform::From(top->transform());
        settings.warningBottom = Engine::RectTransform::From(bottom->transform());
        settings.blinks = {band->AddComponent<Engine::Image>()};
        // The component sits on the screen object, not on the root it shows and hides, so
        // switching the root off below leaves the component's own object active.
        auto* warning = screen->AddComponent<Game::BossWarning>(settings);
        root->SetActive(false);
        return warning;
    }
    static void PrepareWave(int wave) {
        Game::BattleStatic::SetWave(wave);
        StaticBus<Game::EventWaveNextPrepareStart>::Post(Game::EventWaveNextPrepareStart(1.f));
    }
};

TEST_F(BattleBossWarningTest, TheWarningShowsOnceAtTheBossWaveOfABossLevelAndHidesAfterItsDuration) {
    struct Case {
        const char* name;
        int index;
        std::vector<bool> shownPerWave;
    };
    // The shipped table: level 5 has three waves, the boss in the third; level 1 has no boss.
    const Case cases[] = {
        {"level 5: only the third wave", 4, {false, false, true}},
        {"level 1: never", 0, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each level gets a fresh engine and registry, so no panel from the previous case stays
        // behind to react to the events.
        Engine::Engine::Shutdown();
        BuildRegistry();
        Game::DataLevel::InitConfig();
        Game::BattleStatic::Reset();
        Game::BattleStatic::index = c.index;
        Game::BossWarning* warning = Warning();
        Frame();
        for (std::size_t i = 0; i < c.shownPerWave.size(); ++i) {
            // Waves count from 1 while the table's vector counts from 0, so entry 2 is wave 3.
            PrepareWave(int(i) + 1);
            Frame();
            EXPECT_EQ(warning->isShown(), c.shownPerWave[i]) << "wave " << i + 1;
            // With the frame stepped after the post this makes 71 frames, which must outlast
            // warningDuration(); a longer duration needs a larger count here.
            for (int f = 0; f < 70; ++f) Frame();
            EXPECT_FALSE(warning->isShown()) << "gone " << warning->warningDuration() << " s later";
        }
    }
}

}  // namespace

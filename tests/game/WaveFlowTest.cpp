/*
 * Drives a battle through its static event bus and checks what follows: enemies placed from a
 * level or wave table, the pause and march between waves, the music, the saved result, the coin
 * factors and the progress display. The fixtures build on each other: WaveFlowTest sets up the
 * board, roster, spawner and event log, and the two derived ones add the scrolling ground or the
 * battle manager. Tests post events by hand in place of the parts they leave out. The tables and
 * battle values are static, so they are set before the event that uses them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/render/world/SpriteRenderer.h"
#include "framework/audio/AudioScript.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/events/StaticBus.h"
#include "game/battle/character/Character.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/BattleProgress.h"
#include "game/battle/flow/BattleStatic.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/battle/wave/BackgroundScroll.h"
#include "game/battle/wave/FieldSpawnerEnemy.h"
#include "game/core/boot/GameManager.h"
#include "game/core/data/DataBattle.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/core/events/battle/EventWaveClean.h"
#include "game/core/events/battle/EventWaveNextPrepareComplete.h"
#include "game/core/events/battle/EventWaveNextPrepareStart.h"
#include "game/core/registry/FactoryConfig.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/economy/milestone/BattleProgressValues.h"
#include "game/economy/milestone/BattleWaveCounter.h"
#include "game/economy/result/BattleResultFactorLink.h"
#include "game/level/matrix/DataLevel.h"
#include "game/level/matrix/WaveMatrix.h"
#include "game/level/wave/WaveSO.h"

using namespace Game;
using Quorix::Framework::FactoryAudio;
using Quorix::Framework::StaticBus;

namespace {

// The battle's announcements in order: "start", "ready", "clean", "win", "lose".
class FlowEventLog final : public Engine::Component {
public:
    // Grows for the whole test. Tests clear it to look only at what comes after a certain point.
    std::vector<std::string> lines;

protected:
    // The bus is static and is handed `this`, so each subscription here needs its counterpart in
    // OnDestroy. Without it the bus would go on calling a component that is gone.
    void Awake() override {
        StaticBus<EventWaveNextPrepareStart>::Subscribe(this, &FlowEventLog::OnStart);
        StaticBus<EventWaveNextPrepareComplete>::Subscribe(this, &FlowEventLog::OnReady);
        StaticBus<EventWaveClean>::Subscribe(this, &FlowEventLog::OnClean);
        StaticBus<EventBattleResult>::Subscribe(this, &FlowEventLog::OnResult);
    }
    void OnDestroy() override {
        StaticBus<EventWaveNextPrepareStart>::Unsubscribe(this, &FlowEventLog::OnStart);
        StaticBus<EventWaveNextPrepareComplete>::Unsubscribe(this, &FlowEventLog::OnReady);
        StaticBus<EventWaveClean>::Unsubscribe(this, &FlowEventLog::OnClean);
        StaticBus<EventBattleResult>::Unsubscribe(this, &FlowEventLog::OnResult);
    }

private:
    void OnStart(const EventWaveNextPrepareStart&) { lines.push_back("start"); }
    void OnReady(const EventWaveNextPrepareComplete&) { lines.push_back("ready"); }
    void OnClean(const EventWaveClean&) { lines.push_back("clean"); }
    void OnResult(const EventBattleResult& e) { lines.push_back(e.isWin() ? "win" : "lose"); }
};

// One level-table block: `cells` are the 25 cells in slot order ("" for an empty one).
std::string LevelBlock(int level, int wave, const std::array<std::string, 25>& cells) {
    // Rows run from slot 0 upward, five cells each, so slot 7 lands in row 1, column 2. With level
    // 1, wave 2 and no units the first row is "1,2,,,,,".
    std::string text;
    for (int row = 0; row < 5; ++row) {
        // Only the first row names the level and wave. The others start with a lone comma, which
        // leaves both columns empty and keeps the cells aligned.
        text += row == 0 ? std::to_string(level) + "," + std::to_string(wave) : ",";
        for (int column = 0; column < 5; ++column) text += "," + cells[std::size_t(row * 5 + column)];
        text += "\n";
    }
    // A sixth row closes the block, with 0 in the first cell column and the rest empty.
    return text + ",,0,,,,\n";
}

// Seven columns: level, wave and the five cells of a row, the same count LevelBlock writes.
const std::string kLevelHeader = "Level,Wave No,Wave,Col 2,Col 3,Col 4,Col 5\n";
// Five pairs of unit and count, then the interval: 13 columns. Rows in the tests keep the commas
// of unused pairs so that the interval stays in the last one.
const std::string kWaveHeader = "Level,Wave,Line_1,Count_1,Line_2,Count_2,Line_3,Count_3,Line_4,Count_4,Line_5,"
                                "Count_5,Interval\n";

class WaveFlowTest : public FieldTest {
protected:
    // The scene owns these objects. The pointers are null until BuildBattle and stale after a
    // TearDown, until BuildBattle runs again.
    FlowEventLog* flow = nullptr;
    GameManager* gameManager = nullptr;
    FieldSpawnerEnemy* spawner = nullptr;

    // The board with its enemy spawner, the roster and the scene's game manager.
    void BuildBattle(bool useWaveConfig) {
        // The board comes first because the spawner is added to its object later on.
        BuildBoard();
        // The ladder's boss fights as one.
        Quorix::Framework::FieldCodec::Decode(nlohmann::json{{"_isBoss", true}}, CharacterManager::GetById("boss")->config());
        Engine::GameObject::Create("CharacterBattleManager")->AddComponent<CharacterBattleManager>();
        gameManager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // True takes the waves from the WaveSO table, false from the DataLevel formations. It is
        // set before the first frame runs.
        gameManager->SetUseWaveConfig(useWaveConfig);
        spawner = board->gameObject()->AddComponent<FieldSpawnerEnemy>();
        flow = Engine::GameObject::Create("FlowLog")->AddComponent<FlowEventLog>();
        // One frame lets the new components start before a test posts anything.
        Frame();
    }

    // "slot:id" of each enemy slot holding a unit.
    std::vector<std::string> Enemies() const {
        // Goes through the slots in ascending order, whatever order the units came in;
        // ArrivalOrder covers that.
        std::vector<std::string> found;
        for (std::size_t i = 0; i < board->slotEnemy().size(); ++i)
            if (const Character* unit = board->slotEnemy()[i]->character())
                found.push_back(std::to_string(i) + ":" + unit->config().id());
        return found;
    }
    // The ids in the order the units joined the roster.
    static std::vector<std::string> ArrivalOrder() {
        // Every unit that joined is listed, so repeated ids stay, and a unit no longer held by a
        // slot can still appear here.
        std::vector<std::string> ids;
        for (const auto& unit : CharacterBattleManager::Enemies()) ids.push_back(unit->config().id());
        return ids;
    }

    // Stands in for the end of a march in tests without a BackgroundScroll.
    static void Ready() { StaticBus<EventWaveNextPrepareComplete>::Post(EventWaveNextPrepareComplete{}); }
    static void Clean() { StaticBus<EventWaveClean>::Post(EventWaveClean{}); }
    static void Seconds(float seconds) {
        // The half rounds to the nearest frame. 1.9 s should be 114 frames, and plain truncation
        // could drop one when the float product falls just short.
        for (int i = 0, n = int(seconds * 60.f + 0.5f); i < n; ++i) Frame();
    }
};

// Slots count along rows of five, and spawning walks them from 24 down to 0. In the first case r2
// on slot 24 therefore joins first, slots 23 to 20 follow, then 4 to 0.
TEST_F(WaveFlowTest, AFormationFillsItsSlotsFromTheBackRowAndTheRightmostColumn) {
    BuildBattle(false);
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> cells;  // slot, id
        std::vector<std::string> slots;
        std::vector<std::string> order;
    } cases[] = {
        {"rows 0 and 4 fill slots 0-4 and 20-24 only",
         {{0, "m0"}, {1, "m0"}, {2, "m1"}, {3, "m0"}, {4, "m0"}, {20, "r0"}, {21, "r0"}, {22, "r1"}, {23, "r0"}, {24, "r2"}},
         {"0:m0", "1:m0", "2:m1", "3:m0", "4:m0", "20:r0", "21:r0", "22:r1", "23:r0", "24:r2"},
         {"r2", "r0", "r1", "r0", "r0", "m0", "m0", "m1", "m0", "m0"}},
        {"a unit no one carries stays out", {{7, "m0"}, {12, "ghost"}, {17, "r3"}}, {"7:m0", "17:r3"}, {"r3", "m0"}},
        {"an empty formation places nothing", {}, {}, {}},
    };
    for (const Case& c : cases) {
        WaveMatrix matrix;
        // Turns a slot number back into row and column: 17 becomes row 3, column 2.
        for (const auto& [slot, id] : c.cells) matrix.Set(slot / 5, slot % 5, id);
        // Clears what the previous case left. The unit must leave both the roster and its slot,
        // because ArrivalOrder reads the one and Enemies the other.
        for (const auto& slot : board->slotEnemy())
            if (Character* unit = slot->character()) {
                CharacterBattleManager::Remove(*unit);
                unit->cachedGameObject()->SetActive(false);
                slot->UnsetCharacter();
            }
        // The count covers units really placed: the "ghost" case has three cells but returns 2.
        const int placed = board->GetComponent<FieldSpawner>()->SpawnFromConfig(matrix, false);
        EXPECT_EQ(Enemies(), c.slots) << c.name;
        EXPECT_EQ(ArrivalOrder(), c.order) << c.name;
        EXPECT_EQ(placed, int(c.slots.size())) << c.name;
    }
}

TEST_F(WaveFlowTest, WaveTableStepsEnterTheBackRowOneIntervalApartWithoutWaitingForTheWave) {
    BuildBattle(true);
    WaveSO::InitConfig(kWaveHeader + "1,1,m0,3,,,r0,1,,,,,2\n,2,m1,1,,,,,,,,,2\n");
    StaticBus<EventBattleStart>::Post(EventBattleStart{});
    Ready();
    // All units of the wave are counted up front, 3 + 1, although only two have entered.
    EXPECT_EQ(BattleStatic::enemyWaveCount, 4);
    struct Step {
        // Seconds since the previous entry, not since the start: the checks fall at 0, 1.9, 2, 4
        // and 7 s.
        float after;
        std::vector<std::string> order;
    } steps[] = {
        {0.f, {"m0", "r0"}},
        {1.9f, {"m0", "r0"}},
        {0.1f, {"m0", "r0", "m0"}},
        {2.f, {"m0", "r0", "m0", "m0"}},
        {3.f, {"m0", "r0", "m0", "m0"}},
    };
    float t = 0.f;
    for (const Step& step : steps) {
        // The first entry runs no frames at all, so its two units must have come while Ready was
        // posting.
        Seconds(step.after);
        t += step.after;
        EXPECT_EQ(ArrivalOrder(), step.order) << "at " << t << " s";
    }
    EXPECT_EQ(Enemies(), (std::vector<std::string>{"20:m0", "22:r0"})) << "later steps take the same back-row slot";
    // With its steps done the spawner holds here, however much time passes, until the next ready
    // report.
    EXPECT_TRUE(spawner->waitNextWave());
    Ready();
    Frame();
    EXPECT_EQ(BattleStatic::enemyWaveCount, 1);
    EXPECT_EQ(ArrivalOrder().back(), "m1") << "the ready report brings the second wave";
    EXPECT_TRUE(flow->lines.back() == "ready");
    // The table has no third wave, so this report ends the battle.
    Ready();
    Frame();
    EXPECT_EQ(flow->lines.back(), "win") << "after the last wave the ready report wins";
}

TEST_F(WaveFlowTest, AReadyReportDuringTheStepsEndsTheWaitButEveryStepStillComes) {
    BuildBattle(true);
    WaveSO::InitConfig(kWaveHeader + "1,1,m0,3,,,,,,,,,2\n,2,r1,1,,,,,,,,,2\n");
    Ready();
    // After 1 s only the first m0 is in; the other two are due at 2 s and 4 s.
    Seconds(1.f);
    Ready();  // early: the first wave is still stepping
    // Brings the clock to 5.5 s, past the last step. The early report already ended the wait, so
    // r1 follows the third m0 without another one.
    Seconds(4.5f);
    EXPECT_EQ(ArrivalOrder(), (std::vector<std::string>{"m0", "m0", "m0", "r1"}));
}

TEST_F(WaveFlowTest, TheLevelOfABattleIndexLoopsOverTheTableAndAWaveOfNobodyIsCleanAtOnce) {
    // With ten levels the level is index % 10 + 1: index 9 gives level 10 on slot 9, index 10
    // starts over with level 1 on slot 0, and index 12 gives level 3 on slot 2.
    struct Case {
        int index;
        const char* slot;
    } cases[] = {{0, "0:m0"}, {9, "9:m0"}, {10, "0:m0"}, {12, "2:m0"}};
    for (const Case& c : cases) {
        BuildBattle(false);
        // Level L stands its unit on enemy slot L - 1; level 4 has an empty second wave.
        std::string text = kLevelHeader;
        for (int level = 1; level <= 10; ++level) {
            std::array<std::string, 25> cells{};
            cells[std::size_t(level - 1)] = "m0";
            text += LevelBlock(level, 1, cells);
            if (level == 4) text += LevelBlock(level, 2, {});
        }
        DataLevel::InitConfig(text);
        BattleStatic::index = c.index;
        Ready();
        EXPECT_EQ(Enemies(), std::vector<std::string>{c.slot}) << "index " << c.index;
        // A fresh scene for the next case. The closing SetUp also leaves something for the
        // TearDown that gtest runs after the test.
        TearDown();
        SetUp();
    }
    BuildBattle(false);
    // Wave 1 has an m0 on slot 0, wave 2 has 25 empty cells.
    std::string text = kLevelHeader + LevelBlock(1, 1, {"m0"}) + LevelBlock(1, 2, {});
    DataLevel::InitConfig(text);
    BattleStatic::index = 0;
    Ready();
    // The first report brought the m0, this one brings the empty wave.
    Ready();
    Frame();
    EXPECT_EQ(flow->lines, (std::vector<std::string>{"ready", "ready", "clean"}))
        << "no death would ever end a wave that brought nobody";
}

// Wave pacing on a level of three waves, with or without a boss.
class WavePacingTest : public WaveFlowTest {
protected:
    BackgroundScroll* scroll = nullptr;

    // The third wave holds a single unit on slot 0, and the flag decides only whether that is the
    // boss or an m1.
    void BuildPacing(bool hasBoss) {
        BuildBattle(false);
        std::array<std::string, 25> boss{};
        boss[0] = hasBoss ? "boss" : "m1";
        DataLevel::InitConfig(kLevelHeader + LevelBlock(1, 1, {"m0"}) + LevelBlock(1, 2, {"m0"}) + LevelBlock(1, 3, boss));
        BattleStatic::index = 0;
        // Wave 0 is the state before the battle; the start event moves it to 1. Level, index and
        // wave are in place before the scroll component exists, so its first frame finds this
        // level.
        BattleStatic::SetWave(0);
        scroll = Engine::GameObject::Create("BackgroundScroll")->AddComponent<BackgroundScroll>();
        Frame();
    }
    // Falls as the field marches: one march takes it from 0 to -4.5, the next to -9.
    float y() const { return scroll->cachedTransform()->position().y; }
};

TEST_F(WavePacingTest, EachWaveMarchesInAfterItsPauseAndADoubleCleanAdvancesOnce) {
    BuildPacing(false);
    StaticBus<EventBattleStart>::Post(EventBattleStart{});
    EXPECT_EQ(BattleStatic::wave(), 1);
    EXPECT_EQ(flow->lines, std::vector<std::string>{"start"});
    // Just short of the 1.5 s march; the 0.2 s that follow carry it past the end.
    Seconds(1.4f);
    EXPECT_EQ(flow->lines, std::vector<std::string>{"start"}) << "still marching";
    Seconds(0.2f);
    EXPECT_NEAR(y(), -4.5f, 1e-3f) << "3 units a second for 1.5 s";
    EXPECT_EQ(flow->lines.back(), "ready");
    EXPECT_EQ(scroll->music()->config()->clip(), FactoryAudio::BattleEndWave1().clip());

    // This clean moves the wave to 2 and raises isNextWave for the pause. The second finds the
    // flag up and changes nothing.
    Clean();
    Clean();  // the same wave again, within the pause
    // Drops the two "clean" lines so that the next checks see only the new wave.
    flow->lines.clear();
    EXPECT_EQ(BattleStatic::wave(), 2) << "the guard holds the second clean";
    EXPECT_TRUE(scroll->isNextWave());
    // The pause lasts half a second. At its end the guard drops and "start" is announced.
    Seconds(0.5f);
    EXPECT_FALSE(scroll->isNextWave());
    EXPECT_EQ(flow->lines, std::vector<std::string>{"start"});
    // The march needs 1.5 s of this, which leaves a small margin for frame rounding.
    Seconds(1.6f);
    EXPECT_EQ(flow->lines, (std::vector<std::string>{"start", "ready"}));
    EXPECT_NEAR(y(), -9.f, 1e-3f);

    Clean();
    // Covers the 0.5 s pause and the 1.5 s march, so the guard is down again before the last
    // clean.
    Seconds(2.1f);
    EXPECT_EQ(BattleStatic::wave(), 3);
    flow->lines.clear();
    Clean();
    EXPECT_EQ(flow->lines, (std::vector<std::string>{"clean", "ready"})) << "the last clean reports ready at once, no march";
    EXPECT_EQ(BattleStatic::wave(), 3);
}

TEST_F(WavePacingTest, TheResultStopsThePendingWaveAndTheMusic) {
    BuildPacing(false);
    StaticBus<EventBattleStart>::Post(EventBattleStart{});
    Seconds(1.6f);
    // Leaves the second wave waiting in its pause when the result arrives.
    Clean();
    StaticBus<EventBattleResult>::Post(EventBattleResult(false));
    flow->lines.clear();
    // Pause and march together take 2 s, so a wave still pending would have shown up in the log by
    // now.
    Seconds(3.f);
    EXPECT_TRUE(flow->lines.empty()) << "no wave is prepared after the result";
    EXPECT_EQ(scroll->music(), nullptr);
}

// The board's picture of the level's set is painted when the scene shows it; the ground beyond the
// board only when the battle starts and the field marches over it, and only the level's set.
TEST_F(WavePacingTest, TheGroundBeyondTheBoardIsPaintedAtLoadAndShownWhenTheBattleStarts) {
    BuildBattle(false);
    // Index 5 has to pick the second picture of each pair below.
    BattleStatic::index = 5;  // the second set
    const std::uint32_t pixel[] = {0xffffffffu};
    // Textures 0 and 1 serve as the board pictures, 2 and 3 as the ground.
    std::vector<std::shared_ptr<const Engine::Texture>> textures;
    for (int i = 0; i < 4; ++i) textures.push_back(Engine::Texture::FromPixels(1, 1, pixel));
    // Counts how often each picture's loader ran, which shows both unwanted and repeated painting.
    std::vector<int> paints(textures.size(), 0);
    // Gives two loaders, for textures `first` and `first` + 1. Each copies `i`, because the loop
    // variable is gone by the time it runs, while `paints` and `textures` outlive the calls and
    // are taken by reference.
    auto lazy = [&](std::size_t first) {
        BackgroundScroll::Backgrounds pictures;
        for (std::size_t i = first; i < first + 2; ++i)
            pictures.emplace_back([&, i] {
                ++paints[i];
                return textures[i];
            });
        return pictures;
    };
    // Hides the fixture's `board` for the rest of this test; here it is a sprite renderer.
    auto* board = Engine::GameObject::Create("Board")->AddComponent<Engine::SpriteRenderer>();
    auto* tile = Engine::GameObject::Create("Loop0")->AddComponent<Engine::SpriteRenderer>();
    scroll = Engine::GameObject::Create("BackgroundScroll")->AddComponent<BackgroundScroll>();
    // The renderers and pictures have to be set before the frame below, which is when the painting
    // happens.
    scroll->SetSrStatic(board);
    scroll->SetSrLoops({Engine::Ref<Engine::SpriteRenderer>(tile)});
    scroll->SetStaticBackgrounds(lazy(0));
    scroll->SetLoopBackgrounds(lazy(2));
    Frame();
    EXPECT_EQ(paints, (std::vector<int>{0, 1, 0, 1})) << "the set's board and ground, painted before the battle";
    EXPECT_EQ(board->texture(), textures[1]);
    // The ground is painted by now, but the tile shows it only once the battle starts.
    EXPECT_EQ(tile->texture(), nullptr);

    StaticBus<EventBattleStart>::Post(EventBattleStart{});
    EXPECT_EQ(paints, (std::vector<int>{0, 1, 0, 1})) << "the set's ground, painted once";
    // Texture 3 is the second ground picture. It was kept since load, as its count is still 1.
    EXPECT_EQ(tile->texture(), textures[3]);
}

TEST_F(WavePacingTest, TheMusicAfterEachCleanFollowsTheWaveAndTheBoss) {
    struct Case {
        // The wave just cleaned, not the one to come. In a boss level wave 2 therefore brings the
        // boss music, as the third wave is next, and from wave 3 on there is none.
        int wave;
        bool hasBoss;
        const Quorix::Framework::AudioConfig* music;
    } cases[] = {
        {1, false, &FactoryAudio::BattleEndWave2()}, {1, true, &FactoryAudio::BattleEndWave2()},
        {2, false, &FactoryAudio::BattleEndWave3()}, {2, true, &FactoryAudio::BattleBoss()},
        {3, true, nullptr},                          {4, false, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackgroundScroll::MusicAfter(c.wave, c.hasBoss), c.music) << "wave " << c.wave << " boss " << c.hasBoss;

    // In the scene: the boss level's second clean brings the boss music.
    BuildPacing(true);
    StaticBus<EventBattleStart>::Post(EventBattleStart{});
    // Lets the first march end before the clean.
    Seconds(1.6f);
    Clean();
    // Pause and march of the second wave; a clean within the pause would be ignored.
    Seconds(2.1f);
    Clean();
    // No frame runs after the clean, so the music must change while the event is being posted.
    ASSERT_NE(scroll->music(), nullptr);
    EXPECT_EQ(scroll->music()->config()->clip(), FactoryAudio::BattleBoss().clip());
}

class BattleManagerTest : public WaveFlowTest {
protected:
    BattleManager* manager = nullptr;

    void BuildManager(int index, int loseStreak) {
        // The saved values go in before the manager exists. It takes its battle index from them,
        // as BattleStatic::index shows in the first test below.
        DataBattle::index().SetValue(index);
        DataBattle::SetLoseStreak(loseStreak);
        BuildBattle(false);
        // The table has a single level, so every index leads to it.
        DataLevel::InitConfig(kLevelHeader + LevelBlock(1, 1, {"m2"}));
        auto* go = Engine::GameObject::Create("BattleManager");
        // Held back so that the manager has its field before Release lets it wake.
        go->Hold();
        manager = go->AddComponent<BattleManager>();
        manager->SetFieldManager(board);
        go->Release();
        Frame();
    }
};

TEST_F(BattleManagerTest, AWinSavesTheNextLevelALossTheStreakAndOnlyTheFirstResultCounts) {
    // `index` and `loseStreak` are the values expected afterwards. Each case starts from 3 and 2:
    // a win gives 4 and 0, a loss keeps 3 and raises the streak to 3.
    struct Case {
        const char* name;
        std::vector<bool> results;
        int index, loseStreak;
    } cases[] = {
        {"a win", {true}, 4, 0},
        {"a loss", {false}, 3, 3},
        {"a loss then a late win", {false, true}, 3, 3},
        {"a win then a late loss", {true, false}, 4, 0},
    };
    for (const Case& c : cases) {
        BuildManager(3, 2);
        EXPECT_EQ(BattleStatic::index, 3) << c.name;
        for (bool isWin : c.results) StaticBus<EventBattleResult>::Post(EventBattleResult(isWin));
        // The manager keeps the first result even when a different one follows.
        EXPECT_EQ(manager->result(), c.results.front()) << c.name;
        Restart();  // the saved block is read back from its file
        EXPECT_EQ(DataBattle::index().value(), c.index) << c.name;
        EXPECT_EQ(DataBattle::loseStreak(), c.loseStreak) << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(BattleManagerTest, TheCoinFactorComparesTheBestLevelsAndTheBattleStartsAfterItsDelay) {
    // The best level on each side. A player below the enemy is behind, and 0 against 0, with
    // nobody on either side, counts as equal.
    struct Case {
        int player, enemy;
        float factor;
    } cases[] = {
        {5, 7, FactoryConfig::coinEarnMultipleLevelBehind()},
        {7, 5, FactoryConfig::coinEarnMultipleLevelAhead()},
        {3, 3, FactoryConfig::coinEarnMultipleLevelEqual()},
        {0, 0, FactoryConfig::coinEarnMultipleLevelEqual()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleManager::CoinEarnFactor(c.player, c.enemy), c.factor) << c.player << " vs " << c.enemy;

    // The level brings an m2 (level 2); the player's best is an r1: behind.
    BuildManager(0, 0);
    Put(3, CharacterType::Ranged, 1);
    // A leftover amount, so the reset to 0 is visible.
    BattleStatic::coinEarnTotal = 50.f;
    StaticBus<EventBattleInit>::Post(EventBattleInit{});
    EXPECT_EQ(BattleStatic::coinEarnFactor, FactoryConfig::coinEarnMultipleLevelBehind());
    EXPECT_EQ(BattleStatic::coinEarnTotal, 0.f);
    // The start delay counts from the init event: nothing at 0.4 s, started by 0.6 s.
    Seconds(0.4f);
    EXPECT_EQ(GameManager::state(), GameState::None);
    Seconds(0.2f);
    EXPECT_EQ(GameManager::state(), GameState::Started);
}

TEST(BattleResultFactorTest, TheRewardIsTheEarnedCoinsTimesTheOutcomesFactor) {
    struct Case {
        const char* name;
        // Null stands for the shipped factors: 120 coins become 600 on a win, a factor of 5, and
        // 240 on a loss, a factor of 2.
        BattleResultFactorLink::FactorsFunction factors;
        bool isWin;
        float earned, coins;
    } cases[] = {
        {"shipped win factor", nullptr, true, 120.f, 600.f},
        {"shipped loss factor", nullptr, false, 120.f, 240.f},
        {"a win factor of 2", [] { return BattleResultFactorLink::Factors{2.f, 1.f}; }, true, 100.f, 200.f},
        {"nothing earned", [] { return BattleResultFactorLink::Factors{2.f, 1.f}; }, false, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        BattleResultFactorLink::Bind(c.factors);
        EXPECT_FLOAT_EQ(BattleResultFactorLink::Coins(c.isWin, c.earned), c.coins) << c.name;
    }
    // The binding is static and would carry over into later tests, so the shipped factors are put
    // back.
    BattleResultFactorLink::Bind(nullptr);
}

TEST_F(WaveFlowTest, TheProgressReadsTheBattleAndAnnouncesEveryWave) {
    BuildBattle(false);
    // Level 1 has one wave and level 2 has two, the second with the boss. With two levels, index 3
    // gives 3 % 2 + 1 = 2 and index 2 gives level 1.
    DataLevel::InitConfig(kLevelHeader + LevelBlock(1, 1, {"m0"}) + LevelBlock(2, 1, {"m0"}) + LevelBlock(2, 2, {"boss"}));
    BattleProgress progress;
    std::vector<int> heard;
    const int listener = progress.eventWaveChanged().Add([&](int wave) { heard.push_back(wave); });
    BattleStatic::index = 3;  // level 2 of 2
    BattleStatic::SetWave(1);
    BattleStatic::SetWave(2);
    EXPECT_EQ(progress.levelIndex(), 3);
    EXPECT_EQ(progress.waveCount(), 2);
    EXPECT_TRUE(progress.hasBoss());
    EXPECT_EQ(progress.wave(), 2);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    // The same progress object now has to answer for level 1, so it reads the battle's current
    // index and keeps no copy of the level.
    BattleStatic::index = 2;
    EXPECT_FALSE(progress.hasBoss());
    EXPECT_EQ(progress.waveCount(), 1);
    // The listener writes to the local `heard`, so it is taken off before both go out of scope.
    progress.eventWaveChanged().Remove(listener);
}

TEST_F(WaveFlowTest, TheWaveCounterShowsNothingBeforeTheFirstWaveThenTheWaveOfTheLevel) {
    auto progress = std::make_shared<BattleProgressValues>();
    // Three waves in the level, which is the "/3" in the label.
    progress->SetLevel(4, 3, false);
    auto* go = Engine::GameObject::Create<Engine::RectTransform>("WaveCounter");
    // Held until the label and the progress are in place, so the counter wakes with both.
    go->Hold();
    auto* label = go->AddComponent<Engine::Text>();
    // Some text to begin with, so the empty label below shows that the counter cleared it.
    label->SetText("placeholder");
    go->AddComponent<BattleWaveCounter>()->SetProgress(progress);
    go->Release();
    Frame();
    EXPECT_EQ(label->text(), "");
    // No frame runs before the check: the label has to follow the change directly.
    progress->SetWave(1);
    EXPECT_EQ(label->text(), "Wave 1/3");
    progress->SetWave(3);
    EXPECT_EQ(label->text(), "Wave 3/3");
}

}  // namespace

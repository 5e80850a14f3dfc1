/*
 * Checks small interface parts against the settings, clocks and level numbers they depend on: the
 * audio and vibration switches, the countdown labels, a picture animation and the choice of
 * background. Most tests build a part on the canvas, feed it rows from a table and compare what it
 * shows. The switches are pressed through their button's click handlers, and their effect is read
 * from the saved settings, the picture and, for the home music, the playing source. Countdowns and
 * the animation are moved on by frames of a given length, so no test waits for a real clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioScript.h"
#include "game/battle/wave/BackgroundScroll.h"
#include "game/core/boot/GameMasterInit.h"
#include "game/core/data/DataSettings.h"
#include "game/ui/animation/UIImageAnimation.h"
#include "game/ui/audio/GameBGM.h"
#include "game/ui/label/UITextTimeCountdownHMS.h"
#include "game/ui/label/UITextTimeCountdownMS.h"
#include "game/ui/settings/SettingsToggleMusic.h"
#include "game/ui/settings/SettingsToggleSound.h"
#include "game/ui/settings/SettingsToggleVibration.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Game::DataSettings;

// Fills the texture with one repeated pixel value, since the tests tell pictures apart by their
// size or by being the same object.
std::shared_ptr<const Engine::Texture> Picture(int width, int height) {
    const std::vector<std::uint32_t> pixels(std::size_t(width * height), 0xffffffffu);
    return Engine::Texture::FromPixels(width, height, pixels);
}

class UiKitSettingsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }

    // A switch of kind T over an image, with the on and off pictures told apart by their size.
    template <class T>
    T* Toggle() {
        GameObject* go = GameObject::Create<RectTransform>("Toggle", canvas->transform());
        // The image and both pictures are set before the release. The switch shows its saved state
        // from then on, and the tests read its picture without running a frame.
        go->Hold();
        auto* image = go->AddComponent<Engine::Image>();
        go->AddComponent<Engine::Button>();
        T* toggle = go->AddComponent<T>();
        toggle->SetImgToggle(image);
        toggle->SetTxrToggle(on, off);
        go->Release();
        return toggle;
    }

    static const Engine::Image* ImageOf(const Game::SettingsToggle* toggle) {
        return toggle->gameObject()->GetComponent<Engine::Image>();
    }

    template <class T>
    static T* Label(GameObject* parent) {
        GameObject* go = GameObject::Create<RectTransform>("Label", parent->transform());
        // The text component comes first, so it is already on the object when the countdown label
        // is added.
        go->AddComponent<Engine::Text>();
        return go->AddComponent<T>();
    }

    GameObject* canvas = nullptr;
    // Both pictures are shared with each switch, so comparing the pointers tells which one is
    // shown. Their widths of 200 and 120 show whether the image took on the picture's own size.
    std::shared_ptr<const Engine::Texture> on = Picture(200, 100);
    std::shared_ptr<const Engine::Texture> off = Picture(120, 100);
};

TEST_F(UiKitSettingsTest, EachToggleReadsAndWritesItsSavedSettingAndOnMeansFullVolume) {
    struct Case {
        const char* name;
        float volume;  // the saved music and sound volume before
        bool vibration;
        int clicks;
        float volumeAfter;
        bool vibrationAfter;
    };
    // A press writes 0 or 1 and does not bring back the old volume: 0.5 goes to 0 and then to 1,
    // and a full volume goes 1, 0, 1, 0 in three presses.
    const Case cases[] = {
        {"half volume, one press: off", 0.5f, true, 1, 0.f, false},
        {"half volume, two presses: on at full volume", 0.5f, true, 2, 1.f, true},
        {"silent, one press: full volume", 0.f, false, 1, 1.f, true},
        {"full, three presses: off", 1.f, true, 3, 0.f, false},
    };
    for (const Case& c : cases) {
        // The settings are saved before the switches are built, because a new switch takes its
        // first picture from them.
        DataSettings::musicVolume().SetValue(c.volume);
        DataSettings::soundVolume().SetValue(c.volume);
        DataSettings::vibration().SetValue(c.vibration);
        auto* music = Toggle<Game::SettingsToggleMusic>();
        auto* sound = Toggle<Game::SettingsToggleSound>();
        auto* vibration = Toggle<Game::SettingsToggleVibration>();
        EXPECT_EQ(ImageOf(music)->sprite(), c.volume > 0.f ? on : off) << c.name;
        // Each switch gets all the presses of the case on its own. The casts give the three types
        // one common type for the list.
        for (Game::SettingsToggle* toggle : {static_cast<Game::SettingsToggle*>(music),
                                             static_cast<Game::SettingsToggle*>(sound),
                                             static_cast<Game::SettingsToggle*>(vibration)})
            for (int i = 0; i < c.clicks; ++i) toggle->button()->onClick().Invoke();
        EXPECT_EQ(DataSettings::musicVolume().value(), c.volumeAfter) << c.name;
        EXPECT_EQ(DataSettings::soundVolume().value(), c.volumeAfter) << c.name;
        EXPECT_EQ(DataSettings::vibration().value(), c.vibrationAfter) << c.name;
        const bool shownOn = ImageOf(music)->sprite() == on;
        EXPECT_EQ(shownOn, c.volumeAfter > 0.f) << c.name;
        // The picture at its own size.
        EXPECT_EQ(RectTransform::From(music->transform())->sizeDelta().x, shownOn ? 200.f : 120.f) << c.name;
        for (auto* toggle : {static_cast<Game::SettingsToggle*>(music), static_cast<Game::SettingsToggle*>(sound),
                             static_cast<Game::SettingsToggle*>(vibration)})
            GameObject::DestroyImmediate(toggle->gameObject());
    }
}

TEST_F(UiKitSettingsTest, ASwitchedOffMusicStaysOffAfterARestart) {
    // No volume is set first, so the test relies on a new save starting with the music on.
    // Otherwise this press would switch it on.
    Toggle<Game::SettingsToggleMusic>()->button()->onClick().Invoke();
    Frame();
    // The value is read after the restart without building a switch, so it can only come from the
    // saved settings.
    Restart();
    EXPECT_EQ(DataSettings::musicVolume().value(), 0.f);
}

TEST_F(UiKitSettingsTest, TheMusicSwitchSilencesThePlayingHomeMusicAtOnce) {
    Engine::Application::SetHeadless(true);  // silent audio that keeps its volumes
    DataSettings::musicVolume().SetValue(0.5f);
    // Comes after the volume of 0.5 is saved and before the music object is made, so the first
    // volume read from the source is the saved one.
    Game::GameMasterInit::InitSettings();
    Quorix::Framework::AudioConfig music;
    music.SetClip(Engine::AudioClip::Silent("music", 2.f));
    music.SetType(Quorix::Framework::AudioType::Music);
    Engine::GameObject::Create("GameBGM")->AddComponent<Game::GameBGM>()->SetBgmHome(music);
    auto* toggle = Toggle<Game::SettingsToggleMusic>();
    // The home music needs a frame to start, and only then is there a source to look at.
    Frame();
    ASSERT_NE(Game::GameBGM::asBGM(), nullptr);
    const Engine::AudioSource* source = Game::GameBGM::asBGM()->audioSource();
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    // No frame runs between a press and the check that follows, so the volume must reach the
    // playing source inside the click itself.
    toggle->button()->onClick().Invoke();
    EXPECT_FLOAT_EQ(source->volume(), 0.f) << "silent in the same frame";
    toggle->button()->onClick().Invoke();
    EXPECT_FLOAT_EQ(source->volume(), 1.f) << "on again is full volume, not the half it was";
}

TEST_F(UiKitSettingsTest, CountdownsShowTheirFormatRoundedUp) {
    struct Case {
        float time;
        const char* hms;  // nullptr: hidden
        const char* ms;
    };
    // The minutes-and-seconds label rounds up to whole seconds and then splits them: 125.2 becomes
    // 126, which is 2 minutes and 6 seconds. Rounding comes before the split, so 59.4 gives 01:00
    // and not 00:60. Its minutes go past 59, as 3725 s is 62 times 60 plus 5. At zero or below,
    // the label with hours is hidden, while this one stays and shows 00:00.
    const Case cases[] = {
        {125.2f, "00:02:06", "02:06"}, {59.4f, "00:01:00", "01:00"}, {61.2f, "00:01:02", "01:02"},
        {0.2f, "00:00:01", "00:01"},   {3725.f, "01:02:06", "62:05"}, {0.f, nullptr, "00:00"},
        {-3.f, nullptr, "00:00"},
    };
    for (const Case& c : cases) {
        auto* hms = Label<Game::UITextTimeCountdownHMS>(canvas);
        auto* ms = Label<Game::UITextTimeCountdownMS>(canvas);
        // The text is right as soon as Construct returns, before any frame has run.
        hms->Construct(c.time);
        ms->Construct(c.time);
        const std::string name = std::to_string(c.time) + " s";
        EXPECT_EQ(hms->text()->gameObject()->activeSelf(), c.hms != nullptr) << name;
        if (c.hms) {
            EXPECT_EQ(hms->text()->text(), c.hms) << name;
        }
        EXPECT_EQ(ms->text()->text(), c.ms) << name;
        EXPECT_EQ(ms->enabled(), c.time > 0.f) << name << ": only a positive time runs";
        GameObject::DestroyImmediate(hms->gameObject());
        GameObject::DestroyImmediate(ms->gameObject());
    }
}

TEST_F(UiKitSettingsTest, CountdownFormatsTakeAHeaderOrAnOwnFormat) {
    auto* hms = Label<Game::UITextTimeCountdownHMS>(canvas);
    hms->SetStringHeader("Next in");
    // 299.5 rounds up to 300 s, exactly five minutes. The header goes in front with one space
    // between.
    hms->Construct(299.5f);
    EXPECT_EQ(hms->text()->text(), "Next in 00:05:00");
    auto* ms = Label<Game::UITextTimeCountdownMS>(canvas);
    // Place 0 gets the minutes and place 1 the seconds, here padded to two digits: 61.2 becomes 62
    // s, or 1 and 02.
    ms->SetTextFormat("{0}m {1:00}s");
    ms->Construct(61.2f);
    EXPECT_EQ(ms->text()->text(), "1m 02s");
    // Three zeros pad 5 to 005, and a negative number is printed as it is. With two values given,
    // index 7 has no value and x is no number, so both stay as written.
    EXPECT_EQ(Game::UITextTimeCountdown::Format("{0:000}|{1}|{7}|{x}", {5, -4}), "005|-4|{7}|{x}");
    // An index too long for a number stays as written instead of throwing out of the label.
    EXPECT_EQ(Game::UITextTimeCountdown::Format("{99999999999999999999}|{0}", {3}), "{99999999999999999999}|3");
}

TEST_F(UiKitSettingsTest, TimeUpIsRaisedOnceOnRealTimeAndTheLabelEndsAtZero) {
    // Runs the same countdown with game time running and stopped. Both passes must agree, since
    // the label counts unscaled time unless told otherwise.
    for (bool paused : {false, true}) {
        Engine::Time::SetTimeScale(paused ? 0.f : 1.f);
        auto* ms = Label<Game::UITextTimeCountdownMS>(canvas);
        int timeUps = 0;
        ms->eventTimeUp.Add([&] { ++timeUps; });
        ms->Construct(1.5f);
        EXPECT_EQ(ms->text()->text(), "00:02");
        // 60 frames of 0.02 s are 1.2 s, so 0.3 s of the 1.5 s is left and rounds up to one
        // second.
        for (int i = 0; i < 60; ++i) Frame(0.02f);
        EXPECT_EQ(ms->text()->text(), "00:01") << "paused " << paused;
        for (int i = 0; i < 60; ++i) Frame(0.02f);
        // By now 2.4 s have passed, well beyond the end, so an event raised in each frame after
        // zero would have counted more than once.
        EXPECT_EQ(timeUps, 1) << "paused " << paused << ": real time runs on in a pause";
        EXPECT_EQ(ms->timeRemain(), 0.f);
        EXPECT_EQ(ms->text()->text(), "00:00");
        // The label switches itself off at the end, so it takes no more updates.
        EXPECT_FALSE(ms->enabled());
        GameObject::DestroyImmediate(ms->gameObject());
    }
    // The time scale is shared by everything that runs, so it is put back before the next part.
    Engine::Time::SetTimeScale(1.f);

    auto* scaled = Label<Game::UITextTimeCountdownMS>(canvas);
    scaled->SetUnscaledTime(false);
    scaled->Construct(1.f);
    Engine::Time::SetTimeScale(0.f);
    // 2.4 s would be more than enough to use up the single second. The exact comparison shows that
    // none of it was taken.
    for (int i = 0; i < 120; ++i) Frame(0.02f);
    EXPECT_EQ(scaled->timeRemain(), 1.f) << "game time stands still in a pause";
    Engine::Time::SetTimeScale(1.f);
}

TEST_F(UiKitSettingsTest, ImageAnimationPlaysItsFramesInTheLoopKindAndRestartsWhenEnabled) {
    struct Case {
        const char* name;
        int loops;
        Engine::LoopType type;
        std::vector<int> frames;  // the frame shown after each tenth of a second
    };
    // At ten frames a second with three pictures, one pass lasts 0.3 s. Restart and Incremental
    // begin again at 0 and stay on 2 after the second pass. Yoyo shows 2 twice at the turn, runs
    // back down and stays on 0. A loop count of -1 never ends.
    const Case cases[] = {
        {"restart twice", 2, Engine::LoopType::Restart, {1, 2, 0, 1, 2, 2, 2}},
        {"for ever", -1, Engine::LoopType::Restart, {1, 2, 0, 1, 2, 0, 1}},
        {"yoyo twice: back down to the first", 2, Engine::LoopType::Yoyo, {1, 2, 2, 1, 0, 0, 0}},
        {"incremental twice: on through the frames", 2, Engine::LoopType::Incremental, {1, 2, 0, 1, 2, 2, 2}},
    };
    std::vector<std::shared_ptr<const Engine::Texture>> pictures{Picture(1, 1), Picture(2, 2), Picture(3, 3)};
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create<RectTransform>("Animation", canvas->transform());
        go->Hold();
        auto* image = go->AddComponent<Engine::RawImage>();
        auto* animation = go->AddComponent<Game::UIImageAnimation>();
        animation->SetFrames(pictures);
        animation->SetFps(10);
        animation->SetLoops(c.loops, c.type);
        go->Release();
        // Moves the clock just past the start, so each later step of 0.1 s is read a little after
        // a picture change and not right on it, where rounding could decide the result.
        Frame(0.001f);
        EXPECT_EQ(animation->frame(), 0) << c.name;
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            Frame(0.1f);
            seen.push_back(animation->frame());
        }
        EXPECT_EQ(seen, c.frames) << c.name;
        // Checks the texture on screen against the frame number, so the two cannot drift apart
        // unnoticed.
        EXPECT_EQ(image->texture(), pictures[std::size_t(animation->frame())]) << c.name;
        go->SetActive(false);
        Frame(0.1f);
        go->SetActive(true);
        // Read straight after enabling, with no frame between: the animation must go back to the
        // first picture at once and not carry on where it stopped.
        EXPECT_EQ(animation->frame(), 0) << c.name << ": enabling starts again";
        EXPECT_TRUE(animation->sequence().IsActive()) << c.name << ": the timeline outlives its end";
        GameObject::DestroyImmediate(go);
    }
}

TEST_F(UiKitSettingsTest, TheBackgroundSetFollowsTheLevelAndPicksItsDecorations) {
    struct Case {
        int levelIndex;
        int loopCycleCount;
        int set;
    };
    // The set is the level index divided by the levels in a set, without the rest: 12 with 5 gives
    // 2, and 29 with 5 gives 5. A count of 0 must not be divided by, and level 7 then gives set 7,
    // as if each set had one level. A negative index gives set 0.
    const Case cases[] = {{0, 5, 0}, {4, 5, 0}, {5, 5, 1}, {12, 5, 2}, {29, 5, 5}, {12, 3, 4}, {7, 0, 7}, {-2, 5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Game::BackgroundScroll::BackgroundSet(c.levelIndex, c.loopCycleCount), c.set)
            << "level index " << c.levelIndex << ", " << c.loopCycleCount << " levels a set";

    Game::BackgroundScroll::DecorMaps maps;
    // Makes a list of n empty entries, so its length alone tells later which of the six lists was
    // picked.
    const auto tag = [](int n) { return Game::BackgroundScroll::Pictures(std::size_t(n)); };
    maps.decorMap1 = tag(1);
    maps.decorMap1Dark = tag(2);
    maps.decorMap2 = tag(3);
    maps.decorMap2Dark = tag(4);
    maps.decorMap3 = tag(5);
    maps.decorMap3Dark = tag(6);
    // k = set mod the number of static backgrounds; 0 and anything past 5 fall back on the first set.
    const std::size_t expected[] = {1, 2, 3, 4, 5, 6, 1, 1};
    // Even numbers take a normal list and the odd number after it the dark one of the same map: 2
    // gives length 3 and 3 gives length 4. For 6 and 7 the length is 1 again.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(maps.DecorSet(k).size(), expected[k]) << "k = " << k;
}

}  // namespace

/*
 * Exercises the UI widgets and UI sounds on a bare canvas: the level label, the lookup of the
 * current screen canvas, objects built from templates, the button press sound and the home music.
 * SetUp makes the canvas, a test hangs its widgets under it or beside it, and Frame moves time on
 * in steps of a sixtieth of a second. Sounds are checked through Playing, which matches configs by
 * address, so a config given by pointer has to outlive the frames that play it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioScript.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataBattle.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/ui/audio/GameBGM.h"
#include "game/ui/audio/UIButtonSfx.h"
#include "game/ui/canvas/UICanvas.h"
#include "game/ui/canvas/UITemplate.h"
#include "game/ui/label/UITextLevel.h"

using namespace Game;
using Engine::GameObject;
using Engine::RectTransform;
using Quorix::Framework::AudioConfig;
using Quorix::Framework::AudioScript;

namespace {

constexpr float kFrame = 1.f / 60.f;

class UiKitWidgetTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::Application::SetHeadless(true);  // silent audio that still keeps time
        canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }

    // The clip's length is what matters: it decides when a one-shot ends or a loop wraps.
    static AudioConfig Sound(float seconds) {
        AudioConfig config;
        config.SetClip(Engine::AudioClip::Silent("test", seconds));
        return config;
    }

    // Configs of the sounds playing now.
    static std::vector<const AudioConfig*> Playing() {
        // A player that exists but has stopped is left out. The order is that of the scene search,
        // so the tests compare lists of one sound at most.
        std::vector<AudioScript*> players;
        Engine::SceneManager::FindObjectsOfType(players);
        std::vector<const AudioConfig*> configs;
        for (AudioScript* player : players)
            if (player->audioSource()->isPlaying()) configs.push_back(player->config());
        return configs;
    }

    // Belongs to the scene. SetUp makes a new one for each test.
    GameObject* canvas = nullptr;
};

TEST_F(UiKitWidgetTest, LevelLabelShowsTheOneBasedLevelOnItsFirstFrame) {
    // The stored index counts from zero, so 12 has to read "Level 13".
    DataBattle::index().SetValue(12);
    GameObject* go = GameObject::Create<RectTransform>("TxtLevel", canvas->transform());
    Engine::Text* text = go->AddComponent<Engine::Text>();
    go->AddComponent<UITextLevel>();
    // Adding the component writes nothing yet; the text comes with the first frame.
    EXPECT_EQ(text->text(), "");
    Frame(kFrame);
    EXPECT_EQ(text->text(), "Level 13");
}

TEST_F(UiKitWidgetTest, ScreenCanvasIsTheLatestLiveOne) {
    // The plain Engine::Canvas from SetUp does not count as a UICanvas, so both lookups start at
    // null.
    EXPECT_EQ(UICanvas::instance(), nullptr);
    EXPECT_EQ(UICanvas::transformCached(), nullptr);
    UICanvas* first = canvas->AddComponent<UICanvas>();
    EXPECT_EQ(UICanvas::instance(), first);
    EXPECT_EQ(UICanvas::transformCached(), canvas->transform());
    GameObject* other = GameObject::Create<RectTransform>("Canvas2");
    UICanvas* second = other->AddComponent<UICanvas>();
    EXPECT_EQ(UICanvas::instance(), second);
    GameObject::DestroyImmediate(first);  // an older one going leaves the newer in place
    EXPECT_EQ(UICanvas::instance(), second);
    // Here the whole object goes and takes its UICanvas along. With the first one already gone,
    // the lookup falls back to null.
    GameObject::DestroyImmediate(other);
    EXPECT_EQ(UICanvas::instance(), nullptr);
}

// Remembers its parent when it wakes.
class ParentProbe : public Engine::Component {
public:
    // Stays null until Awake, so a probe that never woke fails the parent check too.
    Engine::Transform* parentAtAwake = nullptr;

protected:
    void Awake() override { parentAtAwake = transform()->parent(); }
};

TEST_F(UiKitWidgetTest, UiTemplatesPlaceTheirOneUiObjectAwakeUnderTheParent) {
    // The badge is built under `root`, not under the canvas. Finding the canvas in parentAtAwake
    // therefore shows that it was moved before it woke.
    Engine::Templates::Register("Badge", [](GameObject& root) {
        GameObject* go = GameObject::Create<RectTransform>("Badge", root.transform());
        RectTransform::From(go->transform())->SetAnchoredPosition({30.f, 40.f});
        go->AddComponent<ParentProbe>();
    });
    GameObject* badge = UITemplate::Instantiate("Badge", canvas->transform());
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->transform()->parent(), canvas->transform());
    EXPECT_EQ(badge->GetComponent<ParentProbe>()->parentAtAwake, canvas->transform());
    // The move to the new parent must keep the position the template set.
    EXPECT_EQ(RectTransform::From(badge->transform())->anchoredPosition(), (Engine::Vector2{30.f, 40.f}));
}

TEST_F(UiKitWidgetTest, UiTemplatesThatDoNotBuildOneUiObjectAreLoggedAndGiveNothing) {
    Engine::Templates::Register("TwoBadges", [](GameObject& root) {
        GameObject::Create<RectTransform>("A", root.transform());
        GameObject::Create<RectTransform>("B", root.transform());
    });
    // One object this time, but made without a RectTransform, so it is no UI object.
    Engine::Templates::Register("WorldThing",
                                [](GameObject& root) { GameObject::Create("Plain", root.transform()); });
    for (const char* name : {"NoSuchTemplate", "TwoBadges", "WorldThing"}) {
        // A fresh capture for each name, so a message from an earlier round cannot satisfy this
        // one.
        Engine::LogCapture log;
        EXPECT_EQ(UITemplate::Instantiate(name, canvas->transform()), nullptr) << name;
        EXPECT_TRUE(log.Contains(name)) << name;
    }
    // The children are counted after a frame, so removals that wait for one are included.
    Frame(kFrame);
    EXPECT_EQ(canvas->transform()->childCount(), 0);
}

TEST_F(UiKitWidgetTest, PressSoundPlaysOnPointerDownBeforeTheRelease) {
    const AudioConfig own = Sound(1.f);
    // Null asks for the shared button click, `own` for itself. The cast gives both list entries
    // one type, which the braced list needs.
    for (const AudioConfig* config : {static_cast<const AudioConfig*>(nullptr), &own}) {
        GameObject* go = GameObject::Create<RectTransform>("BtnSettings", canvas->transform());
        go->AddComponent<Engine::Image>();
        go->AddComponent<Engine::Button>();
        go->AddComponent<UIButtonSfx>()->SetSfxOnClick(config);
        const Engine::Vector2 centre{540.f, 960.f};
        Engine::Input::InjectPointerDown(0, centre);
        Frame(kFrame);
        const AudioConfig* expected = config ? config : &Quorix::Framework::FactoryAudio::uiButtonClick();
        EXPECT_EQ(Playing(), std::vector<const AudioConfig*>{expected});
        Engine::Input::InjectPointerUp(0, centre);
        // 90 frames are 1.5 s, longer than the 1 s clip in `own`.
        for (int i = 0; i < 90; ++i) Frame(kFrame);  // the one-shot ends
        EXPECT_TRUE(Playing().empty());
        // Gone at once, so the next round's button does not share the spot with this one.
        GameObject::DestroyImmediate(go);
    }
}

TEST_F(UiKitWidgetTest, HomeMusicLoopsFromTheFirstFrameUntilTheBattleStarts) {
    const AudioConfig music = Sound(0.5f);
    GameObject* go = GameObject::Create("GameBGM");
    go->AddComponent<GameBGM>()->SetBgmHome(music);
    // Setting the home music does not start it; the first frame does.
    EXPECT_EQ(GameBGM::asBGM(), nullptr);
    Frame(kFrame);
    ASSERT_NE(GameBGM::asBGM(), nullptr);
    EXPECT_TRUE(GameBGM::asBGM()->audioSource()->loop());
    // 60 frames are 1 s, twice the 0.5 s clip.
    for (int i = 0; i < 60; ++i) Frame(kFrame);  // past the clip's length: it loops
    ASSERT_EQ(Playing().size(), 1u);
    // Matched against the config the component holds, not the local `music`.
    EXPECT_EQ(Playing().front(), &*go->GetComponent<GameBGM>()->bgmHome());

    Quorix::Framework::StaticBus<EventBattleStart>::Post({});
    // The current music is dropped before Post returns; the silence is checked a frame later.
    EXPECT_EQ(GameBGM::asBGM(), nullptr);
    Frame(kFrame);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(UiKitWidgetTest, NewMusicReplacesTheOldAndTheMusicEndsWithItsOwner) {
    // Clips of 2 s outlast the few frames run here, so silence can only come from a replacement or
    // a stop.
    const AudioConfig home = Sound(2.f);
    const AudioConfig other = Sound(2.f);
    GameObject* go = GameObject::Create("GameBGM");
    go->AddComponent<GameBGM>()->SetBgmHome(home);
    Frame(kFrame);
    GameBGM::PlayBGM(&other);
    Frame(kFrame);
    EXPECT_EQ(Playing(), std::vector<const AudioConfig*>{&other});
    // Null stops the music without starting another.
    GameBGM::PlayBGM(nullptr);
    EXPECT_EQ(GameBGM::asBGM(), nullptr);
    Frame(kFrame);
    EXPECT_TRUE(Playing().empty());

    // Music has to be running again for the owner's end to have something to stop. Destroy, unlike
    // DestroyImmediate, does not act on the spot, hence the frames before the check.
    GameBGM::PlayBGM(&other);
    GameObject::Destroy(go);
    Frame(kFrame);
    Frame(kFrame);
    EXPECT_TRUE(Playing().empty());
}

}  // namespace

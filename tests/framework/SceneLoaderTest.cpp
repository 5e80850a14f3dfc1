/*
 * Tests scene changes behind a covering overlay. The fixture writes the settings file, registers
 * an overlay template with two alpha clips and two scenes with marker objects, then pauses the
 * game. A request runs the loader through fade-in, load and fade-out and back to idle; by default
 * these take 0.2, 0.1 and 0.2 s. Tests follow it through the loader's state, the overlay's alpha
 * and the markers, whose Refs turn false when their scene goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FrameworkFixture.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/scene/SceneLoaderHelper.h"
#include "framework/scene/UIButtonLoadScene.h"
#include "framework/scene/UIButtonReloadScene.h"

using namespace Quorix::Framework;
using Engine::GameObject;
using Engine::Ref;
using State = SceneLoader::State;

namespace FrameworkTests {
namespace {

constexpr float kFrame = 1.f / 60.f;

// Makes a clip with one straight alpha ramp. The empty path addresses the animator's own object,
// where the overlay's CanvasGroup sits. A straight ramp makes the expected alpha at a given time
// simple to compute.
std::shared_ptr<Engine::AnimationClip> AlphaClip(const char* name, float length, float from, float to) {
    auto clip = std::make_shared<Engine::AnimationClip>(name, length);
    clip->AddCurve("", Engine::AnimationProperty::Of(Engine::AnimationProperty::Kind::Alpha),
                   Engine::AnimationCurve::Linear(0.f, from, length, to));
    return clip;
}

// Two scenes with a marker object each, and an overlay whose clips last 1 s and 0.5 s at speed 1.
// The game is paused throughout: transitions keep real time.
class SceneLoaderTest : public FrameworkTest {
protected:
    // The base set-up comes first, and the assets root must point to its data directory before
    // anything reads the settings written there. Time is stopped last, once LoaderA has been
    // loaded and has had a frame.
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::Resources::SetAssetsRoot(dataDir());
        SetSettings(R"({"_sceneTransitionTemplate": "TestSceneTransition"})");
        Engine::Templates::Register("TestSceneTransition", [](GameObject& root) {
            // The loader sits on the root and the overlay below it, so deactivating the root hides
            // the overlay with it.
            root.AddComponent<SceneLoader>();
            auto* overlay = GameObject::Create<Engine::RectTransform>("Overlay", root.transform());
            overlay->AddComponent<Engine::Canvas>();
            overlay->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.f);
            auto* animator = overlay->AddComponent<Engine::Animator>();
            animator->AddClip(AlphaClip("FadeIn", 1.f, 0.f, 1.f));
            animator->AddClip(AlphaClip("FadeOut", 0.5f, 1.f, 0.f));
        });
        // The marker's name ends in the scene's name, so finding "MarkerLoaderB" proves that
        // LoaderB was really built.
        for (const char* scene : {"LoaderA", "LoaderB"})
            Engine::SceneManager::RegisterScene(
                scene, [scene](Engine::Scene&) { GameObject::Create(std::string("Marker") + scene); });
        Engine::SceneManager::LoadScene("LoaderA");
        Frame(kFrame);
        Engine::Time::SetTimeScale(0.f);
    }
    void TearDown() override {
        // The assets root is static and would otherwise carry over into later tests.
        Engine::Resources::SetAssetsRoot("");
        FrameworkTest::TearDown();
    }

    // Tests that need other settings call this again before their first request, so that the
    // loader never works with the earlier ones.
    void SetSettings(const std::string& json) {
        Write(dataDir() / "SingletonAssets" / "Quorix.Framework.QFactory.json", json);
    }

    // Dereferences without a check, so use it only where a template is configured; without one the
    // helper returns null.
    static SceneLoader& loader() { return *SceneLoaderHelper::loader(); }
    // Looks at the loader's root object, not at the child named Overlay.
    static bool overlayShown() { return loader().gameObject()->activeSelf(); }
    static float overlayAlpha() {
        return loader()
            .transform()
            ->Find("Overlay")
            ->gameObject()
            ->GetComponent<Engine::CanvasGroup>()
            ->alpha();
    }
    static int loaderB() { return Engine::SceneManager::GetBuildIndex("LoaderB"); }

    // Runs a frame before each check, so the smallest result is one frame. The -1 after 5 s is far
    // from the positive times expected by the callers and fails their comparison.
    static float SecondsUntil(const std::function<bool()>& done) {
        for (float elapsed = kFrame; elapsed < 5.f; elapsed += kFrame) {
            Frame(kFrame);
            if (done()) return elapsed;
        }
        return -1.f;
    }
};

}  // namespace

TEST_F(SceneLoaderTest, TheNextSceneActivatesOnceCoveredAndTheOverlayLeavesAfterTheFadeOut) {
    // Taken before the reload: the new scene has the same name and an equally named marker, so
    // only this Ref can tell that the old one is gone.
    Ref<GameObject> marker = GameObject::Find("MarkerLoaderA");
    SceneLoaderHelper::Reload();
    EXPECT_EQ(loader().state(), State::FadeIn);
    EXPECT_TRUE(overlayShown());

    // The tolerance is one frame, as the switch can only be seen at a frame's end, plus 1% for
    // rounding in the summed time.
    EXPECT_NEAR(SecondsUntil([&] { return !marker; }), 0.3f, kFrame * 1.01f) << "fade-in 0.2 s + load 0.1 s";
    EXPECT_EQ(overlayAlpha(), 1.f) << "covered before the old scene went";
    EXPECT_EQ(Engine::SceneManager::activeScene()->name(), "LoaderA");
    ASSERT_NE(GameObject::Find("MarkerLoaderA"), nullptr) << "the reloaded scene";

    Frame(kFrame);
    EXPECT_EQ(loader().state(), State::FadeOut);
    EXPECT_NEAR(SecondsUntil([&] { return !overlayShown(); }), 0.2f, kFrame * 1.01f);
    EXPECT_EQ(loader().state(), State::Idle);
    EXPECT_NEAR(overlayAlpha(), 0.f, 1e-3f);
}

TEST_F(SceneLoaderTest, ClipSpeedsMakeTheClipsLastTheConfiguredDurations) {
    SetSettings(R"({"_sceneTransitionTemplate": "TestSceneTransition", "_sceneTransitionFadeInDuration": 0.5,
                    "_sceneTransitionLoadDuration": 0.25, "_sceneTransitionFadeOutDuration": 0.1})");
    SceneLoaderHelper::Load(loaderB());
    // Speed is clip length over configured duration: 1 s / 0.5 s = 2 for the fade-in and 0.5 s /
    // 0.1 s = 5 for the fade-out.
    EXPECT_FLOAT_EQ(loader().fadeInAnimSpeed(), 2.f);
    EXPECT_FLOAT_EQ(loader().fadeOutAnimSpeed(), 5.f);
    // 0.25 s at speed 2 is 0.5 s into the 1 s ramp, hence alpha 0.5.
    Engine::Engine::Advance(0.25f);
    EXPECT_NEAR(overlayAlpha(), 0.5f, 0.02f);
    // What remains is 0.25 s of fade-in and 0.25 s of load time, 0.5 s in all.
    EXPECT_NEAR(SecondsUntil([] { return GameObject::Find("MarkerLoaderB") != nullptr; }), 0.5f,
                kFrame * 1.01f);
    // The fade-out starts one frame after the new scene appears, which accounts for the extra
    // frame.
    EXPECT_NEAR(SecondsUntil([] { return !overlayShown(); }), 0.1f + kFrame, kFrame * 1.01f);
}

TEST_F(SceneLoaderTest, RequestsDuringATransitionAreDropped) {
    int loads = 0;
    const int listener = Engine::SceneManager::AddSceneLoadedListener([&](Engine::Scene&) { ++loads; });
    SceneLoaderHelper::Reload();
    SceneLoaderHelper::Reload();
    // The scene switches at about 0.3 s and the overlay leaves at about 0.5 s, so 0.35 s falls
    // inside the fade-out.
    Engine::Engine::Advance(0.35f);
    SceneLoaderHelper::Load(loaderB());  // while fading out
    Engine::Engine::Advance(1.f);
    // The listener refers to the local `loads` and must be gone before the test returns.
    Engine::SceneManager::RemoveListener(listener);
    // One load in total: the second Reload and the Load during the fade-out were dropped, not
    // queued, or the following second would have brought LoaderB.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Engine::SceneManager::activeScene()->name(), "LoaderA");
}

TEST_F(SceneLoaderTest, TheLoaderIsHiddenWhenIdleAndOutlivesTheScenes) {
    Engine::LogCapture log;
    // An index with no scene must stop before the fade-in, or the screen would be covered with
    // nothing to load. The loader itself exists afterwards, idle and hidden.
    SceneLoaderHelper::Load(99);
    EXPECT_TRUE(log.Contains("no scene with build index 99"));
    ASSERT_NE(SceneLoaderHelper::loader(), nullptr);
    EXPECT_EQ(loader().state(), State::Idle);
    EXPECT_FALSE(overlayShown()) << "hidden from the start";

    Ref<SceneLoader> first = SceneLoaderHelper::loader();
    SceneLoaderHelper::Load(loaderB());
    // One second is twice the 0.5 s that a default transition takes.
    Engine::Engine::Advance(1.f);
    EXPECT_EQ(Engine::SceneManager::activeScene()->name(), "LoaderB");
    EXPECT_TRUE(first);
    // Same object after the scene change, so the loader was kept and not made anew.
    EXPECT_EQ(SceneLoaderHelper::loader(), first.get());
}

TEST_F(SceneLoaderTest, WithoutAConfiguredTemplateNothingLoads) {
    SetSettings("{}");
    Engine::LogCapture log;
    SceneLoaderHelper::Load(loaderB());
    // Waiting a second also rules out a plain, uncovered scene change as a fallback.
    Engine::Engine::Advance(1.f);
    EXPECT_EQ(SceneLoaderHelper::loader(), nullptr);
    EXPECT_TRUE(log.Contains("no scene transition template is configured"));
    EXPECT_EQ(Engine::SceneManager::activeScene()->name(), "LoaderA");
}

TEST_F(SceneLoaderTest, SceneButtonsLoadAndReloadThroughTheLoader) {
    // These buttons have no canvas or graphic, so the click is invoked directly. No frame passes
    // between adding the component and the click, so the component must be listening by then.
    auto makeButton = [](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Engine::Button>();
        return go;
    };
    GameObject* load = makeButton("BtnLoad");
    load->AddComponent<UIButtonLoadScene>()->SetSceneIndex(loaderB());
    load->GetComponent<Engine::Button>()->onClick().Invoke();
    EXPECT_EQ(loader().state(), State::FadeIn);
    Engine::Engine::Advance(1.f);
    EXPECT_EQ(Engine::SceneManager::activeScene()->name(), "LoaderB");

    GameObject* reload = makeButton("BtnReload");
    reload->AddComponent<UIButtonReloadScene>();
    // The scene name is the same before and after, so the loss of this marker is the evidence of
    // the reload.
    Ref<GameObject> marker = GameObject::Find("MarkerLoaderB");
    reload->GetComponent<Engine::Button>()->onClick().Invoke();
    Engine::Engine::Advance(1.f);
    EXPECT_FALSE(marker);
    EXPECT_EQ(Engine::SceneManager::activeScene()->name(), "LoaderB");
}

}  // namespace FrameworkTests

/*
 * Runs the splash in a live engine with a scene manager beside it, and steps frames by hand so
 * that the wait and the change of scene fall on known frames. The splash keeps static state, which
 * is reset around each test.
 */
#include "ServicesFixture.h"

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/core/RectTransform.h"
#include "services/boot/SceneManager.h"
#include "services/boot/SplashScene.h"

namespace {

using Quorix::Sdk::BuildType;
using Quorix::Sdk::SplashScene;

constexpr Engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

class SplashSceneTest : public ServicesTest {
protected:
    // The base set-up comes first because it resets the application. Both scenes are registered
    // before the load, and the zero-length step lets the load take effect without using up any
    // time, so Build() then creates its objects in "Splash".
    void SetUp() override {
        ServicesTest::SetUp();
        SplashScene::Reset();
        Engine::SceneManager::RegisterScene("Splash", [](Engine::Scene&) {});
        Engine::SceneManager::RegisterScene("Game", [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene("Splash");
        Engine::Engine::Step(0.f);
    }
    void TearDown() override {
        SplashScene::Reset();
        ServicesTest::TearDown();
    }

    static std::string ActiveScene() { return Engine::SceneManager::activeScene()->name(); }

    // A splash of `type`, waiting `seconds`, with three one-pixel logos and three colours.
    struct Built {
        Engine::Image* logo;
        Engine::Image* background;
        SplashScene::Settings settings;
    };
    static Built Build(BuildType type, float seconds) {
        auto* root = Engine::GameObject::Create("Splash");
        Built b{Engine::GameObject::Create<Engine::RectTransform>("ImgLogo")->AddComponent<Engine::Image>(),
                Engine::GameObject::Create<Engine::RectTransform>("ImgBackground")->AddComponent<Engine::Image>(),
                {}};
        b.settings.timeLoading = seconds;
        b.settings.buildType = type;
        b.settings.imgLogo = Engine::Ref<Engine::Image>(b.logo);
        b.settings.imgBackground = Engine::Ref<Engine::Image>(b.background);
        for (std::uint32_t pixel : {0xff0000ffu, 0x00ff00ffu, 0x0000ffffu})
            b.settings.spriteLogos.push_back(Engine::Texture::FromPixels(1, 1, std::span(&pixel, 1)));
        b.settings.colorBackgrounds = {kRed, kGreen, kBlue};
        // The scene manager is added before the splash, so it is already there when the splash
        // starts.
        root->AddComponent<Quorix::Sdk::SceneManager>();
        root->AddComponent<SplashScene>(b.settings);
        return b;
    }
};

TEST_F(SplashSceneTest, TheBuildTypePicksTheLogoAndBackgroundAndTheGameFollowsTheWait) {
    // HYPER selects index 1 in both lists: the second logo and green. The checks come before any
    // step, so the choice is made while the component is being added.
    const Built b = Build(BuildType::HYPER, 3.f);
    EXPECT_TRUE(SplashScene::isInitialized());
    EXPECT_EQ(b.logo->sprite(), b.settings.spriteLogos[1]);
    EXPECT_EQ(b.background->color(), kGreen);
    // Sums of 0.5 are exact in floating point, so the sixth frame lands on 3 s with no rounding to
    // push the switch a frame later.
    for (int frame = 0; frame < 5; ++frame) Engine::Engine::Step(0.5f);  // 2.5 s
    EXPECT_EQ(ActiveScene(), "Splash");
    Engine::Engine::Step(0.5f);  // 3 s: the wait ends
    Engine::Engine::Step(0.5f);  // the switch, loaded at this frame's end
    EXPECT_EQ(ActiveScene(), "Game");
}

TEST_F(SplashSceneTest, AnUnknownBuildTypeChangesNothing) {
    // The value 7 lies past the three entries of both lists, so the image keeps its null sprite
    // and white colour.
    const Built b = Build(BuildType(7), 3.f);
    EXPECT_EQ(b.logo->sprite(), nullptr);
    EXPECT_EQ(b.background->color(), Engine::Color::white());
}

TEST_F(SplashSceneTest, BackSceneWithNothingBeforeLoadsTheSplash) {
    // The long wait keeps the splash's own move to "Game" out of this test.
    Build(BuildType::CASUAL, 100.f);
    Quorix::Sdk::SceneManager* scenes = Quorix::Sdk::SceneManager::INSTANCE();
    ASSERT_NE(scenes, nullptr);
    scenes->BackScene();  // old and current are both empty
    EXPECT_EQ(scenes->currentScene(), "Splash");
    // No frame has run since the call, so this sees the change while it is still pending.
    EXPECT_TRUE(scenes->isChangeScene());
}

}  // namespace

/*
 * Checks how the battle camera frames the field and how it shakes. The first tests call the
 * fitting rules as plain functions with hand-worked numbers. The fixture-based ones put a
 * CameraManager or a CameraShake on a real camera, post battle events on the static bus and step
 * fixed frames to watch the view move. There the components are configured between Hold() and
 * Release(), and the first frame comes after that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/world/Camera.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/events/StaticBus.h"
#include "game/battle/camera/CameraFitRectTransform.h"
#include "game/battle/camera/CameraManager.h"
#include "game/battle/camera/CameraShake.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/battle/EventCameraShake.h"

namespace GameTests {
namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;
using Game::CameraFitRectTransform;
using Quorix::Framework::StaticBus;

// A portrait screen in canvas units, y up.
constexpr Rect kScreen{0.f, 0.f, 1080.f, 1920.f};

TEST(CameraFitRule, BoundsFillTheTargetRectWithThePivotPlacingThemWhenTheRectLeavesRoom) {
    struct Case {
        const char* name;
        Rect target;
        Rect bounds;
        Vector2 pivot;
        Vector2 position;
        float size;
    };
    // Worked by hand: the whole screen on bounds 10 x 20 is height-bound (11.25 x 20 view); the top
    // half on bounds 8 x 4 is width-bound (8 x 14.22 view) and its centre is a quarter view above
    // the screen's; a bottom pivot drops the bounds to the bottom of that half.
    const Case cases[] = {
        {"whole screen", kScreen, {-5.f, -10.f, 10.f, 20.f}, {0.5f, 0.5f}, {0.f, 0.f}, 10.f},
        {"top half", {0.f, 960.f, 1080.f, 960.f}, {0.f, 0.f, 8.f, 4.f}, {0.5f, 0.5f}, {4.f, 2.f - 3.5555556f}, 7.1111111f},
        {"top half, bottom pivot", {0.f, 960.f, 1080.f, 960.f}, {0.f, 0.f, 8.f, 4.f}, {0.5f, 0.f}, {4.f, 0.f}, 7.1111111f},
        {"left third", {0.f, 0.f, 360.f, 1920.f}, {2.f, 0.f, 3.f, 2.f}, {0.5f, 0.5f}, {3.5f + 3.f, 1.f}, 8.f},
    };
    for (const Case& c : cases) {
        // The left third, traced: 360 px over 3 units gives 120 px per unit against 960 for the
        // height, and the smaller scale wins, so the view is 1920 / 120 = 16 units tall and the
        // size is 8. The rect's centre lies 540 - 180 = 360 px, or 3 units, left of the screen's,
        // so the camera stands 3 units right of the bounds' centre at 3.5.
        const CameraFitRectTransform::Fit fit = CameraFitRectTransform::Compute(kScreen, c.target, c.bounds, c.pivot);
        EXPECT_NEAR(fit.position.x, c.position.x, 1e-4f) << c.name;
        EXPECT_NEAR(fit.position.y, c.position.y, 1e-4f) << c.name;
        EXPECT_NEAR(fit.orthographicSize, c.size, 1e-4f) << c.name;
    }
}

TEST(CameraFitRule, EndViewIsAsWideAsItsBoundsUnlessThatOutgrowsTheBattleHeight) {
    const Rect battle{-5.f, -10.f, 10.f, 20.f};
    // 9 wide in a 9:16 view is 16 tall: within the battle's 20.
    EXPECT_FLOAT_EQ(Game::CameraManager::EndOrthographicSize({0.f, 0.f, 9.f, 30.f}, battle, 0.5625f), 8.f);
    // 12 wide would be 21.3 tall: the end bounds' own height (30) is taken.
    EXPECT_FLOAT_EQ(Game::CameraManager::EndOrthographicSize({0.f, 0.f, 12.f, 30.f}, battle, 0.5625f), 15.f);
}

class BattleCameraTest : public GameTest {
protected:
    static constexpr float kFrame = 1.f / 100.f;
    Engine::Camera* camera = nullptr;
    GameObject* canvas = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        GameObject* go = GameObject::Create("Camera");
        // The fits work in x and y; the z checks below expect this depth to survive the moves.
        go->transform()->SetPosition({0.f, 0.f, -10.f});
        camera = go->AddComponent<Engine::Camera>();
        canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }

    // A stretched rect of the canvas between the fractions, y up.
    RectTransform* Area(const char* name, Vector2 min, Vector2 max) {
        auto* rect = RectTransform::From(GameObject::Create<RectTransform>(name, canvas->transform())->transform());
        rect->SetAnchors(min, max);
        // Zero size and offset make the rect coincide with its anchors, so the fractions alone
        // decide it: 0.5 to 1 in y is the top half.
        rect->SetSizeDelta({0.f, 0.f});
        rect->SetAnchoredPosition({0.f, 0.f});
        return rect;
    }
    static void RunFor(float seconds) {
        // Rounding matters because a quotient such as 0.25 / 0.01 may land just below 25, and
        // truncation would then lose a frame.
        for (int i = 0, n = int(std::round(seconds / kFrame)); i < n; ++i) Frame(kFrame);
    }
};

TEST_F(BattleCameraTest, StartViewIsFittedOnTheFirstFrameAndTheBattleMovesAreTweened) {
    camera->gameObject()->Hold();
    auto* manager = camera->gameObject()->AddComponent<Game::CameraManager>();
    manager->SetCamera(camera);
    manager->SetStart(Area("RectStart", {0.f, 0.f}, {1.f, 1.f}), {-5.f, -10.f, 10.f, 20.f});
    // The same rect and bounds as the table's top half case, hence the 7.1111 and the (4, 2 -
    // 3.5556) expected after the move.
    manager->SetBattle(Area("RectBattle", {0.f, 0.5f}, {1.f, 1.f}), {0.f, 0.f, 8.f, 4.f});
    manager->SetBoundsBattleEnd({-2.f, 6.f, 9.f, 30.f});
    manager->SetMove(0.5f, Engine::Ease::Linear);
    camera->gameObject()->Release();
    Frame(kFrame);
    EXPECT_NEAR(camera->orthographicSize(), 10.f, 1e-4f);
    EXPECT_NEAR(camera->transform()->position().x, 0.f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->transform()->position().z, -10.f);

    StaticBus<Game::EventBattleInit>::Post({});
    RunFor(0.25f);
    EXPECT_TRUE(manager->isMoving());
    // One frame changes the size by 2.889 / 50, about 0.058, so the 0.05 tolerance doesn't allow
    // the tween to be a whole frame off.
    EXPECT_NEAR(camera->orthographicSize(), 10.f + (7.1111111f - 10.f) * 0.5f, 0.05f) << "half-way, linear";
    RunFor(0.3f);
    EXPECT_FALSE(manager->isMoving());
    EXPECT_NEAR(camera->orthographicSize(), 7.1111111f, 1e-3f);
    EXPECT_NEAR(camera->transform()->position().x, 4.f, 1e-3f);
    EXPECT_NEAR(camera->transform()->position().y, 2.f - 3.5555556f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->transform()->position().z, -10.f);

    StaticBus<Game::EventBattleResult>::Post(Game::EventBattleResult(true));
    RunFor(0.6f);
    const float aspect = camera->aspect();
    // The bounds are 9 wide, which at a portrait aspect outgrows the battle height of 4, so their
    // own height of 30 decides and the size is 15. Their centre is (-2 + 4.5, 6 + 15), the 2.5 and
    // 21 below.
    EXPECT_NEAR(camera->orthographicSize(), Game::CameraManager::EndOrthographicSize({-2.f, 6.f, 9.f, 30.f},
                                                                                      {0.f, 0.f, 8.f, 4.f}, aspect),
                1e-3f);
    EXPECT_NEAR(camera->transform()->position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(camera->transform()->position().y, 21.f, 1e-3f);
    EXPECT_FLOAT_EQ(camera->transform()->position().z, -10.f);
}

TEST_F(BattleCameraTest, ANewShakeCompletesTheRunningOneFirst) {
    camera->gameObject()->Hold();
    auto* shake = camera->gameObject()->AddComponent<Game::CameraShake>();
    shake->SetCameraTransform(camera->transform());
    shake->SetConfig({{0.6f, 1.f, 10, 90.f}, {0.2f, 0.5f, 20, 45.f}});
    camera->gameObject()->Release();
    // Read before the first shake; the exact comparisons with it below demand that a finished
    // shake restores the position instead of leaving a small drift.
    const Engine::Vector3 rest = camera->transform()->localPosition();

    StaticBus<Game::EventCameraShake>::Post(Game::EventCameraShake(Game::CamShakeType::BOSS_0_ATTACK_1));
    RunFor(0.15f);
    EXPECT_TRUE(shake->isShaking());
    EXPECT_NE(camera->transform()->localPosition(), rest);

    StaticBus<Game::EventCameraShake>::Post(Game::EventCameraShake(Game::CamShakeType::BOSS_0_ATTACK_2));
    // No frame runs between the post and this check, so the old shake has to be finished and the
    // position restored within the post itself.
    EXPECT_EQ(camera->transform()->localPosition(), rest) << "the first shake ended back at rest";
    EXPECT_TRUE(shake->isShaking());
    RunFor(0.25f);
    EXPECT_FALSE(shake->isShaking()) << "the second preset is the shorter one";
    EXPECT_EQ(camera->transform()->localPosition(), rest);

    // A type without a preset shakes nothing.
    StaticBus<Game::EventCameraShake>::Post(Game::EventCameraShake(Game::CamShakeType(7)));
    // Only two presets were set, so 7 points past the list.
    EXPECT_FALSE(shake->isShaking());
}

}  // namespace
}  // namespace GameTests

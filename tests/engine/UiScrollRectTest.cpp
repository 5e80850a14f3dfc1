#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/controls/ScrollRect.h"

using namespace Engine;

// A 400-tall view over 1400 of content anchored at its top: 1000 hidden below.
class UiScrollRectTest : public UiTest {
protected:
    ScrollRect* scroll = nullptr;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        view = Box("view", root, {100.f, 100.f, 600.f, 400.f});
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Box("content", view, {0.f, 0.f, 600.f, 1400.f});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
    }

    void Drag(Vector2 from, Vector2 to, int steps) {
        Input::InjectPointerDown(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::InjectPointerMove(0, Vector2::Lerp(from, to, float(i) / float(steps)));
            Frame();
        }
        Input::InjectPointerUp(0, to);
        Frame();
    }
};

TEST_F(UiScrollRectTest, NormalizedPositionMapsTheHiddenLength) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f) << "top shown";
    struct Case {
        float normalized, contentY;
    } cases[] = {{0.f, 1000.f}, {0.5f, 500.f}, {1.f, 0.f}, {0.25f, 750.f}};
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-3f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
    }
    EXPECT_EQ(content->anchoredPosition().x, 0.f) << "the horizontal axis is off";

    // Content no taller than the view has nothing to scroll: it reads as at the top or bottom.
    content->SetSizeDelta({600.f, 300.f});
    content->SetAnchoredPosition({0.f, 0.f});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
}

TEST_F(UiScrollRectTest, InertiaDecaysByTheDecelerationRatePerSecond) {
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll->SetVelocity({0.f, 1000.f});
    const float dt = 1.f / 60.f;
    float expectedY = 0.f, v = 1000.f;
    for (int i = 0; i < 60; ++i) {
        v *= std::pow(scroll->decelerationRate(), dt);
        expectedY += v * dt;
        Frame(dt);
    }
    EXPECT_NEAR(scroll->velocity().y, 1000.f * 0.135f, 0.5f) << "one second at the default rate";
    EXPECT_NEAR(content->anchoredPosition().y, expectedY, 0.5f);

    // Slow enough, it stops for good.
    for (int i = 0; i < 600; ++i) Frame(dt);
    EXPECT_EQ(scroll->velocity().y, 0.f);
    float rest = content->anchoredPosition().y;
    Frame(dt);
    EXPECT_EQ(content->anchoredPosition().y, rest);

    // No inertia: a release stops dead.
    scroll->SetInertia(false);
    scroll->SetVelocity({0.f, 500.f});
    Frame(dt);
    EXPECT_EQ(scroll->velocity().y, 0.f);
}

TEST_F(UiScrollRectTest, ADragMovesTheContentAndAFlingGlidesOn) {
    std::vector<float> seen;
    scroll->onValueChanged().Add([&](Vector2 p) { seen.push_back(p.y); });
    Drag({300.f, 400.f}, {300.f, 200.f}, 20);
    // 200 up, the first 10 used to tell a drag from a tap.
    float released = content->anchoredPosition().y;
    EXPECT_GE(released, 190.f - 1e-3f);
    EXPECT_GT(scroll->velocity().y, 0.f) << "the drag's speed carries on";
    Frame();
    EXPECT_GT(content->anchoredPosition().y, released);
    ASSERT_FALSE(seen.empty());
    EXPECT_LT(seen.back(), 1.f);
    EXPECT_NEAR(seen.back(), scroll->verticalNormalizedPosition(), 1e-5f);

    // A press on a gliding list stops it.
    Input::InjectPointerDown(0, {300.f, 300.f});
    Frame();
    EXPECT_EQ(scroll->velocity().y, 0.f);
    Input::InjectPointerUp(0, {300.f, 300.f});
    Frame();
}

TEST_F(UiScrollRectTest, PastTheEdgeElasticSpringsBackAndClampedStops) {
    // Pulling the top edge down by 200.
    Drag({300.f, 150.f}, {300.f, 360.f}, 10);
    float stretched = content->anchoredPosition().y;
    EXPECT_LT(stretched, 0.f);
    EXPECT_GT(stretched, -200.f) << "the rubber band gives less than the finger moved";
    Engine::Engine::Advance(2.f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 0.5f);

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({300.f, 150.f}, {300.f, 360.f}, 10);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1e-3f);
    // And at the bottom end too, however far the finger goes (off the view as well).
    Drag({300.f, 490.f}, {300.f, -900.f}, 20);
    Engine::Engine::Advance(2.f);
    EXPECT_NEAR(content->anchoredPosition().y, 1000.f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-5f);
}

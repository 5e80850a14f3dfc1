/*
 * Checks how an orthographic camera maps between world units and screen pixels, and which camera
 * counts as the main one. MakeCamera builds a tagged camera object and the tests query it
 * directly, without drawing a frame. The scale depends on the render target's size, which comes
 * from the window that RenderTest opens before each test.
 */
#include "engine/render/world/Camera.h"

#include "RenderFixture.h"

using namespace Engine;

namespace {

class CameraTest : public RenderTest {
protected:
    Camera* MakeCamera(Vector3 position, float size, const char* tag = "MainCamera") {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(tag);
        go->transform()->SetPosition(position);
        auto* c = go->AddComponent<Camera>();
        c->SetOrthographicSize(size);
        return c;
    }
};

TEST_F(CameraTest, MapsWorldToScreenWithYDownAndBack) {
    // 960 px show 2 * 8 world units: 60 px per unit, centred on (2, 1).
    Camera* cam = MakeCamera({2.f, 1.f, -10.f}, 8.f);
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 60.f);
    EXPECT_FLOAT_EQ(cam->aspect(), 540.f / 960.f);

    struct Case {
        Vector3 world;
        Vector2 screen;
    } cases[] = {
        {{2.f, 1.f, 0.f}, {270.f, 480.f}},       // the camera's position is the view centre
        {{2.f, 9.f, 0.f}, {270.f, 0.f}},         // top edge
        {{2.f, -7.f, 0.f}, {270.f, 960.f}},      // bottom edge
        {{-2.5f, 9.f, 3.f}, {0.f, 0.f}},         // top-left corner; z passes through
        {{3.f, 2.f, 0.f}, {330.f, 420.f}},       // up in the world is up on screen
    };
    for (const auto& c : cases) {
        Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_FLOAT_EQ(s.z, c.world.z);
        // The unrounded screen point goes back in, so this tests a true inverse. The limit is
        // tighter because a pixel error shrinks by 60 on its way to world units.
        Vector3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
    Rect view = cam->worldRect();
    // 540 px at 60 px per unit is 9 units, so the left edge lies 4.5 left of x = 2.
    EXPECT_NEAR(view.x, -2.5f, 1e-4f);
    EXPECT_NEAR(view.yMax(), 9.f, 1e-4f);
}

TEST_F(CameraTest, ViewportLimitsTheMapping) {
    Camera* cam = MakeCamera({}, 5.f);
    cam->SetViewport({0.5f, 0.5f, 0.5f, 0.5f});  // bottom-right quarter of the target
    Rect px = cam->pixelRect();
    EXPECT_EQ(px, (Rect{270.f, 480.f, 270.f, 480.f}));
    // The viewport's height sets the scale, not the target's: 480 / (2 * 5) = 48.
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 48.f);
    Vector3 centre = cam->WorldToScreenPoint({0.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(centre.x, 405.f);
    EXPECT_FLOAT_EQ(centre.y, 720.f);
    // The viewport's top-left pixel lies 135 / 48 = 2.8125 units left of the centre and 5 units
    // above it.
    Vector3 world = cam->ScreenToWorldPoint({270.f, 480.f, 0.f});
    EXPECT_NEAR(world.x, -270.f / 2.f / 48.f, 1e-4f);
    EXPECT_NEAR(world.y, 5.f, 1e-4f);
}

TEST_F(CameraTest, FollowsTheTargetSize) {
    Camera* cam = MakeCamera({}, 5.f);
    // The resize comes after the camera was made, so the camera must use the current size: 1920 /
    // 10 = 192.
    Graphics::SetTargetSize(1080, 1920);
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 192.f);
    EXPECT_FLOAT_EQ(cam->WorldToScreenPoint({0.f, 0.f, 0.f}).x, 540.f);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* other = MakeCamera({}, 5.f, "Untagged");
    EXPECT_EQ(Camera::main(), other);
    Camera* tagged = MakeCamera({}, 5.f);
    EXPECT_EQ(Camera::main(), tagged);
    // A disabled camera is passed over even with the tag, so the untagged one takes over again.
    // Once that is destroyed, the disabled one still must not be picked.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other);
    GameObject::DestroyImmediate(other->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, LocalToScreenFollowsTheHierarchy) {
    Camera* cam = MakeCamera({}, 8.f);  // 60 px per unit, origin at (270, 480)
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({1.f, 0.f, 0.f});
    parent->transform()->SetLocalEulerAngles({0.f, 0.f, 90.f});
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->transform()->SetLocalPosition({1.f, 0.f, 0.f});
    child->transform()->SetLocalScale({2.f, 2.f, 1.f});
    // The parent's rotation turns the child's x offset into y, which puts the child at world (1,
    // 1): 270 + 60 = 330 and 480 - 60 = 420.
    Affine2 m = cam->LocalToScreenMatrix(*child->transform());
    // Local +x of the child points up in the world (rotated 90), two units long: 120 px up the screen.
    Vector2 origin = m.Apply({0.f, 0.f}), tip = m.Apply({1.f, 0.f});
    EXPECT_NEAR(origin.x, 330.f, 1e-3f);
    EXPECT_NEAR(origin.y, 420.f, 1e-3f);
    EXPECT_NEAR(tip.x, 330.f, 1e-3f);
    EXPECT_NEAR(tip.y, 300.f, 1e-3f);
}

}  // namespace

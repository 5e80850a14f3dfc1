/*
 * Checks how anchors, pivot, offsets, scale and parent changes turn into a rectangle on the
 * canvas, and how they read back. Two coordinate systems meet here: anchored values and local
 * rects have y up, while canvas rects start at the top-left with y down, which explains the sign
 * changes between input and expectation. Most tests set a layout, compare the canvas rect, then
 * change a parent or a transform and check which values stay fixed.
 */
#include <gtest/gtest.h>

#include <array>

#include "UiFixture.h"

using namespace Engine;

namespace {

void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.width, expected.width, eps);
    EXPECT_NEAR(actual.height, expected.height, eps);
}

// Used for anchored values and corners, with the same tolerance as the rect comparison.
void ExpectVec(Vector2 actual, Vector2 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

}  // namespace

using UiRectTransformTest = UiTest;

TEST_F(UiRectTransformTest, RootCanvasIsTheReferenceRect) {
    Frame();
    ExpectRect(root->canvasRect(), {0.f, 0.f, 1080.f, 1920.f});
    // The local rect is measured from the pivot with y up; the root's pivot is at its centre, so
    // it begins at minus half of 1080 and 1920.
    ExpectRect(root->rect(), {-540.f, -960.f, 1080.f, 1920.f});
}

// The anchor picks a point in the parent, the position moves it, and the pivot says which point of
// the box lands there. For the bottom-right case the anchor is (1080, 1920) and the position moves
// it to (1070, 1910); the box extends 200 left and 100 up from there, giving (870, 1810).
TEST_F(UiRectTransformTest, PointAnchorsAndPivotPlaceTheRect) {
    struct Case {
        Vector2 anchor, pivot, position;
        Engine::Rect expected;  // canvas space
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {440.f, 910.f, 200.f, 100.f}},
        {{0.f, 1.f}, {0.f, 1.f}, {10.f, -20.f}, {10.f, 20.f, 200.f, 100.f}},          // top-left, y up is negative
        {{1.f, 0.f}, {1.f, 0.f}, {-10.f, 10.f}, {870.f, 1810.f, 200.f, 100.f}},       // bottom-right
        {{0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}, {540.f, 860.f, 200.f, 100.f}},         // pivot at its bottom-left
        {{0.5f, 1.f}, {0.5f, 1.f}, {0.f, -100.f}, {440.f, 100.f, 200.f, 100.f}},      // top centre
    };
    // One rect is reused, so each case must set all four properties or inherit them from the case
    // before.
    auto* rt = Rect(GameObject::Create<RectTransform>("box", root));
    for (const Case& c : cases) {
        rt->SetAnchors(c.anchor, c.anchor);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta({200.f, 100.f});
        rt->SetAnchoredPosition(c.position);
        ExpectRect(rt->canvasRect(), c.expected);
        ExpectVec(rt->anchoredPosition(), c.position);
    }
}

TEST_F(UiRectTransformTest, StretchedAnchorsFollowTheParentWithOffsets) {
    auto* rt = Rect(GameObject::Create<RectTransform>("panel", root));
    // With anchors on opposite corners the offsets act as margins: the left edge is 10, the right
    // 1080 - 30 = 1050, the top 40 and the bottom 1920 - 20 = 1900.
    rt->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rt->SetOffsetMin({10.f, 20.f});    // left, bottom
    rt->SetOffsetMax({-30.f, -40.f});  // right, top
    ExpectRect(rt->canvasRect(), {10.f, 40.f, 1040.f, 1860.f});
    // The size delta is the upper offset minus the lower one, negative here because the rect is
    // smaller than its anchored area.
    ExpectVec(rt->sizeDelta(), {-40.f, -60.f});
    ExpectVec(rt->offsetMin(), {10.f, 20.f});
    ExpectVec(rt->offsetMax(), {-30.f, -40.f});

    // Stretch does the same from wherever a rect was placed before.
    auto* moved = Rect(GameObject::Create<RectTransform>("moved", root));
    moved->SetPivot({0.f, 1.f});
    moved->SetSizeDelta({50.f, 50.f});
    moved->SetAnchoredPosition({300.f, -200.f});
    moved->Stretch({10.f, 20.f}, {-30.f, -40.f});
    ExpectRect(moved->canvasRect(), {10.f, 40.f, 1040.f, 1860.f});

    // A top bar: stretched across, a fixed height under the top edge.
    auto* bar = Rect(GameObject::Create<RectTransform>("bar", rt));
    bar->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    bar->SetPivot({0.5f, 1.f});
    // Zero horizontally means exactly as wide as the parent; vertically the anchors coincide, so
    // 100 is the real height.
    bar->SetSizeDelta({0.f, 100.f});
    bar->SetAnchoredPosition({0.f, 0.f});
    ExpectRect(bar->canvasRect(), {10.f, 40.f, 1040.f, 100.f});

    // The parent shrinks: the bar's anchored layout holds, so it follows.
    rt->SetOffsetMin({110.f, 20.f});
    // The parent's left edge moved from 10 to 110 while its right stayed at 1050, leaving 940.
    ExpectRect(bar->canvasRect(), {110.f, 40.f, 940.f, 100.f});
    ExpectVec(bar->anchoredPosition(), {0.f, 0.f});
}

TEST_F(UiRectTransformTest, WorldCornersComposeNestedScaleAndRotation) {
    RectTransform* panel = Box("panel", root, {100.f, 100.f, 400.f, 200.f});
    panel->SetPivot({0.5f, 0.5f});  // scale and rotation turn about the centre
    // Changing the pivot alone would leave the old position applying to the centre. Setting (300,
    // -200) puts the centre where the original box had it: 100 + 200 and 100 + 100.
    panel->SetAnchoredPosition({300.f, -200.f});
    RectTransform* child = Box("child", panel, {0.f, 0.f, 100.f, 50.f});
    ExpectRect(child->canvasRect(), {100.f, 100.f, 100.f, 50.f});

    panel->SetLocalScale({2.f, 2.f, 1.f});
    // The child's corner lies (-200, -100) from the centre (300, 200). Doubled, that is (-400,
    // -200), so the corner lands at (-100, 0) and the size doubles too.
    ExpectRect(child->canvasRect(), {-100.f, 0.f, 200.f, 100.f});

    // Scale is put back first so that the corners below show rotation alone.
    panel->SetLocalScale({1.f, 1.f, 1.f});
    panel->SetLocalEulerAngles({0.f, 0.f, 90.f});  // counter-clockwise on screen
    std::array<Vector2, 4> c;
    panel->GetWorldCorners(c);
    // Lower-left, upper-left, upper-right, lower-right of the 400x200 rect turned about (300, 200).
    ExpectVec(c[0], {400.f, 400.f});
    ExpectVec(c[1], {200.f, 400.f});
    ExpectVec(c[2], {200.f, 0.f});
    ExpectVec(c[3], {400.f, 0.f});
}

TEST_F(UiRectTransformTest, TransformMovesReadBackAsAnchoredPosition) {
    RectTransform* box = Box("box", root, {100.f, 100.f, 50.f, 50.f});
    Vector3 before = box->localPosition();
    // What a position tween on the plain Transform does.
    box->Transform::SetLocalPosition(before + Vector3{30.f, -40.f, 0.f});
    ExpectVec(box->anchoredPosition(), {130.f, -140.f});
    ExpectRect(box->canvasRect(), {130.f, 140.f, 50.f, 50.f});

    // And the moved value is what later rect changes keep.
    box->SetSizeDelta({60.f, 60.f});
    ExpectVec(box->anchoredPosition(), {130.f, -140.f});
}

TEST_F(UiRectTransformTest, ReparentingKeepsTheAnchoredLayoutOrTheCanvasPlacement) {
    RectTransform* a = Box("a", root, {100.f, 100.f, 500.f, 500.f});
    RectTransform* b = Box("b", root, {600.f, 800.f, 300.f, 300.f});
    RectTransform* item = Box("item", a, {10.f, 20.f, 50.f, 50.f});

    // With false the anchored position is kept, so the item jumps to the same offset inside the
    // new parent: 600 + 10 and 800 + 20.
    item->SetParent(b, false);  // as instantiating under a parent does
    ExpectVec(item->anchoredPosition(), {10.f, -20.f});
    ExpectRect(item->canvasRect(), {610.f, 820.f, 50.f, 50.f});

    item->SetParent(a, true);
    ExpectRect(item->canvasRect(), {610.f, 820.f, 50.f, 50.f});
    // With true the canvas place is kept and the offset is recomputed against the other parent:
    // 610 - 100 = 510 and 820 - 100 = 720, negated for y up.
    ExpectVec(item->anchoredPosition(), {510.f, -720.f});
}

TEST_F(UiRectTransformTest, EdgeInsetsAndSizesWithCurrentAnchors) {
    auto* rt = Rect(GameObject::Create<RectTransform>("r", root));
    // The right edge ends 20 short of 1080, so the left is at 1080 - 20 - 300 = 760.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 20.f, 300.f);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 50.f, 80.f);
    ExpectRect(rt->canvasRect(), {760.f, 50.f, 300.f, 80.f});

    rt->SetAnchors({0.f, 0.f}, {0.5f, 1.f});  // stretched: the size now includes half the width
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.f);
    EXPECT_NEAR(rt->rect().width, 100.f, 1e-3f);
    // The anchors span half of 1080, so reaching a width of 100 takes a delta of 100 - 540 = -440.
    EXPECT_NEAR(rt->sizeDelta().x, -440.f, 1e-3f);
}

TEST_F(UiRectTransformTest, RectsOutsideACanvasUseTheirTopmostRect) {
    auto* frame = Rect(GameObject::Create<RectTransform>("frame"));
    frame->SetSizeDelta({200.f, 100.f});
    RectTransform* inner = Box("inner", frame, {10.f, 10.f, 20.f, 30.f});
    // With no canvas above, the outer frame's top-left serves as the origin.
    ExpectRect(inner->canvasRect(), {10.f, 10.f, 20.f, 30.f});
    // A transform that is not a rect yields null instead of a bad cast.
    EXPECT_EQ(RectTransform::From(GameObject::Create("plain")->transform()), nullptr);
}

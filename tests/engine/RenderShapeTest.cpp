/*
 * Tests the triangle meshes that ShapeBuilder produces, and the ones ShapeRenderer builds from its
 * settings, by reading vertices and indices without drawing. Two helpers carry most of the checks:
 * ExpectWellFormed looks at the structure of the mesh, and TriangleArea compares its surface with
 * the area known from geometry. Curves are made of straight segments, so areas of round shapes are
 * compared with a tolerance.
 */
#include "engine/render/ShapeBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/render/world/ShapeRenderer.h"

using namespace Engine;

namespace {

// Every index in range and every triangle with non-zero area.
void ExpectWellFormed(const ShapeBuilder& b) {
    // Asserted first because the loop reads idx[t + 1] and idx[t + 2]. A failed ASSERT leaves only
    // this helper; the calling test carries on.
    ASSERT_EQ(b.indexCount() % 3, 0);
    auto v = b.vertices();
    auto idx = b.indices();
    int degenerate = 0;
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        // The range check has to come before the indices are used to read v.
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(idx[t + k] >= 0 && idx[t + k] < b.vertexCount());
        Vector2 a = v[idx[t]].position, p = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
        // The cross product is twice the signed area. Only its size is tested, so either winding
        // order passes.
        float area = (p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y);
        degenerate += std::fabs(area) < 1e-6f;
    }
    EXPECT_EQ(degenerate, 0);
}

// Adds up absolute triangle areas, so winding does not matter. Overlapping triangles count twice,
// which means the sum equals the shape's area only when the mesh covers each spot once.
float TriangleArea(const ShapeBuilder& b) {
    auto v = b.vertices();
    auto idx = b.indices();
    float total = 0.f;
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        Vector2 a = v[idx[t]].position, p = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
        total += std::fabs((p.x - a.x) * (c.y - a.y) - (c.x - a.x) * (p.y - a.y)) * 0.5f;
    }
    return total;
}

TEST(ShapeBuilderTest, CircleVerticesLieOnTheRadius) {
    ShapeBuilder b;
    b.Circle({100.f, 50.f}, 20.f, Color::white(), 32);
    EXPECT_EQ(b.vertexCount(), 32);
    // 32 rim vertices and no centre vertex make 32 - 2 = 30 triangles.
    EXPECT_EQ(b.indexCount(), 30 * 3);
    for (const Vertex& v : b.vertices()) EXPECT_NEAR(Vector2::Distance(v.position, {100.f, 50.f}), 20.f, 1e-3f);
    ExpectWellFormed(b);
    // A 32-sided polygon in a circle of radius 20 covers about 1248.6 of 1256.6, roughly 0.6%
    // less, so 1% is enough.
    EXPECT_NEAR(TriangleArea(b), Mathf::PI * 400.f, Mathf::PI * 400.f * 0.01f);
}

TEST(ShapeBuilderTest, SegmentCountGrowsWithOnScreenSize) {
    ShapeBuilder small, large, world;
    small.Circle({}, 4.f, Color::white());
    large.Circle({}, 200.f, Color::white());
    world.SetDetail(100.f);  // 2 world units at 100 px per unit look like 200 px
    world.Circle({}, 2.f, Color::white());
    EXPECT_LT(small.vertexCount(), large.vertexCount());
    EXPECT_GE(small.vertexCount(), 12);
    // The detail scale affects only the number of segments: 2 * 100 matches the radius of 200
    // drawn at the default scale.
    EXPECT_EQ(world.vertexCount(), large.vertexCount());
}

TEST(ShapeBuilderTest, RoundedRectFitsItsRect) {
    const Rect r{10.f, 20.f, 200.f, 60.f};
    struct Case {
        float radius;
        float fill;
        float expectedWidth;
    } cases[] = {{12.f, 1.f, 200.f}, {0.f, 1.f, 200.f}, {500.f, 1.f, 200.f}, {12.f, 0.25f, 50.f}, {12.f, 0.1f, 20.f}};
    for (const auto& c : cases) {
        ShapeBuilder b;
        b.RoundedRect(r, c.radius, Color::white(), c.fill);
        Rect bounds = b.Bounds();
        EXPECT_NEAR(bounds.x, r.x, 1e-3f) << c.radius << " " << c.fill;
        EXPECT_NEAR(bounds.y, r.y, 1e-3f);
        EXPECT_NEAR(bounds.width, c.expectedWidth, 1e-3f);
        EXPECT_LE(bounds.yMax(), r.yMax() + 1e-3f);
        ExpectWellFormed(b);
    }
    // A radius past half the short side is clamped: the ends become semicircles.
    ShapeBuilder pill;
    pill.RoundedRect(r, 500.f, Color::white());
    // The radius is clamped to 30, which leaves a 140 x 60 middle and two half circles of radius
    // 30.
    EXPECT_NEAR(TriangleArea(pill), 140.f * 60.f + Mathf::PI * 900.f, 30.f);
}

// Each call has no area to cover: zero radius, equal radii, zero fill, too few points, or points
// that coincide. None may leave stray vertices behind, since all share one builder and the counts
// are read once at the end.
TEST(ShapeBuilderTest, EmptyInputsDrawNothing) {
    ShapeBuilder b;
    b.Circle({}, 0.f, Color::white());
    b.Ring({}, 5.f, 5.f, Color::white());
    b.RoundedRect({0, 0, 10, 10}, 2.f, Color::white(), 0.f);
    const Vector2 two[2] = {{0, 0}, {1, 1}};
    b.Polygon(two, Color::white());
    b.Line({1, 1}, {1, 1}, 4.f, Color::white());
    const Vector2 same[3] = {{2, 2}, {2, 2}, {2, 2}};
    b.Polyline(same, 3.f, Color::white());
    EXPECT_EQ(b.vertexCount(), 0);
    EXPECT_EQ(b.indexCount(), 0);
}

TEST(ShapeBuilderTest, RingAndArcStayBetweenTheirRadii) {
    ShapeBuilder full, arc;
    full.Ring({}, 8.f, 10.f, Color::white(), 0.f, 360.f, 24);
    // A closed ring reuses its first pair of vertices, so 24 segments need 24 pairs. The open arc
    // below needs one pair more than it has segments: 7 * 2 = 14.
    EXPECT_EQ(full.vertexCount(), 48);
    EXPECT_EQ(full.indexCount(), 24 * 6);
    arc.Ring({}, 8.f, 10.f, Color::white(), 0.f, 90.f, 6);
    EXPECT_EQ(arc.vertexCount(), 14);
    for (const ShapeBuilder* b : {&full, &arc}) {
        ExpectWellFormed(*b);
        for (const Vertex& v : b->vertices()) {
            float d = v.position.magnitude();
            EXPECT_TRUE(std::fabs(d - 8.f) < 1e-3f || std::fabs(d - 10.f) < 1e-3f) << d;
        }
    }
    for (const Vertex& v : arc.vertices()) EXPECT_TRUE(v.position.x >= -1e-3f && v.position.y >= -1e-3f);
    // 10 * 10 - 8 * 8 = 36. With 24 segments the mesh covers about 111.8 of 113.1, inside the
    // tolerance.
    EXPECT_NEAR(TriangleArea(full), Mathf::PI * 36.f, 2.f);
}

TEST(ShapeBuilderTest, PieCoversItsFractionOfTheCircle) {
    for (float fill : {0.25f, 0.5f, 0.75f}) {
        ShapeBuilder b;
        // The negative sweep runs the other way round from 90 degrees. TriangleArea ignores the
        // sign, so the expected area stays positive.
        b.Pie({}, 10.f, 90.f, -360.f * fill, Color::white(), 64);
        ExpectWellFormed(b);
        EXPECT_NEAR(TriangleArea(b), Mathf::PI * 100.f * fill, 2.f) << fill;
    }
}

TEST(ShapeBuilderTest, CapsuleAndLinesHaveTheirWidth) {
    ShapeBuilder capsule;
    capsule.Capsule({0.f, 0.f}, {10.f, 0.f}, 3.f, Color::white());
    Rect cb = capsule.Bounds();
    EXPECT_NEAR(cb.x, -3.f, 1e-3f);
    // The round ends add the radius on both sides: 10 + 2 * 3 = 16.
    EXPECT_NEAR(cb.width, 16.f, 1e-3f);
    EXPECT_NEAR(cb.height, 6.f, 1e-3f);
    ExpectWellFormed(capsule);

    ShapeBuilder line;
    line.Line({0.f, 0.f}, {0.f, 20.f}, 4.f, Color::white());
    // Half the width goes to each side of the line, and the flat ends add no length.
    EXPECT_EQ(line.Bounds(), (Rect{-2.f, 0.f, 4.f, 20.f}));

    // An L-shaped polyline: the outer corner is mitred out to the full width.
    ShapeBuilder poly;
    const Vector2 pts[3] = {{0.f, 0.f}, {10.f, 0.f}, {10.f, 10.f}};
    poly.Polyline(pts, 2.f, Color::white());
    // Each point gives one pair of vertices, and the two segments share the middle pair: 2 quads,
    // 4 triangles, 12 indices.
    EXPECT_EQ(poly.vertexCount(), 6);
    EXPECT_EQ(poly.indexCount(), 12);
    Rect pb = poly.Bounds();
    EXPECT_NEAR(pb.x, 0.f, 1e-3f);
    // With half a width of 1, the outer corner lies at (11, -1).
    EXPECT_NEAR(pb.xMax(), 11.f, 1e-3f);
    EXPECT_NEAR(pb.y, -1.f, 1e-3f);
    ExpectWellFormed(poly);
}

TEST(ShapeBuilderTest, OutlinesAreBordersInsideTheShape) {
    ShapeBuilder b;
    b.RoundedRectOutline({0.f, 0.f, 100.f, 40.f}, 8.f, 3.f, Color::white());
    EXPECT_EQ(b.Bounds(), (Rect{0.f, 0.f, 100.f, 40.f}));
    ExpectWellFormed(b);
    float area = TriangleArea(b);
    // Four 3-wide strips along the full sides would give 840, counting the corners twice. The real
    // border, with outer radius 8 and inner radius 5, covers about 770, between the two limits.
    EXPECT_GT(area, 2.f * 3.f * (100.f + 40.f) - 80.f);
    EXPECT_LT(area, 2.f * 3.f * (100.f + 40.f));
}

TEST(ShapeBuilderTest, VerticalGradientRunsTopToBottom) {
    const Color top{1.f, 0.f, 0.f, 1.f}, bottom{0.f, 0.f, 1.f, 1.f};
    ShapeBuilder screen;
    screen.RoundedRect({0.f, 0.f, 10.f, 100.f}, 0.f, Paint::Vertical(top, bottom));
    ShapeBuilder world;
    world.SetYDown(false);
    world.RoundedRect({0.f, 0.f, 10.f, 100.f}, 0.f, Paint::Vertical(top, bottom));
    // Exact colours work because a zero radius puts vertices only on the top and bottom edges. Any
    // vertex in between would have a mixed colour.
    for (const Vertex& v : screen.vertices()) EXPECT_EQ(v.color, v.position.y == 0.f ? top : bottom);
    for (const Vertex& v : world.vertices()) EXPECT_EQ(v.color, v.position.y == 0.f ? bottom : top);
}

TEST(ShapeBuilderTest, RefillingStopsAllocating) {
    ShapeBuilder b;
    auto fill = [&] {
        // Clear must keep the storage for the pointers below to stay the same; the second fill
        // needs exactly as much room as the first.
        b.Clear();
        b.Circle({50, 50}, 40.f, Color::white());
        b.RoundedRect({0, 0, 80, 30}, 6.f, Color::white(), 0.5f);
        b.RoundedRectOutline({0, 0, 80, 30}, 6.f, 2.f, Color::white());
        b.CapsuleOutline({0, 0}, {30, 0}, 8.f, 2.f, Color::white());
    };
    fill();
    const Vertex* vertices = b.vertices().data();
    const int* indices = b.indices().data();
    fill();
    EXPECT_EQ(b.vertices().data(), vertices);
    EXPECT_EQ(b.indices().data(), indices);
}

TEST(ShapeBuilderTest, TransformAndTintApplyFromAVertexOn) {
    ShapeBuilder b;
    b.Line({0, 0}, {10, 0}, 2.f, Color::white());
    b.Line({0, 0}, {10, 0}, 2.f, Color::white());
    // Each line takes four vertices, so 4 is the first vertex of the second line, and vertex 3
    // must stay as it was.
    b.Transform(Affine2::Translate({100.f, 0.f}), 4);
    b.Tint(Color{1.f, 1.f, 1.f, 0.5f}, 4);
    EXPECT_EQ(b.vertices()[0].position.x, 0.f);
    EXPECT_EQ(b.vertices()[4].position.x, 100.f);
    EXPECT_EQ(b.vertices()[3].color.a, 1.f);
    EXPECT_EQ(b.vertices()[4].color.a, 0.5f);
}

class ShapeRendererTest : public EngineTest {};

TEST_F(ShapeRendererTest, MeshFollowsTheShapeSettings) {
    auto* shape = GameObject::Create("Shape")->AddComponent<ShapeRenderer>();
    shape->SetCircle(1.f);
    shape->SetFillAmount(0.5f);  // clockwise from the top: the right half
    for (const Vertex& v : shape->mesh().vertices()) EXPECT_GE(v.position.x, -1e-4f);

    // Settings persist between calls, so the half fill has to be undone before the full circle is
    // measured.
    shape->SetFillAmount(1.f);
    shape->SetOutline(Color::black(), 0.2f);
    // The outline straddles the edge, with half its width outside: 2 * (1 + 0.1) = 2.2.
    EXPECT_NEAR(shape->mesh().Bounds().width, 2.2f, 0.01f);  // a polygon inside the true circle

    shape->SetRoundedRect({4.f, 1.f}, 0.2f);
    shape->SetFillAmount(0.25f);
    // The outline is switched off again, as it would widen the bounds measured next.
    shape->SetOutline(Color::black(), 0.f);
    Rect bar = shape->mesh().Bounds();
    // The rectangle is centred on the object, from -2 to 2, and fills from the left: 4 * 0.25 = 1.
    EXPECT_NEAR(bar.x, -2.f, 1e-4f);
    EXPECT_NEAR(bar.width, 1.f, 1e-4f);
    EXPECT_NEAR(bar.height, 1.f, 1e-4f);
}

}  // namespace

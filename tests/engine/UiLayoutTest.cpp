/*
 * Checks the layout groups, the content size fitter and text sizing by building small trees and
 * comparing the resulting rectangles with numbers worked out by hand. Children state their wishes
 * through a layout element, a group on the parent turns these into positions and sizes, and a
 * fitter can then resize the parent itself. Some tests force a rebuild of one rect at once, while
 * others step a frame to show that layout also happens without being asked for. Positions are
 * mostly read in canvas space, with y down from the canvas's top-left.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/layout/groups/GridLayoutGroup.h"
#include "engine/ui/layout/groups/HorizontalLayoutGroup.h"
#include "engine/ui/layout/groups/VerticalLayoutGroup.h"

using namespace Engine;

namespace {

// Each component is compared on its own, so a failure names the side that is off; the tolerance
// absorbs float rounding.
void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.width, expected.width, eps);
    EXPECT_NEAR(actual.height, expected.height, eps);
}

}  // namespace

class UiLayoutTest : public UiTest {
protected:
    // A child with a LayoutElement of these preferred sizes (negative: no say).
    static RectTransform* Item(const std::string& name, RectTransform* parent, float prefW, float prefH,
                               float flexW = -1.f) {
        // No anchors or position are set here, because the parent's group is expected to place the
        // child.
        auto* rt = Rect(GameObject::Create<RectTransform>(name, parent));
        auto* e = rt->gameObject()->AddComponent<LayoutElement>();
        e->SetPreferredWidth(prefW);
        e->SetPreferredHeight(prefH);
        e->SetFlexibleWidth(flexW);
        return rt;
    }
};

TEST_F(UiLayoutTest, VerticalGroupStacksWithSpacingAndPadding) {
    RectTransform* list = Box("list", root, {100.f, 100.f, 500.f, 800.f});
    auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the inner width is 500 - 10 - 20 = 470 and the first
    // child starts at y 100 + 30 = 130.
    group->SetPadding({10.f, 20.f, 30.f, 40.f});
    group->SetSpacing(5.f);
    // With this on, the children would share the spare height and no longer keep their preferred
    // 100 and 50.
    group->SetChildForceExpandHeight(false);
    RectTransform* a = Item("a", list, -1.f, 100.f);
    RectTransform* b = Item("b", list, -1.f, 50.f);
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);

    // Full inner width (controlled and force-expanded), heights as preferred, from the top padding.
    ExpectRect(a->canvasRect(), {110.f, 130.f, 470.f, 100.f});
    // The second child starts after the first and one gap: 130 + 100 + 5 = 235.
    ExpectRect(b->canvasRect(), {110.f, 235.f, 470.f, 50.f});
    // Axis 1 is the vertical one. The sum counts one gap for two children and comes to 225,
    // regardless of the 800 the list really has.
    EXPECT_NEAR(LayoutUtility::GetPreferredSize(*list, 1), 30.f + 100.f + 5.f + 50.f + 40.f, 1e-3f);

    // Aligned to the bottom, the stack moves down as a whole.
    group->SetChildAlignment(TextAnchor::LowerLeft);
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // The last child ends at the list's bottom edge less the bottom padding: 900 - 40 = 860.
    EXPECT_NEAR(b->canvasRect().yMax(), 100.f + 800.f - 40.f, 1e-3f);
}

// Spare width is shared in proportion to flexibility, and force expand counts a child without any
// as 1. In the second case the weights are 3, 1 and 1, so 300 / 5 = 60 per unit: the first child
// gets 100 + 180 = 280 and the others 160. With no flexibility at all, the 300 stays outside the
// children and centring puts half of it, 150, in front.
TEST_F(UiLayoutTest, HorizontalGroupSharesSpareRoomByFlexibility) {
    struct Case {
        const char* label;
        bool forceExpand;
        float flexA;
        TextAnchor align;
        float expectedX[3];
        float expectedW[3];
    } cases[] = {
        // 600 wide, three children of 100: 300 spare.
        {"force expand", true, -1.f, TextAnchor::UpperLeft, {0.f, 200.f, 400.f}, {200.f, 200.f, 200.f}},
        {"flexible 3 wins", true, 3.f, TextAnchor::UpperLeft, {0.f, 280.f, 440.f}, {280.f, 160.f, 160.f}},
        {"no flexibility, centred", false, -1.f, TextAnchor::MiddleCenter, {150.f, 250.f, 350.f}, {100.f, 100.f, 100.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RectTransform* row = Box("row", root, {0.f, 0.f, 600.f, 80.f});
        auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->SetChildForceExpandWidth(c.forceExpand);
        group->SetChildAlignment(c.align);
        RectTransform* items[3] = {Item("a", row, 100.f, 40.f, c.flexA), Item("b", row, 100.f, 40.f),
                                   Item("c", row, 100.f, 40.f)};
        LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(items[i]->canvasRect().x, c.expectedX[i], 1e-3f) << i;
            EXPECT_NEAR(items[i]->canvasRect().width, c.expectedW[i], 1e-3f) << i;
        }
        // Removed at once, so that the next case's row is not laid out beside leftovers under the
        // same root.
        GameObject::DestroyImmediate(row->gameObject());
    }
}

TEST_F(UiLayoutTest, UncontrolledChildrenKeepTheirSizeAndAreAligned) {
    RectTransform* row = Box("row", root, {0.f, 0.f, 400.f, 100.f});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // With control off, the group moves the children but leaves their own 50x20 and 70x40 alone.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildAlignment(TextAnchor::MiddleRight);
    RectTransform* a = Box("a", row, {0.f, 0.f, 50.f, 20.f});
    RectTransform* b = Box("b", row, {0.f, 0.f, 70.f, 40.f});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // The two widths take 120 of 400, so right alignment starts the pair at 280. Each child is
    // centred vertically by its own height: (100 - 20) / 2 = 40 here and (100 - 40) / 2 = 30 for
    // the next.
    ExpectRect(a->canvasRect(), {280.f, 40.f, 50.f, 20.f});
    ExpectRect(b->canvasRect(), {330.f, 30.f, 70.f, 40.f});
}

TEST_F(UiLayoutTest, GridFillsRowsByColumnCountOrWidth) {
    RectTransform* grid = Box("grid", root, {0.f, 0.f, 350.f, 600.f});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100.f, 50.f});
    g->SetSpacing({10.f, 5.f});
    // Left 5 and top 8 shift the cells, while right and bottom are zero.
    g->SetPadding({5.f, 0.f, 8.f, 0.f});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Rect(GameObject::Create<RectTransform>("cell", grid)));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    ExpectRect(cells[0]->canvasRect(), {5.f, 8.f, 100.f, 50.f});
    ExpectRect(cells[1]->canvasRect(), {115.f, 8.f, 100.f, 50.f});
    // In two columns the fifth cell opens the third row, two steps of 50 + 5 below the top
    // padding, at y 118.
    ExpectRect(cells[4]->canvasRect(), {5.f, 8.f + 2 * 55.f, 100.f, 50.f});
    // Five cells in two columns need three rows, the last one half empty, and two gaps: 168.
    EXPECT_NEAR(LayoutUtility::GetPreferredSize(*grid, 1), 8.f + 3 * 50.f + 2 * 5.f, 1e-3f);

    // Flexible: as many columns as fit 350 - 5 padding (three of 110, less the last spacing).
    g->SetConstraint(GridLayoutGroup::Constraint::Flexible);
    // Three columns need 3 * 100 + 2 * 10 = 320 of the 345 available and a fourth would need 430.
    // The third cell therefore stays in the first row and the fourth wraps.
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    EXPECT_NEAR(cells[2]->canvasRect().x, 5.f + 2 * 110.f, 1e-3f);
    EXPECT_NEAR(cells[3]->canvasRect().y, 8.f + 55.f, 1e-3f);
}

TEST_F(UiLayoutTest, SizeFitterGrowsContentAsChildrenComeAndGo) {
    RectTransform* content = Box("content", root, {0.f, 0.f, 300.f, 10.f});
    auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10.f);
    // The fitter writes the group's preferred height into the rect, replacing the initial 10. The
    // width has no fit set and plays no part in the checks.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Item("a", content, -1.f, 100.f);
    RectTransform* b = Item("b", content, -1.f, 100.f);
    Frame();
    // Two children of 100 and one gap of 10.
    EXPECT_NEAR(content->rect().height, 210.f, 1e-3f);
    EXPECT_NEAR(content->canvasRect().y, 0.f, 1e-3f) << "the top-left pivot keeps the top edge";

    // Nothing tells the group; it notices before the next draw or raycast.
    Item("c", content, -1.f, 100.f);
    Frame();
    EXPECT_NEAR(content->rect().height, 320.f, 1e-3f);

    // An inactive child gives up its gap along with its height, so 320 falls by 110.
    b->gameObject()->SetActive(false);
    Frame();
    EXPECT_NEAR(content->rect().height, 210.f, 1e-3f);

    GameObject* ignored = Item("ignored", content, -1.f, 500.f)->gameObject();
    // An ignored child adds neither its 500 nor a gap, which leaves the total as it was.
    ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    Frame();
    EXPECT_NEAR(content->rect().height, 210.f, 1e-3f);

    // Both changes land before the same frame, so the group goes straight to 100 + 100 + 50 and
    // two gaps, 270.
    ignored->GetComponent<LayoutElement>()->SetPreferredHeight(50.f);
    ignored->GetComponent<LayoutElement>()->SetIgnoreLayout(false);
    Frame();
    EXPECT_NEAR(content->rect().height, 270.f, 1e-3f);
}

TEST_F(UiLayoutTest, NestedGroupsLayOutInnerSizesFirst) {
    RectTransform* column = Box("column", root, {0.f, 0.f, 400.f, 1000.f});
    auto* outer = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    outer->SetChildForceExpandHeight(false);
    // The row has no layout element; its preferred height comes from its own group, which must be
    // measured before the column can place what follows.
    auto* row = Rect(GameObject::Create<RectTransform>("row", column));
    auto* inner = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    inner->SetSpacing(4.f);
    inner->SetChildForceExpandHeight(false);  // else the row is flexible and takes the spare height
    Item("x", row, 50.f, 70.f);
    Item("y", row, 50.f, 30.f);
    RectTransform* below = Item("below", column, -1.f, 20.f);
    Frame();
    // The row is as tall as its tallest child; what follows starts under it.
    EXPECT_NEAR(row->rect().height, 70.f, 1e-3f);
    EXPECT_NEAR(below->canvasRect().y, 70.f, 1e-3f);
}

TEST_F(UiLayoutTest, TextPreferredSizeDrivesAFitterAndFollowsItsText) {
    RectTransform* label = Box("label", root, {0.f, 0.f, 10.f, 10.f});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(40);
    // Without wrapping the text is one line, so its preferred width does not depend on the 10-wide
    // box it starts in.
    text->SetWrapping(false);
    text->SetText("VICTORY");
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frame();
    TextStyle style;
    style.fontSize = 40;
    Vector2 measured = TextRenderer::Measure("VICTORY", style);
    // Stops here when nothing can be measured, since comparing zero sizes would prove nothing.
    ASSERT_GT(measured.x, 0.f) << "no font";
    EXPECT_NEAR(label->rect().width, measured.x, 1e-3f);
    EXPECT_NEAR(label->rect().height, measured.y, 1e-3f);

    float oneWord = label->rect().width;
    text->SetText("VICTORY VICTORY");
    Frame();
    // Twice the word plus a space should be about double; the factor 1.8 leaves room for the
    // font's spacing.
    EXPECT_GT(label->rect().width, oneWord * 1.8f);
}

TEST_F(UiLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    RectTransform* label = Box("label", root, {0.f, 0.f, 400.f, 100.f});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetWrapping(false);
    text->SetText("VICTORY");
    text->SetBestFit(true, 10, 300);
    auto measure = [](int size) {
        TextStyle style;
        style.fontSize = size;
        return TextRenderer::Measure("VICTORY", style);
    };
    // Mirrors the rule under test: both the measured width and height must stay within the 400x100
    // box.
    auto fits = [&](int size) {
        Vector2 m = measure(size);
        return m.x <= 400.f && m.y <= 100.f;
    };
    int size = text->EffectiveFontSize();
    ASSERT_GT(measure(size).x, 0.f) << "no font";
    EXPECT_TRUE(fits(size));
    // Together with the line above this pins the size from both sides. It holds only while the
    // box, and not the upper limit of 300, decides.
    EXPECT_FALSE(fits(size + 1));

    // A wider box allows a larger size; without best fit the authored size stands.
    label->SetSizeDelta({800.f, 300.f});
    // Read with no frame in between, so the size has to follow the rect's current dimensions.
    EXPECT_GT(text->EffectiveFontSize(), size);
    text->SetBestFit(false);
    EXPECT_EQ(text->EffectiveFontSize(), text->fontSize());
}

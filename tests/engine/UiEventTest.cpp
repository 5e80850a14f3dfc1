/*
 * Feeds injected pointer input through the event system and checks which objects hear of it, and
 * in what order. Recorders note each event as text such as "front.Click", while buttons count
 * their clicks through a listener. Injected input takes effect when a frame runs, so a test
 * injects, runs a frame and then compares, clearing the record between steps where only the new
 * events matter. Raycast queries can also be made directly, with no frame in between.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/events/EventSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

using namespace Engine;

class UiEventTest : public UiTest {
protected:
    // An image with a recorder on it.
    PointerRecorder* Target(const std::string& name, RectTransform* parent, Engine::Rect box) {
        Image* image = ImageBox(name, parent, box);
        return image->gameObject()->AddComponent<PointerRecorder>(&j, name);
    }

    // The listener holds the bare counter pointer, so the counter must outlive every click the
    // button can receive.
    Button* MakeButton(const std::string& name, RectTransform* parent, Engine::Rect box, int* clicks) {
        Image* image = ImageBox(name, parent, box);
        auto* b = image->gameObject()->AddComponent<Button>();
        b->onClick().Add([clicks] { ++*clicks; });
        return b;
    }

    // Keeps the order of the clicks and drops the enter, down, up and drag entries, for tests that
    // care only about who was clicked.
    std::vector<std::string> Clicks() const {
        std::vector<std::string> out;
        for (const auto& s : j)
            if (s.ends_with(".Click")) out.push_back(s);
        return out;
    }
};

TEST_F(UiEventTest, TheTopmostRaycastTargetTakesTheClick) {
    Target("back", root, {100.f, 100.f, 400.f, 400.f});
    Target("front", root, {300.f, 300.f, 400.f, 400.f});  // a later sibling draws on top
    PointerRecorder* parent = Target("parent", root, {800.f, 100.f, 200.f, 200.f});
    Target("child", Rect(parent->gameObject()), {50.f, 50.f, 100.f, 100.f});  // children draw after parents

    // The back box covers 100 to 500 and the front one 300 to 700, so (400, 400) lies in both and
    // (650, 650) in the front alone. The child covers x 850 to 950 inside its parent, which leaves
    // (810, 110) to the parent. Each list holds one name at most, so a click must not also reach
    // what lies beneath or above in the tree.
    struct Case {
        Vector2 at;
        std::vector<std::string> clicks;
    } cases[] = {
        {{400.f, 400.f}, {"front.Click"}},
        {{150.f, 150.f}, {"back.Click"}},
        {{650.f, 650.f}, {"front.Click"}},
        {{900.f, 200.f}, {"child.Click"}},
        {{810.f, 110.f}, {"parent.Click"}},
        {{50.f, 1500.f}, {}},
    };
    for (const Case& c : cases) {
        j.clear();
        Tap(c.at);
        EXPECT_EQ(Clicks(), c.clicks) << c.at.x << "," << c.at.y;
    }
    std::vector<RaycastResult> hits;
    // Unlike a tap, this returns each target under the point, topmost first, with the greater
    // depth on top.
    EventSystem::RaycastAll({400.f, 400.f}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "front");
    EXPECT_EQ(hits[1].gameObject->name(), "back");
    EXPECT_GT(hits[0].depth, hits[1].depth);
}

TEST_F(UiEventTest, GroupsAndTargetFlagsDecideWhatBlocks) {
    int backClicks = 0, frontClicks = 0;
    MakeButton("back", root, {100.f, 100.f, 400.f, 400.f}, &backClicks);
    // Covers the whole canvas but has no image of its own, so it takes no clicks itself and merely
    // carries the group.
    RectTransform* overlay = Box("overlay", root, {0.f, 0.f, 1080.f, 1920.f});
    Button* front = MakeButton("front", overlay, {100.f, 100.f, 400.f, 400.f}, &frontClicks);
    // The group sits above the front button only; the back button is outside it and stays
    // clickable throughout.
    auto* group = overlay->gameObject()->AddComponent<CanvasGroup>();

    // The two group flags differ in what happens behind them: without raycast blocking the click
    // falls through to the back button, while a group that is not interactable still stops it, so
    // neither button counts a click.
    struct Case {
        const char* label;
        bool blocksRaycasts, interactable, raycastTarget;
        int back, front;
    } cases[] = {
        {"both on", true, true, true, 0, 1},
        {"group lets raycasts through", false, true, true, 1, 0},
        {"group not interactable: blocked, not clicked", true, false, true, 0, 0},
        {"graphic is no raycast target", true, true, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        group->SetBlocksRaycasts(c.blocksRaycasts);
        group->SetInteractable(c.interactable);
        front->GetComponent<Graphic>()->SetRaycastTarget(c.raycastTarget);
        backClicks = frontClicks = 0;
        Tap({300.f, 300.f});
        EXPECT_EQ(backClicks, c.back);
        EXPECT_EQ(frontClicks, c.front);
        // Follows the group's interactable flag alone; letting raycasts through does not make the
        // button less interactable.
        EXPECT_EQ(front->IsInteractable(), c.interactable);
    }
}

TEST_F(UiEventTest, AClickNeedsThePressAndTheReleaseOnTheSameTarget) {
    Target("a", root, {0.f, 0.f, 200.f, 200.f});
    Target("b", root, {300.f, 0.f, 200.f, 200.f});
    Input::InjectPointerDown(0, {100.f, 100.f});
    Frame();
    Input::InjectPointerMove(0, {400.f, 100.f});
    Frame();
    Input::InjectPointerUp(0, {400.f, 100.f});
    Frame();
    // The release is told to the object that was pressed, even with the finger over another one,
    // and neither gets a click. The exit from the second target comes because a lifted finger no
    // longer hovers.
    EXPECT_EQ(j, (std::vector<std::string>{"a.Enter", "a.Down", "a.Exit", "b.Enter", "a.Up", "b.Exit"}));

    // Leaving and coming back before the release still clicks: nothing took a drag.
    j.clear();
    // All four inputs are queued for a single frame, so they must be handled one by one in order
    // and not reduced to the last position.
    Input::InjectPointerDown(0, {100.f, 100.f});
    Input::InjectPointerMove(0, {400.f, 100.f});
    Input::InjectPointerMove(0, {150.f, 120.f});
    Input::InjectPointerUp(0, {150.f, 120.f});
    Frame();
    EXPECT_EQ(Clicks(), std::vector<std::string>{"a.Click"});
}

TEST_F(UiEventTest, DragStartsPastTheThresholdAndEndsAtTheRelease) {
    Image* pad = ImageBox("pad", root, {0.f, 0.f, 600.f, 600.f});
    auto* drag = pad->gameObject()->AddComponent<DragRecorder>(&j);
    pad->gameObject()->AddComponent<PointerRecorder>(&j, "pad");
    // The distances below are chosen around this value, so a changed default fails here first.
    ASSERT_EQ(EventSystem::dragThreshold(), 10.f);

    Input::InjectPointerDown(3, {100.f, 100.f});
    Input::InjectPointerMove(3, {106.f, 106.f});  // 8.5 units: not yet
    Frame();
    // The potential drag is announced with the press, before any movement has passed the
    // threshold.
    EXPECT_EQ(j, (std::vector<std::string>{"pad.Enter", "pad.Down", "drag.Potential"}));

    j.clear();
    // Exactly 10 units from the press, which already counts as a drag. This move brings both the
    // begin and a first drag event, the next one a second drag event.
    Input::InjectPointerMove(3, {110.f, 100.f});
    Input::InjectPointerMove(3, {150.f, 90.f});
    Frame();
    EXPECT_EQ(j, (std::vector<std::string>{"drag.Begin", "drag.Drag", "drag.Drag"}));
    EXPECT_EQ(drag->last.pointerId, 3);
    EXPECT_EQ(drag->last.pressPosition, (Vector2{100.f, 100.f}));
    EXPECT_EQ(drag->last.position, (Vector2{150.f, 90.f}));
    // Measured from the previous move at (110, 100), not from the press, which stays available as
    // pressPosition.
    EXPECT_EQ(drag->last.delta, (Vector2{40.f, -10.f}));
    EXPECT_TRUE(drag->last.dragging);

    j.clear();
    Input::InjectPointerUp(3, {150.f, 90.f});
    Frame();
    // The pad took both the press and the drag, so it still clicks, as in the mainstream engine.
    EXPECT_EQ(j, (std::vector<std::string>{"pad.Up", "pad.Click", "drag.End", "pad.Exit"}));
}

TEST_F(UiEventTest, AButtonInAScrollListClicksOnATapAndLetsTheListTakeADrag) {
    RectTransform* view = Box("view", root, {0.f, 0.f, 600.f, 400.f});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Box("content", view, {0.f, 0.f, 600.f, 1200.f});
    scroll->SetContent(content);
    // With sideways scrolling off, only the vertical part of a drag can move the content.
    scroll->SetHorizontal(false);
    int clicks = 0;
    Button* button = MakeButton("button", content, {0.f, 0.f, 600.f, 200.f}, &clicks);
    button->gameObject()->AddComponent<PointerRecorder>(&j, "button");

    Tap({300.f, 100.f});
    EXPECT_EQ(clicks, 1);
    // A tap never passes the drag threshold, so the list must not have moved.
    EXPECT_EQ(content->anchoredPosition().y, 0.f);

    j.clear();
    Input::InjectPointerDown(0, {300.f, 150.f});
    Frame();
    EXPECT_EQ(button->currentState(), Button::State::Pressed);
    // The first move, from 150 to 140, just reaches the threshold of 10, so the list has the drag
    // from the start of this loop. A frame after each step lets it follow the finger.
    for (float y = 140.f; y >= 40.f; y -= 20.f) {
        Input::InjectPointerMove(0, {300.f, y});
        Frame();
    }
    // The press was handed back as soon as the list took the drag.
    EXPECT_NE(button->currentState(), Button::State::Pressed);
    Input::InjectPointerUp(0, {300.f, 40.f});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Clicks(), std::vector<std::string>{});
    // The pressed button gets its up event when the list takes over, and the real release must not
    // send it a second one.
    EXPECT_EQ(std::count(j.begin(), j.end(), "button.Up"), 1);
    // Dragged up by 110 less the 10 of the threshold, plus what the glide added since.
    EXPECT_GE(content->anchoredPosition().y, 100.f - 1e-3f);
}

TEST_F(UiEventTest, HoverEntersAndExitsOnlyWhatChanged) {
    PointerRecorder* panel = Target("panel", root, {0.f, 0.f, 600.f, 300.f});
    Target("left", Rect(panel->gameObject()), {0.f, 0.f, 300.f, 300.f});
    Target("right", Rect(panel->gameObject()), {300.f, 0.f, 300.f, 300.f});
    const int mouse = Input::kMousePointerId;
    Input::InjectPointerMove(mouse, {100.f, 100.f});
    Frame();
    // Crosses from one child to the other inside the same panel. The panel still holds the hovered
    // object, so it gets neither an exit nor a second enter.
    Input::InjectPointerMove(mouse, {400.f, 100.f});
    Frame();
    Input::InjectPointerMove(mouse, {400.f, 800.f});
    Frame();
    // Both entering and leaving are reported from the child outwards to its parent.
    EXPECT_EQ(j, (std::vector<std::string>{"left.Enter", "panel.Enter", "left.Exit", "right.Enter", "right.Exit",
                                           "panel.Exit"}));
    // A mouse click keeps hovering after the release.
    j.clear();
    Tap({100.f, 100.f}, mouse);
    // No exit at the end, unlike a lifted finger, because the mouse still rests on the target.
    EXPECT_EQ(j, (std::vector<std::string>{"left.Enter", "panel.Enter", "left.Down", "left.Up", "left.Click"}));
}

// Destroys its own object from inside the click handler. The click is recorded first, since this
// component goes away with the object and must not be used afterwards.
class SelfDestroyingTarget : public PointerRecorder {
public:
    using PointerRecorder::PointerRecorder;
    void OnPointerClick(PointerEventData& e) override {
        PointerRecorder::OnPointerClick(e);
        GameObject::DestroyImmediate(gameObject());
    }
};

TEST_F(UiEventTest, HandlersMayDestroyWhatIsBeingRouted) {
    Image* image = ImageBox("doomed", root, {0.f, 0.f, 200.f, 200.f});
    image->gameObject()->AddComponent<SelfDestroyingTarget>(&j, "doomed");
    // A tracked reference that tests false once the object is gone, where a raw pointer would be
    // left dangling.
    Ref<GameObject> doomed = image->gameObject();
    Tap({100.f, 100.f});
    EXPECT_FALSE(doomed);
    // The record stops at the click: no exit is sent to an object that no longer exists.
    EXPECT_EQ(j, (std::vector<std::string>{"doomed.Enter", "doomed.Down", "doomed.Up", "doomed.Click"}));
    Tap({100.f, 100.f});  // nothing there any more
    EXPECT_EQ(j.size(), 4u);
}

TEST_F(UiEventTest, APointerOverUiStaysSoForTheFrameItLifts) {
    int clicks = 0;
    MakeButton("button", root, {0.f, 0.f, 200.f, 200.f}, &clicks);
    bool overUiWhenLifted = false, sawLift = false;
    // Board code runs in the frame's update, after the input phase routed the events.
    struct Probe : Component {
        // Both point at locals of the test, which stay alive for the frames run here.
        bool* over;
        bool* saw;
        Probe(bool* o, bool* s) : over(o), saw(s) {}
        void Update() override {
            const Pointer* p = Input::GetPointer(0);
            // Looks only at the frame in which the finger lifts. The pointer may be null when no
            // finger is known, so that is checked first.
            if (p && p->releasedThisFrame) {
                *saw = true;
                *over = EventSystem::IsPointerOverUI(0);
            }
        }
    };
    GameObject::Create("board")->AddComponent<Probe>(&overUiWhenLifted, &sawLift);
    Frame();
    Tap({100.f, 100.f});
    EXPECT_TRUE(sawLift);
    EXPECT_TRUE(overUiWhenLifted);
    Frame();
    // The answer holds for the lifting frame and is dropped with the next one.
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0)) << "the finger is gone";

    Tap({500.f, 900.f});
    // The probe writes the flag at each lift, so this tap beside the button replaces the earlier
    // true.
    EXPECT_FALSE(overUiWhenLifted);
}

TEST_F(UiEventTest, HigherSortOrderCanvasesAreOnTop) {
    Target("main", root, {0.f, 0.f, 500.f, 500.f});
    // A second canvas beside the fixture's own, with a target covering the same area, so the
    // canvas order alone decides who is clicked.
    GameObject* popupGo = GameObject::Create<RectTransform>("Popup");
    auto* popup = popupGo->AddComponent<Canvas>();
    Target("popup", Rect(popupGo), {0.f, 0.f, 500.f, 500.f});
    Tap({100.f, 100.f});
    EXPECT_EQ(Clicks(), std::vector<std::string>{"popup.Click"}) << "same sort order: enabled later is on top";

    // The higher number wins whichever canvas came later, and negative orders compare as plain
    // numbers: -1 is above -2.
    struct Case {
        int mainOrder, popupOrder;
        const char* top;
    } cases[] = {{5, 0, "main.Click"}, {5, 10, "popup.Click"}, {-1, -2, "main.Click"}};
    for (const Case& c : cases) {
        j.clear();
        canvas->SetSortOrder(c.mainOrder);
        popup->SetSortOrder(c.popupOrder);
        Tap({100.f, 100.f});
        EXPECT_EQ(Clicks(), std::vector<std::string>{c.top});
    }
}

TEST_F(UiEventTest, AScrollViewportClipsRaycastsToIt) {
    RectTransform* view = Box("view", root, {0.f, 0.f, 400.f, 400.f});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Box("content", view, {0.f, 0.f, 400.f, 1200.f});
    scroll->SetContent(content);
    // Spans y 300 to 500 while the view ends at 400. The tap at 350 hits it; the one at 450 is
    // inside its rect but cut off by the view, so just one click is recorded.
    Target("inside", content, {0.f, 300.f, 400.f, 200.f});  // half shown, half below the view
    Tap({200.f, 350.f});
    Tap({200.f, 450.f});
    EXPECT_EQ(Clicks(), std::vector<std::string>{"inside.Click"});
}

TEST_F(UiEventTest, ButtonTintFollowsItsState) {
    int clicks = 0;
    Button* button = MakeButton("button", root, {0.f, 0.f, 200.f, 200.f}, &clicks);
    ColorBlock colors;
    // Without a fade the tint arrives within the frame, so it can be compared exactly after each
    // input.
    colors.fadeDuration = 0.f;
    colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1.f};
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.f};
    colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
    button->SetColors(colors);
    Graphic* g = button->targetGraphic();
    ASSERT_NE(g, nullptr);

    Input::InjectPointerMove(Input::kMousePointerId, {100.f, 100.f});
    Frame();
    EXPECT_EQ(g->tint(), colors.highlightedColor);
    Input::InjectPointerDown(Input::kMousePointerId, {100.f, 100.f});
    Frame();
    EXPECT_EQ(g->tint(), colors.pressedColor);
    Input::InjectPointerUp(Input::kMousePointerId, {100.f, 100.f});
    Frame();
    // The mouse is still over the button after the release, so it goes back to highlighted and not
    // to normal.
    EXPECT_EQ(g->tint(), colors.highlightedColor);
    EXPECT_EQ(g->color(), Color::white()) << "the authored colour is untouched";

    // Set on the root, above the button, so the button has to pick up the state of a group further
    // up the tree.
    root->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    Frame();
    EXPECT_EQ(g->tint(), colors.disabledColor);
    EXPECT_EQ(button->currentState(), Button::State::Disabled);

    // With a fade the tint takes fadeDuration of real time to arrive.
    root->gameObject()->GetComponent<CanvasGroup>()->SetInteractable(true);
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    Input::InjectPointerMove(Input::kMousePointerId, {900.f, 900.f});
    Frame(0.05f);
    // Half of the 0.1 second fade has passed, so the tint has left its old value but not yet
    // reached white.
    EXPECT_NE(g->tint(), Color::white());
    Frame(0.05f);
    // Brings the total to 0.15 seconds, past the end of the fade, so the result does not hang on
    // two steps of 0.05 adding up to exactly 0.1.
    Frame(0.05f);
    EXPECT_EQ(g->tint(), Color::white());
}

TEST_F(UiEventTest, RaycastsFollowChangesMadeBetweenEvents) {
    // The canvas keeps its flattened tree between events; each kind of change must reach it.
    PointerRecorder* a = Target("a", root, {0.f, 0.f, 200.f, 200.f});
    // Covers the first target exactly, so whichever of them is on top at (100, 100) shows whether
    // the latest change was seen.
    PointerRecorder* b = Target("b", root, {0.f, 0.f, 200.f, 200.f});
    RectTransform* bRect = Rect(b->gameObject());
    // Asks straight after each change with no frame run between, so the query itself must notice
    // that the tree is out of date. A miss becomes "none" so that the checks can compare names.
    auto top = [] { GameObject* g = EventSystem::RaycastTop({100.f, 100.f}); return g ? g->name() : std::string("none"); };
    EXPECT_EQ(top(), "b");

    // The qualified name calls the plain Transform setter even on a RectTransform; a move made
    // that way must count too. Shifted by 500, the box no longer covers the point.
    bRect->Transform::SetLocalPosition(bRect->localPosition() + Vector3{500.f, 0.f, 0.f});  // a tween on the Transform
    EXPECT_EQ(top(), "a");
    bRect->SetAnchoredPosition({0.f, 0.f});
    EXPECT_EQ(top(), "b");
    // The first sibling is drawn first and so lies beneath the others.
    bRect->SetAsFirstSibling();
    EXPECT_EQ(top(), "a");
    a->gameObject()->SetActive(false);
    EXPECT_EQ(top(), "b");
    // Disabling the image alone is enough to lose the raycast, though its object stays active; the
    // first target is still inactive, so nothing is left to hit.
    b->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(top(), "none");
    b->GetComponent<Image>()->SetEnabled(true);
    // Enabled again but only 50 units wide, the box no longer reaches (100, 100).
    bRect->SetSizeDelta({50.f, 50.f});
    EXPECT_EQ(top(), "none");
    // A target added after earlier queries, covering 90 to 110 and so the queried point.
    Target("late", root, {90.f, 90.f, 20.f, 20.f});
    EXPECT_EQ(top(), "late");
    // Removal must show at once as well; a remembered entry would point to a destroyed object.
    GameObject::DestroyImmediate(root->Find("late")->gameObject());
    EXPECT_EQ(top(), "none");
}

/*
 * Checks what popup transitions do to the popup's alpha, scale, position and background. Each test
 * registers a template whose build callback adds the transitions, creates the popup, and reads the
 * state at once, before a frame has run, to see the start values. It then advances real time to a
 * point inside or just past the configured duration. Times are chosen with slack, such as 0.25 s
 * for a 0.2 s opening, so that frame rounding can't decide the result.
 */
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "engine/core/Transform.h"
#include "framework/popup/transition/UIPopupTransitionBackground.h"
#include "framework/popup/transition/UIPopupTransitionFade.h"
#include "framework/popup/transition/UIPopupTransitionMove.h"
#include "framework/popup/transition/UIPopupTransitionMoveCustom.h"
#include "framework/popup/transition/UIPopupTransitionScale.h"

using namespace Quorix::Framework;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;

namespace FrameworkTests {
namespace {

// Accepts a component of any kind, a transform included, and reads the rectangle of the object it
// sits on.
Engine::RectTransform* RectOf(Engine::Component* c) {
    return Engine::RectTransform::From(c->transform());
}

}  // namespace

TEST_F(PopupTest, FadeRunsTheCanvasGroupFromClearToOpaqueAndBack) {
    RegisterPopup("Faded",
                  {0.2f, 0.4f, true, [](GameObject& go) { go.AddComponent<UIPopupTransitionFade>(); }});
    Ref<UIPopupBehaviour> popup = UIPopupHelper::Create("Faded");
    Engine::CanvasGroup* group = popup->canvasGroup();
    // The clear state must hold as soon as Create returns, or the popup would flash opaque before
    // its first animated frame.
    EXPECT_EQ(group->alpha(), 0.f);
    Engine::Engine::Advance(0.1f);
    EXPECT_GT(group->alpha(), 0.5f) << "default ease: most of the way at half time";
    EXPECT_LT(group->alpha(), 1.f);
    // 0.1 + 0.15 = 0.25 s, past the 0.2 s opening, so the alpha has to be exactly 1 and not just
    // near it.
    Engine::Engine::Advance(0.15f);
    EXPECT_EQ(group->alpha(), 1.f);

    popup->Close();
    // Half of the 0.4 s closing. The alpha is checked only to lie strictly between the ends, which
    // leaves the easing curve free.
    Engine::Engine::Advance(0.2f);
    EXPECT_GT(group->alpha(), 0.f);
    EXPECT_LT(group->alpha(), 1.f);
}

TEST_F(PopupTest, ScaleAndMoveStartFromTheirAuthoredValues) {
    RegisterPopup("Moving", {0.2f, 0.2f, true, [](GameObject& go) {
                                 // The uneven z shows which axes the start scale touches: x and y
                                 // begin at 0.5 while z stays at 2.
                                 go.transform()->SetLocalScale({1.f, 1.f, 2.f});
                                 auto* move = go.AddComponent<UIPopupTransitionMove>();
                                 move->SetStartPos({0.f, -800.f});
                                 move->SetEndPos({0.f, 100.f});
                                 go.AddComponent<UIPopupTransitionScale>()->SetStartScale(0.5f);
                             }});
    UIPopupBehaviour* popup = UIPopupHelper::Create("Moving");
    EXPECT_EQ(popup->transform()->localScale(), (Engine::Vector3{0.5f, 0.5f, 2.f})) << "z is kept";
    EXPECT_EQ(RectOf(popup)->anchoredPosition(), (Vector2{0.f, -800.f}));
    Engine::Engine::Advance(0.25f);
    // The end scale is 1 on all three axes, so the authored z of 2 does not survive the opening.
    EXPECT_EQ(popup->transform()->localScale(), Engine::Vector3::one());
    EXPECT_EQ(RectOf(popup)->anchoredPosition(), (Vector2{0.f, 100.f}));
}

TEST_F(PopupTest, TopDownMoveDropsInFromOneScreenHeightUp) {
    RegisterPopup("Dropping", {0.2f, 0.2f, true, [](GameObject& go) {
                                   auto* move = go.AddComponent<UIPopupTransitionMoveCustom>();
                                   // A start position that must lose: the top-down mode begins at
                                   // x 0 and one canvas height up, 1920, so neither 300 may show.
                                   move->SetStartPos({300.f, 300.f});
                                   move->SetMoveTopDown(true);
                               }});
    UIPopupBehaviour* popup = UIPopupHelper::Create("Dropping");
    EXPECT_EQ(RectOf(popup)->anchoredPosition(), (Vector2{0.f, 1920.f}));
    Engine::Engine::Advance(0.25f);
    EXPECT_EQ(RectOf(popup)->anchoredPosition(), (Vector2{0.f, 0.f}));
}

TEST_F(PopupTest, TheBackgroundDimsRightBelowThePopupAndGoesWithIt) {
    RegisterPopup("Dimmed", {0.2f, 0.2f, true, [](GameObject& go) {
                                 go.AddComponent<UIPopupTransitionBackground>();
                                 go.AddComponent<UIPopupTransitionFade>();
                             }});
    // An earlier sibling on the canvas. Without it, a background put at the very bottom would also
    // be directly below the popup, and the index check would prove nothing.
    GameObject::Create<Engine::RectTransform>("Hud", canvas);
    Ref<UIPopupBehaviour> popup = UIPopupHelper::Create("Dimmed");
    Ref<GameObject> bg = popup->GetComponent<UIPopupTransitionBackground>()->objBG();
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->name(), "BG");
    EXPECT_EQ(bg->transform()->parent(), canvas);
    EXPECT_EQ(bg->transform()->GetSiblingIndex() + 1, popup->transform()->GetSiblingIndex());
    // Twice the 1080 x 1920 canvas in both directions.
    EXPECT_EQ(RectOf(bg->transform())->sizeDelta(), (Vector2{2160.f, 3840.f}));
    auto* image = bg->GetComponent<Engine::Image>();
    EXPECT_EQ(image->color().a, 0.f);
    Engine::Engine::Advance(0.1f);  // half the opening: the dimming is done
    EXPECT_NEAR(image->color().a, 0.6f, 1e-4f);
    EXPECT_EQ(popup->phase(), UIPopupBehaviour::Phase::Opening);

    Engine::Engine::Advance(0.2f);
    // Destroyed without Close, so no closing animation gets the chance to remove the background;
    // it must still be gone two frames later.
    GameObject::Destroy(popup->gameObject());
    Frame(kFrame);
    Frame(kFrame);
    EXPECT_FALSE(bg);
}

TEST_F(PopupTest, ABackgroundTapClosesOnlyWhenBothSidesAllowIt) {
    struct Case {
        // Closing needs both flags. The two refusing cases switch off one flag at a time, so
        // either one alone is shown to be enough to block the tap.
        bool closeOnClick, allowClose, closes;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "closeOnClick " << c.closeOnClick << ", allowClose " << c.allowClose);
        // The same name is registered again in each pass, and the newest builder has to win for
        // the pass to test its own flags. The builder copies `c`, as it is stored beyond this
        // statement.
        RegisterPopup("Dimmed",
                      {0.2f, 0.2f, c.allowClose, [c](GameObject& go) {
                           go.AddComponent<UIPopupTransitionBackground>()->SetCloseOnClick(c.closeOnClick);
                       }});
        Ref<UIPopupBehaviour> popup = UIPopupHelper::Create("Dimmed");
        Engine::Engine::Advance(0.3f);
        // The panel lies above the background and must keep this tap from reaching it.
        Tap({540.f, 960.f});  // on the panel itself
        EXPECT_EQ(popup->phase(), UIPopupBehaviour::Phase::Shown);
        Tap({40.f, 40.f});
        Engine::Engine::Advance(0.3f);
        EXPECT_EQ(!popup, c.closes);
        // A popup that refused to close would otherwise stay on the canvas and be in the way of
        // the next pass.
        if (popup) GameObject::DestroyImmediate(popup->gameObject());
        Frame(kFrame);
    }
}

}  // namespace FrameworkTests

/*
 * Takes popups through opening, shown, closing and destruction and checks their timing, events and
 * place on the shared stack. Templates are registered, UIPopupHelper::Create builds popups from
 * them, and the tests move time forward by hand, so phases change at known moments. The newest
 * popup covers the ones below, which become interactive again when it is destroyed. References to
 * destroyed popups turn false, and the tests use that to detect the end of a close.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/automation/AutomationDump.h"
#include "engine/core/Log.h"
#include "framework/popup/UIPopupConfirm.h"
#include "framework/popup/UIPopupRootSetter.h"
#include "framework/popup/transition/UIPopupTransitionFade.h"

using namespace Quorix::Framework;
using Engine::GameObject;
using Engine::Ref;

namespace FrameworkTests {
namespace {

// Counts a popup's events.
struct PopupEvents {
    // The callbacks capture this object's address, so it must stay in place for as long as the
    // watched popup can raise events.
    int shown = 0, closing = 0, closed = 0;
    void Watch(UIPopupBehaviour& popup) {
        popup.onShow().Add([this] { ++shown; });
        popup.onClose().Add([this] { ++closing; });
        popup.onClosed().Add([this] { ++closed; });
    }
};

void AddFade(GameObject& go, float ratio) {
    go.AddComponent<UIPopupTransitionFade>()->SetDurationRatio(ratio);
}

}  // namespace

TEST_F(PopupTest, OpensAndClosesInItsDurationsWhileTheGameIsPaused) {
    // The ratio scales the popup's durations: 0.4 s at ratio 0.5 gives 0.2 s both ways. In the
    // last row the fade is present, but with a close duration of 0 the close takes a single frame.
    struct Case {
        const char* name;
        float open, close;
        float fadeRatio;  // 0: no transition
        float expectOpen, expectClose;
    } cases[] = {
        {"timer", 0.2f, 0.2f, 0.f, 0.2f, 0.2f},
        {"timer, slow close", 0.2f, 0.5f, 0.f, 0.2f, 0.5f},
        {"transition", 0.2f, 0.5f, 1.f, 0.2f, 0.5f},
        {"transition at half ratio", 0.4f, 0.4f, 0.5f, 0.2f, 0.2f},
        {"transitions ignored without a close duration", 0.3f, 0.f, 1.f, 0.3f, kFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupSetup setup{c.open, c.close};
        // The builder keeps its own copy of the ratio and does not depend on the loop variable.
        if (c.fadeRatio > 0.f) setup.build = [ratio = c.fadeRatio](GameObject& go) { AddFade(go, ratio); };
        RegisterPopup("Timed", setup);
        Ref<UIPopupBehaviour> popup = UIPopupHelper::Create("Timed");
        ASSERT_TRUE(popup);
        PopupEvents events;
        // Watching after Create is early enough here because every case has an open duration above
        // 0.
        events.Watch(*popup);

        // Time advances in whole frames, so the result may be off by one frame; the extra 1%
        // absorbs float rounding.
        EXPECT_NEAR(SecondsUntil([&] { return events.shown == 1; }), c.expectOpen, kFrame * 1.01f);
        EXPECT_EQ(popup->phase(), UIPopupBehaviour::Phase::Shown);
        popup->ForceClose();
        EXPECT_EQ(events.closing, 1);
        EXPECT_NEAR(SecondsUntil([&] { return !popup; }), c.expectClose, kFrame * 1.01f);
        EXPECT_EQ(events.closed, 1);
        EXPECT_EQ(UIPopupBehaviour::popupCount(), 0);
    }
}

TEST_F(PopupTest, AZeroOpenDurationShowsDuringCreationAndAZeroCloseEndsTheFrame) {
    static int s_shownDuringBuild = 0;
    // The initializer runs once per process, so the counter is reset for repeated runs.
    s_shownDuringBuild = 0;
    RegisterPopup("Instant",
                  {0.f, 0.f, true, [](GameObject& go) {
                       // The listener is added while the template is being built, because with an
                       // open duration of 0 onShow fires before Create returns and a later
                       // listener would miss it.
                       go.GetComponent<UIPopupBehaviour>()->onShow().Add([] { ++s_shownDuringBuild; });
                   }});
    Ref<UIPopupBehaviour> popup = UIPopupHelper::Create("Instant");
    ASSERT_TRUE(popup);
    EXPECT_EQ(s_shownDuringBuild, 1) << "shown before Create returned";
    EXPECT_TRUE(Interactive(*popup));

    popup->Close();
    // Even with a duration of 0, Close just enters the closing phase; the popup is gone after the
    // next frame.
    EXPECT_EQ(popup->phase(), UIPopupBehaviour::Phase::Closing);
    Frame(kFrame);
    EXPECT_FALSE(popup);
}

TEST_F(PopupTest, TheBackKeyClosesOnlyTheTopShownPopupThatAllowsIt) {
    RegisterPopup("A");
    RegisterPopup("Locked", {0.2f, 0.2f, false});
    Ref<UIPopupBehaviour> a = UIPopupHelper::Create("A");
    PressBack();  // while opening: dropped
    // Had the key press been kept for later instead of dropped, a would be closing or gone by now.
    Engine::Engine::Advance(0.5f);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->phase(), UIPopupBehaviour::Phase::Shown);

    Ref<UIPopupBehaviour> locked = UIPopupHelper::Create("Locked");
    Engine::Engine::Advance(0.5f);
    // The locked popup is on top, so the press must neither close it nor fall through to a.
    PressBack();
    Engine::Engine::Advance(0.5f);
    EXPECT_TRUE(locked) << "allowClose false ignores the back key";
    EXPECT_TRUE(a);

    locked->ForceClose();
    Engine::Engine::Advance(0.5f);
    ASSERT_FALSE(locked);
    PressBack();
    EXPECT_EQ(a->phase(), UIPopupBehaviour::Phase::Closing) << "the popup below took the back key again";
    Engine::Engine::Advance(0.5f);
    EXPECT_FALSE(a);
}

TEST_F(PopupTest, APopupCoversTheOneBelowUntilItIsDestroyed) {
    RegisterPopup("A");
    RegisterPopup("B");
    Ref<UIPopupBehaviour> a = UIPopupHelper::Create("A");
    Engine::Engine::Advance(0.3f);
    Ref<UIPopupBehaviour> b = UIPopupHelper::Create("B");
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 2);
    // Covering starts when b is created, not when it has finished opening.
    EXPECT_FALSE(Interactive(*a));
    EXPECT_TRUE(Interactive(*b));

    Engine::Engine::Advance(0.3f);
    PressBack();
    EXPECT_EQ(b->phase(), UIPopupBehaviour::Phase::Closing);
    EXPECT_FALSE(Interactive(*a)) << "still covered while the top one closes";
    Engine::Engine::Advance(0.3f);
    EXPECT_FALSE(b);
    // a gets its input back when b is destroyed, not when b starts to close.
    EXPECT_TRUE(Interactive(*a));
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 1);
}

TEST_F(PopupTest, APopupCoveredWhileOpeningStaysDisabledWhenItsOpeningEnds) {
    RegisterPopup("A", {0.4f, 0.2f});
    RegisterPopup("B");
    Ref<UIPopupBehaviour> a = UIPopupHelper::Create("A");
    // a needs 0.4 s to open and is covered after 0.1 s. The next advance takes the clock to 0.6 s,
    // so its opening ends underneath b and must not make it interactive.
    Engine::Engine::Advance(0.1f);
    Ref<UIPopupBehaviour> b = UIPopupHelper::Create("B");
    Engine::Engine::Advance(0.5f);
    EXPECT_EQ(a->phase(), UIPopupBehaviour::Phase::Shown);
    EXPECT_FALSE(Interactive(*a));
    EXPECT_TRUE(Interactive(*b));
}

TEST_F(PopupTest, CloseHonoursAllowCloseAndForceCloseDoesNot) {
    struct Case {
        // Just one combination keeps the popup open: allowClose false without force.
        bool allowClose, force, closes;
    } cases[] = {{true, false, true}, {false, false, false}, {false, true, true}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "allowClose " << c.allowClose << ", force " << c.force);
        RegisterPopup("P", {0.2f, 0.2f, c.allowClose});
        Ref<UIPopupBehaviour> popup = UIPopupHelper::Create("P");
        Engine::Engine::Advance(0.3f);
        c.force ? popup->ForceClose() : popup->Close();
        Engine::Engine::Advance(0.3f);
        EXPECT_EQ(!popup, c.closes);
        // A popup that refused to close would otherwise stay on the stack during the next case.
        if (popup) GameObject::DestroyImmediate(popup->gameObject());
    }
}

TEST_F(PopupTest, CloseRequestsWhileTheSequencePlaysAreDropped) {
    RegisterPopup("P", {0.2f, 0.4f});
    Ref<UIPopupBehaviour> popup = UIPopupHelper::Create("P");
    PopupEvents events;
    events.Watch(*popup);
    // Sent during the 0.2 s opening. The request is not saved up: after 0.3 s the popup is shown
    // and onClose has not fired.
    popup->ForceClose();
    Engine::Engine::Advance(0.3f);
    ASSERT_TRUE(popup);
    EXPECT_EQ(events.closing, 0);
    EXPECT_EQ(events.shown, 1);

    popup->ForceClose();
    Engine::Engine::Advance(0.2f);
    // Sent halfway through the 0.4 s close. If it restarted the close, the popup would last until
    // 0.6 s, but it is gone by 0.5 s and each event fired once.
    popup->ForceClose();
    Engine::Engine::Advance(0.3f);
    EXPECT_FALSE(popup);
    EXPECT_EQ(events.closing, 1);
    EXPECT_EQ(events.closed, 1);
}

TEST_F(PopupTest, DestroyingAPopupDirectlySkipsOnCloseAndLeavesTheOthersInOrder) {
    RegisterPopup("A");
    RegisterPopup("B");
    Ref<UIPopupBehaviour> a = UIPopupHelper::Create("A");
    Engine::Engine::Advance(0.3f);
    Ref<UIPopupBehaviour> b = UIPopupHelper::Create("B");
    Engine::Engine::Advance(0.3f);
    PopupEvents aEvents;
    aEvents.Watch(*a);

    GameObject::Destroy(a->gameObject());  // the covered one goes first
    Frame(kFrame);
    EXPECT_FALSE(a);
    // onClose belongs to a close request, while onClosed also fires when the object is simply
    // destroyed.
    EXPECT_EQ(aEvents.closing, 0);
    EXPECT_EQ(aEvents.closed, 1);
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 1);
    EXPECT_TRUE(Interactive(*b));

    // Removing the lower popup must leave b on top, still receiving the back key.
    PressBack();
    Engine::Engine::Advance(0.3f);
    EXPECT_FALSE(b);
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 0);
}

TEST_F(PopupTest, TheDumpListsTheStackBottomFirstWithPhases) {
    RegisterPopup("A");
    RegisterPopup("B");
    // An empty stack is reported as an empty array, not as a missing or null entry.
    EXPECT_EQ(Engine::AutomationDump::Build()["popups"], nlohmann::json::array());
    UIPopupHelper::Create("A");
    Engine::Engine::Advance(0.3f);
    UIPopupBehaviour* b = UIPopupHelper::Create("B");
    auto popups = Engine::AutomationDump::Build()["popups"];
    // The entries are read by index below, so a wrong size has to stop the test here.
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0]["template"], "A");
    EXPECT_EQ(popups[0]["object"], "A");
    EXPECT_EQ(popups[0]["phase"], "shown");
    EXPECT_EQ(popups[1]["template"], "B");
    EXPECT_EQ(popups[1]["phase"], "opening");
    Engine::Engine::Advance(0.3f);
    b->Close();
    EXPECT_EQ(Engine::AutomationDump::Build()["popups"][1]["phase"], "closing");
}

TEST_F(PopupTest, CreationPlacesThePopupLastUnderTheRootAndAnnouncesIt) {
    struct Listener {
        std::vector<std::string> heard;
        void Created(UIPopupBehaviour& popup) {
            // The position is recorded inside the callback, which proves that the popup is already
            // in place when it is announced.
            heard.push_back(popup.name() + " last=" +
                            std::to_string(popup.transform()->GetSiblingIndex() ==
                                           popup.transform()->parent()->childCount() - 1));
        }
    } listener;
    // The event is shared beyond this test, so the local listener has to unsubscribe before it
    // goes out of scope.
    UIPopupHelper::eventPopupCreated.Subscribe(&listener, &Listener::Created);
    RegisterPopup("A");
    // A sibling that exists beforehand gives "last" a meaning: the popup must get index 1 of 2
    // children, not 0.
    GameObject::Create<Engine::RectTransform>("Hud", canvas);

    UIPopupBehaviour* a = UIPopupHelper::Create("A");
    EXPECT_EQ(a->transform()->parent(), canvas) << "the first canvas when no root was set";

    auto* layer = GameObject::Create<Engine::RectTransform>("PopupLayer", canvas);
    layer->AddComponent<UIPopupRootSetter>();
    UIPopupBehaviour* b = UIPopupHelper::Create("A");
    EXPECT_EQ(b->transform()->parent(), layer->transform());
    UIPopupHelper::eventPopupCreated.Unsubscribe(&listener, &Listener::Created);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"A last=1", "A last=1"}));

    // This destroys the layer together with the popup under it, so the next Create has to find a
    // root again.
    GameObject::DestroyImmediate(layer);
    EXPECT_EQ(UIPopupHelper::Create("A")->transform()->parent(), canvas)
        << "looked up again once the root is gone";
}

TEST_F(PopupTest, BadTemplatesCreateNothingAndSayWhy) {
    // The templates fail at different steps: one builds an object without a RectTransform, the
    // other a UI object without a popup behaviour.
    Engine::Templates::Register("NoUiObject",
                                [](GameObject& root) { GameObject::Create("Plain", root.transform()); });
    Engine::Templates::Register("NoPopup", [](GameObject& root) {
        GameObject::Create<Engine::RectTransform>("Panel", root.transform());
    });
    Engine::LogCapture log;
    EXPECT_EQ(UIPopupHelper::Create("Missing"), nullptr);
    EXPECT_EQ(UIPopupHelper::Create("NoUiObject"), nullptr);
    EXPECT_EQ(UIPopupHelper::Create("NoPopup"), nullptr);
    EXPECT_TRUE(log.Contains("no template named 'Missing'"));
    EXPECT_TRUE(log.Contains("popup template 'NoUiObject' must build exactly one UI object"));
    EXPECT_TRUE(log.Contains("popup template 'NoPopup' has no Quorix.Framework.UIPopupBehaviour"));
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 0);
    // One frame passes before the canvas is counted, so refused objects have until then to
    // disappear.
    Frame();
    EXPECT_EQ(canvas->childCount(), 0) << "nothing of the refused templates stays on the canvas";
}

// A popup whose controller is not the one asked for is refused; it must not stay on the stack,
// covering (and disabling) the popup below without anyone knowing it is there.
TEST_F(PopupTest, APopupWithoutTheAskedForControllerIsDestroyedAndUncoversTheOneBelow) {
    // Zero durations let both popups show within Create and close within one frame, so no waiting
    // is needed.
    RegisterPopup("Below", {0.f, 0.f});
    RegisterPopup("Plain", {0.f, 0.f});
    struct Listener {
        std::vector<std::string> heard;
        void Created(UIPopupBehaviour& popup) { heard.push_back(popup.name()); }
    } listener;
    UIPopupHelper::eventPopupCreated.Subscribe(&listener, &Listener::Created);
    UIPopupBehaviour* below = UIPopupHelper::Create("Below");
    ASSERT_NE(below, nullptr);

    Engine::LogCapture log;
    // "Plain" is a working popup, but it lacks the confirm controller, so it is built first and
    // then refused.
    EXPECT_EQ(UIPopupHelper::Create<UIPopupConfirm>("Plain"), nullptr);
    EXPECT_TRUE(log.Contains("popup template 'Plain' has no Quorix.Framework.UIPopupConfirm"));
    Frame();
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 1);
    EXPECT_TRUE(Interactive(*below));
    EXPECT_EQ(canvas->childCount(), 1) << "only the popup below is left";
    UIPopupHelper::eventPopupCreated.Unsubscribe(&listener, &Listener::Created);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Below"})) << "the refused one was never announced";

    // Back-key handling is the popup below's again.
    PressBack();
    // With a close duration of 0, one frame after the key press is enough to destroy the popup.
    Frame();
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 0);
}

}  // namespace FrameworkTests

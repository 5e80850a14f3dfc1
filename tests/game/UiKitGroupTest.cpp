/*
 * Measures how a panel fades in and out, when it is switched off and what it announces, by running
 * short fixed frames and reading its opacity. The first fixture tests the group alone, and each
 * Show or Hide that takes effect adds one entry to a shared list. The second one adds buttons that
 * open popups and checks that the panel gives way to a popup and returns after it. The frame
 * counts in the tests are chosen from the fade and popup durations, so a change to those times
 * means new counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/widget/UIButtonOpenPopup.h"
#include "game/ui/group/UIGroup.h"
#include "game/ui/group/UIGroupOpenPopup.h"

using namespace Game;
using Engine::GameObject;
using Engine::RectTransform;

namespace {

// A hundredth of a second per frame, so 10 frames are 0.1 s. The fade times are checked to within
// one and a half such frames.
constexpr float kFrame = 1.f / 100.f;

class UiKitGroupTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
    }

    // A panel with its group at `alpha`, recording what it announces.
    UIGroup* MakeGroup(float alpha, bool active = true) {
        GameObject* go = GameObject::Create<RectTransform>("Panel", canvas->transform());
        go->AddComponent<Engine::CanvasGroup>()->SetAlpha(alpha);
        UIGroup* group = go->AddComponent<UIGroup>();
        group->eventActive().Add([this](bool active) { announced.push_back(active); });
        // Switched off only after the listener is in place. This alone must announce nothing,
        // because the test of hiding a hidden panel expects an empty list.
        go->SetActive(active);
        return group;
    }

    // Real seconds until the group's opacity settles on `alpha`, or -1.
    static float SecondsUntilAlpha(UIGroup& group, float alpha) {
        // Counts the frame it is about to run, so the smallest answer is one frame and never zero.
        // The opacity is compared exactly, so a fade that stops just short of its goal gives -1
        // after about two seconds.
        for (float t = kFrame; t < 2.f; t += kFrame) {
            Frame(kFrame);
            if (group.canvasGroup()->alpha() == alpha) return t;
        }
        return -1.f;
    }

    GameObject* canvas = nullptr;
    // Holds true for a show and false for a hide, in order. All the groups of a test share it, so
    // it is cleared where one test makes several.
    std::vector<bool> announced;
};

TEST_F(UiKitGroupTest, ShowFadesInForThePartStillHidden) {
    struct Case {
        float alpha;
        float seconds;
    } cases[] = {{0.f, 0.3f}, {0.5f, 0.15f}, {1.f, 0.f}};
    for (const Case& c : cases) {
        UIGroup* group = MakeGroup(c.alpha, false);
        // Turned off beforehand so that the check below proves Show turns input back on.
        group->canvasGroup()->SetInteractable(false);
        announced.clear();
        group->Show();
        EXPECT_TRUE(group->gameObject()->activeSelf());
        EXPECT_TRUE(group->canvasGroup()->interactable());
        EXPECT_EQ(announced, std::vector<bool>{true});
        // A panel at full opacity has nothing to wait for, and the helper could not report zero
        // because it runs a frame before it looks.
        const float seconds = c.alpha == 1.f ? 0.f : SecondsUntilAlpha(*group, 1.f);
        EXPECT_NEAR(seconds, c.seconds, 1.5f * kFrame) << c.alpha;
        EXPECT_EQ(group->canvasGroup()->alpha(), 1.f);
        GameObject::DestroyImmediate(group->gameObject());
    }
}

TEST_F(UiKitGroupTest, HideFadesOutThenDeactivatesOrDeactivatesAtOnce) {
    UIGroup* group = MakeGroup(1.f);
    group->Hide(false);
    // Input stops and the announcement goes out in the call itself, while the object stays active
    // until the 0.2 s fade is over.
    EXPECT_FALSE(group->canvasGroup()->interactable());
    EXPECT_EQ(announced, std::vector<bool>{false});
    EXPECT_TRUE(group->gameObject()->activeSelf());
    EXPECT_NEAR(SecondsUntilAlpha(*group, 0.f), 0.2f, 1.5f * kFrame);
    EXPECT_FALSE(group->gameObject()->activeSelf());

    group->Show();
    // Comes in the same frame as Show, so the fade-in has been started but has not run yet.
    group->Hide(true);
    EXPECT_FALSE(group->gameObject()->activeSelf());
    Frame(kFrame);  // the cancelled fade-in moves nothing any more
    EXPECT_EQ(group->canvasGroup()->alpha(), 0.f);
    EXPECT_EQ(announced, (std::vector<bool>{false, true, false}));
}

TEST_F(UiKitGroupTest, HideOnAHiddenPanelDoesNothing) {
    // An opacity of 0.7 is neither end of a fade, so either kind of Hide would give itself away by
    // changing it.
    UIGroup* group = MakeGroup(0.7f, false);
    group->Hide(false);
    group->Hide(true);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(group->canvasGroup()->alpha(), 0.7f);
}

TEST_F(UiKitGroupTest, ShowDuringAFadeOutTurnsItBack) {
    UIGroup* group = MakeGroup(1.f);
    group->Hide(false);
    // Ten frames are 0.1 s, the middle of the 0.2 s fade-out.
    for (int i = 0; i < 10; ++i) Frame(kFrame);
    group->Show();
    // 0.2 s is less than a full fade-in from nothing. It is enough here because the panel was
    // still partly visible when Show turned it back.
    for (int i = 0; i < 20; ++i) Frame(kFrame);  // the fade-out would have deactivated it by now
    EXPECT_TRUE(group->gameObject()->activeSelf());
    EXPECT_EQ(group->canvasGroup()->alpha(), 1.f);
}

class UiKitGroupOpenPopupTest : public UiKitGroupTest {
protected:
    void SetUp() override {
        UiKitGroupTest::SetUp();
        Engine::Templates::Register("TestPopup", [](GameObject& root) {
            GameObject* go = GameObject::Create<RectTransform>("TestPopup", root.transform());
            go->AddComponent<Engine::Image>();
            go->AddComponent<Engine::CanvasGroup>();
            auto* popup = go->AddComponent<Quorix::Framework::UIPopupBehaviour>();
            popup->SetOpenDuration(0.1f);
            popup->SetCloseDuration(0.1f);
        });
        GameObject* go = GameObject::Create<RectTransform>("Home", canvas->transform());
        // The opener collects its buttons from the objects below it, so GetButtons runs after both
        // buttons exist and before the panel is released.
        go->Hold();
        go->AddComponent<Engine::CanvasGroup>();
        group = go->AddComponent<UIGroup>();
        for (const char* name : {"BtnShop", "BtnMissions"}) {
            GameObject* button = GameObject::Create<RectTransform>(name, go->transform());
            button->AddComponent<Engine::Image>();
            button->AddComponent<Engine::Button>();
            button->AddComponent<Quorix::Framework::UIButtonOpenPopup>()->SetPopup("TestPopup");
        }
        opener = go->AddComponent<UIGroupOpenPopup>();
        opener->GetButtons();
        go->Release();
    }

    UIGroup* group = nullptr;
    UIGroupOpenPopup* opener = nullptr;
};

TEST_F(UiKitGroupOpenPopupTest, APopupFromOneOfItsButtonsHidesThePanelUntilItHasClosed) {
    ASSERT_EQ(opener->btnOpenPopup().size(), 2u);
    EXPECT_EQ(opener->uiGroup(), group);
    for (const auto& button : opener->btnOpenPopup()) {
        Quorix::Framework::UIPopupBehaviour* popup = button->SpawnPopup();
        ASSERT_NE(popup, nullptr);
        // 0.3 s covers the popup's opening of 0.1 s and the panel's fade-out of 0.2 s, even if
        // they ran one after the other.
        for (int i = 0; i < 30; ++i) Frame(kFrame);
        EXPECT_FALSE(group->gameObject()->activeSelf()) << button->name();
        popup->ForceClose();
        // 0.1 s of closing and 0.3 s of fading in make 0.4 s, which leaves ten frames to spare.
        // The next button then starts with a fully visible panel.
        for (int i = 0; i < 50; ++i) Frame(kFrame);  // closes in 0.1 s, then the panel fades in
        EXPECT_TRUE(group->gameObject()->activeSelf()) << button->name();
        EXPECT_EQ(group->canvasGroup()->alpha(), 1.f);
    }
}

TEST_F(UiKitGroupOpenPopupTest, APopupThatOutlivesThePanelShowsNothing) {
    Quorix::Framework::UIPopupBehaviour* popup = opener->btnOpenPopup().front()->SpawnPopup();
    for (int i = 0; i < 30; ++i) Frame(kFrame);
    // The panel goes while its popup is still open, so the popup's close finds no panel to bring
    // back and still has to finish and leave the popup count at zero.
    GameObject::DestroyImmediate(group->gameObject());
    popup->ForceClose();
    for (int i = 0; i < 30; ++i) Frame(kFrame);
    EXPECT_EQ(Quorix::Framework::UIPopupBehaviour::popupCount(), 0);
}

}  // namespace

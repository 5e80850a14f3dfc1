/*
 * Checks the yes/no popup and the helpers that create it. The fixture registers a template whose
 * build callback creates the labels and buttons and hands them to the controller; Ask opens it
 * with a callback that stores the answer. Tests wait out the 0.2 s opening, answer by tap or key,
 * then wait out the 0.3 s closing, since the answer arrives only when that has ended. Input during
 * the opening must leave no trace.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/UIPopupConfirm.h"
#include "framework/popup/UIPopupMessage.h"
#include "framework/popup/transition/UIPopupTransitionBackground.h"

using namespace Quorix::Framework;
using Engine::GameObject;
using Engine::Ref;

namespace FrameworkTests {
namespace {

// A child of the 600 x 400 panel, `offset` from its centre (y up).
template <class T>
T* Child(GameObject& panel, const std::string& name, Engine::Vector2 offset) {
    // The child hangs directly under the panel and keeps the given name, which LabelOf later uses
    // to find it.
    auto* go = GameObject::Create<Engine::RectTransform>(name, panel.transform());
    auto* rt = Engine::RectTransform::From(go->transform());
    rt->SetSizeDelta({200.f, 100.f});
    rt->SetAnchoredPosition(offset);
    // A Button is a control with no picture of its own, so it gets an Image beside it; a Text is
    // already a graphic.
    if constexpr (std::is_same_v<T, Engine::Button>) go->AddComponent<Engine::Image>();
    return go->AddComponent<T>();
}

// Canvas points of the buttons below.
constexpr Engine::Vector2 kYes{390.f, 1060.f};
// BtnNo sits at offset (150, -100) from the centre (540, 960). With y flipped that is 540 + 150 =
// 690 and 960 + 100 = 1060.
constexpr Engine::Vector2 kNo{690.f, 1060.f};
// The panel covers x 240 to 840 and y 760 to 1160, so this point misses it and lands on the dimmed
// background.
constexpr Engine::Vector2 kBackground{40.f, 40.f};

class PopupConfirmTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        RegisterPopup<UIPopupConfirm>(
            "ConfirmPopup", {0.2f, 0.3f, true, [](GameObject& go) {
                                 // RegisterPopup adds the controller before it runs this callback,
                                 // so the lookup finds it.
                                 auto* confirm = go.GetComponent<UIPopupConfirm>();
                                 confirm->SetTxtHeader(Child<Engine::Text>(go, "TxtHeader", {0.f, 150.f}));
                                 confirm->SetTxtContent(Child<Engine::Text>(go, "TxtContent", {0.f, 30.f}));
                                 confirm->SetBtnYes(Child<Engine::Button>(go, "BtnYes", {-150.f, -100.f}));
                                 confirm->SetBtnNo(Child<Engine::Button>(go, "BtnNo", {150.f, -100.f}));
                                 go.AddComponent<UIPopupTransitionBackground>();
                             }});
    }

    // The callback captures the fixture and appends to `answers`, so a second call would show up
    // as an extra element. A test that asks more than once has to clear the vector in between.
    UIPopupConfirm* Ask() {
        return UIPopupHelper::CreateConfirm("ConfirmPopup", "Sell?", "Sell this unit for 40 coins?",
                                            [this](bool yes) { answers.push_back(yes); });
    }

    std::vector<bool> answers;
};

// The child must exist and carry a Text, as nothing here checks for null. Names have to match
// those given to Child.
std::string LabelOf(UIPopupBehaviour& popup, const char* child) {
    return popup.transform()->Find(child)->gameObject()->GetComponent<Engine::Text>()->text();
}

}  // namespace

TEST_F(PopupConfirmTest, TheAnswerComesOnceAfterTheClosingAndIsYesOnlyForYes) {
    struct Case {
        const char* how;
        // A plain function pointer is enough because Tap and PressBack are static and the lambdas
        // capture nothing.
        void (*answer)();
        bool expected;
    } cases[] = {
        {"yes", [] { Tap(kYes); }, true},
        {"no", [] { Tap(kNo); }, false},
        {"back key", [] { PressBack(); }, false},
        {"background", [] { Tap(kBackground); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        answers.clear();
        // The Ref turns false once the popup is destroyed, which a raw pointer could not show.
        Ref<UIPopupConfirm> popup = Ask();
        Engine::Engine::Advance(0.3f);
        c.answer();
        // A tap or key press takes two frames, about 0.03 s, so the 0.3 s closing is still running
        // here.
        EXPECT_TRUE(answers.empty()) << "not before the closing animation";
        Engine::Engine::Advance(0.4f);
        EXPECT_FALSE(popup);
        EXPECT_EQ(answers, std::vector<bool>{c.expected});
    }
}

TEST_F(PopupConfirmTest, YesPressedWhileOpeningDoesNotCountLater) {
    Ref<UIPopupConfirm> popup = Ask();
    // This tap ends about 0.03 s into the 0.2 s opening. If it were remembered, the popup would
    // close by itself or the later No would be reported as yes.
    Tap(kYes);
    Engine::Engine::Advance(0.3f);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->confirmed());
    Tap(kNo);
    Engine::Engine::Advance(0.4f);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(PopupConfirmTest, YesAndNoCloseEvenAPopupThatRefusesClose) {
    UIPopupConfirm* popup = Ask();
    popup->SetAllowClose(false);
    Engine::Engine::Advance(0.3f);
    // Back key and background obey the refusal. After 0.4 s, longer than a full closing, there is
    // still no answer, and the same popup then takes the Yes.
    PressBack();
    Tap(kBackground);
    Engine::Engine::Advance(0.4f);
    EXPECT_TRUE(answers.empty());
    Tap(kYes);
    Engine::Engine::Advance(0.4f);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(PopupConfirmTest, HelpersFillTheLabels) {
    RegisterPopup<UIPopupMessage>("MessagePopup", {0.2f, 0.2f, true, [](GameObject& go) {
                                                       go.GetComponent<UIPopupMessage>()->SetTxtContent(
                                                           Child<Engine::Text>(go, "TxtContent", {0.f, 0.f}));
                                                   }});
    UIPopupConfirm* confirm = Ask();
    // The labels are read without a frame in between, so the texts must be in place when the
    // helper returns.
    EXPECT_EQ(LabelOf(*confirm, "TxtHeader"), "Sell?");
    EXPECT_EQ(LabelOf(*confirm, "TxtContent"), "Sell this unit for 40 coins?");
    UIPopupMessage* message = UIPopupHelper::CreateMessage("MessagePopup", "没有足够的金币");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(LabelOf(*message, "TxtContent"), "没有足够的金币");
    // The template exists but its popup is a UIPopupMessage, so the helper yields null instead of
    // a popup of the wrong type.
    EXPECT_EQ(UIPopupHelper::CreateConfirm("MessagePopup", "h", "c", {}), nullptr) << "not a confirm popup";
}

}  // namespace FrameworkTests

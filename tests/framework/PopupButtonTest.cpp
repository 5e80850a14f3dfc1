/*
 * Drives the popup widgets through injected pointer input on the paused canvas of the fixture.
 * Buttons are built in code: a box with an Image and a Button, then the widget under test, which
 * hooks itself to that Button. Taps go down and up over two frames, and small subclasses count or
 * journal what reaches their overrides. Because the time scale is 0, the press animation can
 * finish only on real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "framework/popup/widget/UIButtonOpenPopup.h"
#include "framework/popup/widget/UIGraphicScale.h"
#include "framework/popup/widget/UITextBase.h"

using namespace Quorix::Framework;
using Engine::GameObject;
using Engine::Vector3;

namespace FrameworkTests {
namespace {

class CountingButton final : public UIButtonBase {
public:
    int clicks = 0;

protected:
    void Button_OnClick() override { ++clicks; }
};

// Journals what happens around a spawn.
class JournalButton final : public UIButtonOpenPopup {
public:
    // Both callbacks append to this one vector, so comparing it with a literal list checks their
    // order as well as their number.
    std::vector<std::string> journal;
    void Spawned(UIPopupBehaviour& popup) { journal.push_back("event " + popup.name()); }

protected:
    void HandleSpawnPopup(UIPopupBehaviour& popup) override { journal.push_back("handle " + popup.name()); }
};

// A 200 x 200 box at the canvas centre.
GameObject* Box(Engine::RectTransform* parent, const std::string& name) {
    auto* go = GameObject::Create<Engine::RectTransform>(name, parent);
    Engine::RectTransform::From(go->transform())->SetSizeDelta({200.f, 200.f});
    go->AddComponent<Engine::Image>();
    return go;
}

// Canvas points count y downwards from a corner, while local positions count y upwards from the
// centre. A box at local y -400 is therefore tapped at 960 + 400 = 1360.
constexpr Engine::Vector2 kCentre{540.f, 960.f};

}  // namespace

TEST_F(PopupTest, AButtonBaseAnswersTheClicksOfItsOwnOrItsChildsButton) {
    GameObject* own = Box(canvas, "Own");
    own->AddComponent<Engine::Button>();
    auto* onOwn = own->AddComponent<CountingButton>();

    // Holder has no Button of its own, so its CountingButton must find the one on the child.
    GameObject* holder = GameObject::Create<Engine::RectTransform>("Holder", canvas);
    GameObject* child = Box(Engine::RectTransform::From(holder->transform()), "Face");
    child->transform()->SetLocalPosition({0.f, -400.f, 0.f});
    child->AddComponent<Engine::Button>();
    auto* onChild = holder->AddComponent<CountingButton>();

    // The boxes span y 860 to 1060 and 1260 to 1460. They don't overlap, so one tap can reach just
    // one of them, and a count of 1 on both rules out crossed wiring.
    Tap(kCentre);
    Tap({kCentre.x, kCentre.y + 400.f});
    EXPECT_EQ(onOwn->clicks, 1);
    EXPECT_EQ(onChild->clicks, 1);
    EXPECT_EQ(onChild->button(), child->GetComponent<Engine::Button>());

    Engine::LogCapture log;
    GameObject::Create<Engine::RectTransform>("Bare", canvas)->AddComponent<CountingButton>();
    EXPECT_TRUE(log.Contains("UIButtonBase: 'Bare' has no button"));
}

TEST_F(PopupTest, AnOpenPopupButtonSpawnsTellsTheEventThenItsHandler) {
    RegisterPopup("Shop");
    GameObject* go = Box(canvas, "BtnShop");
    go->AddComponent<Engine::Button>();
    auto* button = go->AddComponent<JournalButton>();
    button->SetPopup("Shop");
    button->eventSpawnPopup.Subscribe(button, &JournalButton::Spawned);

    Tap(kCentre);
    EXPECT_EQ(button->journal, (std::vector<std::string>{"event Shop", "handle Shop"}));
    EXPECT_EQ(UIPopupBehaviour::popupCount(), 1);

    // An unknown template gives a null popup and must notify nobody: the journal keeps its two
    // entries from the successful spawn.
    Engine::LogCapture log;
    button->SetPopup("NoSuchPopup");
    EXPECT_EQ(button->SpawnPopup(), nullptr);
    EXPECT_EQ(button->journal.size(), 2u);
}

TEST_F(PopupTest, GraphicScaleShrinksWhilePressedOnRealTime) {
    GameObject* go = Box(canvas, "BtnPress");
    go->AddComponent<Engine::Button>();
    auto* press = go->AddComponent<UIGraphicScale>();
    auto scale = [go] { return go->transform()->localScale().x; };

    Engine::Input::InjectPointerDown(0, kCentre);
    // The shrink takes 0.1 s, so 0.12 s leaves room for whole frames and the scale has settled at
    // 0.9.
    Engine::Engine::Advance(0.12f);
    EXPECT_TRUE(press->isDown());
    EXPECT_NEAR(scale(), 0.9f, 1e-5f) << "0.1 s at the default speed";

    // The box reaches 100 to either side of the centre, so x + 300 is well outside it. The pointer
    // stays down, which makes this a leave and not a release.
    Engine::Input::InjectPointerMove(0, {kCentre.x + 300.f, kCentre.y});
    Engine::Engine::Advance(0.05f);
    EXPECT_GT(scale(), 0.9f) << "leaving while pressed grows it back";
    Engine::Input::InjectPointerMove(0, kCentre);
    Engine::Engine::Advance(0.12f);
    EXPECT_NEAR(scale(), 0.9f, 1e-5f) << "coming back shrinks it again";

    Engine::Input::InjectPointerUp(0, kCentre);
    Engine::Engine::Advance(0.12f);
    EXPECT_FALSE(press->isDown());
    EXPECT_EQ(scale(), 1.f);

    Engine::Input::InjectPointerDown(0, kCentre);
    // Half of the shrink time leaves the scale between 1 and 0.9. Disabling must then reset it
    // without another frame.
    Engine::Engine::Advance(0.05f);
    press->SetEnabled(false);
    EXPECT_EQ(scale(), 1.f) << "disabling puts it back to rest at once";
}

TEST_F(PopupTest, ATextBaseFindsItsLabelOnItsOwnObject) {
    GameObject* go = GameObject::Create<Engine::RectTransform>("TxtCoins", canvas);
    auto* label = go->AddComponent<Engine::Text>();
    auto* base = go->AddComponent<UITextBase>();
    EXPECT_EQ(base->text(), label);

    GameObject* other = GameObject::Create<Engine::RectTransform>("Other", canvas);
    auto* authored = other->AddComponent<Engine::Text>();
    // An assigned label replaces the one found on the own object, even when it sits on another
    // object.
    base->SetText(authored);
    EXPECT_EQ(base->text(), authored);
}

}  // namespace FrameworkTests

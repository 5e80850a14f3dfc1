#pragma once

#include <functional>
#include <string>
#include <utility>

#include "FrameworkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"

namespace FrameworkTests {

// Popups on one full-screen canvas, with the game paused (time scale 0): every popup timing must
// run on real time.
class PopupTest : public FrameworkTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    Engine::RectTransform* canvas = nullptr;

    struct PopupSetup {
        using Build = std::function<void(Engine::GameObject&)>;
        PopupSetup(float open_ = 0.2f, float close_ = 0.2f, bool allowClose_ = true, Build build_ = {})
            : open(open_), close(close_), allowClose(allowClose_), build(std::move(build_)) {}
        float open;
        float close;
        bool allowClose;
        // Adds transitions, children or a controller to the popup object.
        Build build;
    };

    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        go->AddComponent<Engine::Canvas>();
        canvas = Engine::RectTransform::From(go->transform());
        Engine::Time::SetTimeScale(0.f);
    }

    // A template `name` building a 600 x 400 panel named `name` in the middle of the screen.
    template <class T = Quorix::Framework::UIPopupBehaviour>
    static void RegisterPopup(const std::string& name, PopupSetup setup = {}) {
        Engine::Templates::Register(name, [name, setup](Engine::GameObject& root) {
            auto* go = Engine::GameObject::Create<Engine::RectTransform>(name, root.transform());
            Engine::RectTransform::From(go->transform())->SetSizeDelta({600.f, 400.f});
            go->AddComponent<Engine::Image>();
            go->AddComponent<Engine::CanvasGroup>();
            T* popup = go->AddComponent<T>();
            popup->SetOpenDuration(setup.open);
            popup->SetCloseDuration(setup.close);
            popup->SetAllowClose(setup.allowClose);
            if (setup.build) setup.build(*go);
        });
    }

    // Real seconds of frames until `done` holds (checked after each frame), or -1 past `limit`.
    static float SecondsUntil(const std::function<bool()>& done, float limit = 3.f) {
        float elapsed = 0.f;
        while (elapsed < limit) {
            Frame(kFrame);
            elapsed += kFrame;
            if (done()) return elapsed;
        }
        return -1.f;
    }

    static void PressBack() {
        Engine::Input::InjectKey(Engine::Key::Escape, true);
        Frame(kFrame);
        Engine::Input::InjectKey(Engine::Key::Escape, false);
        Frame(kFrame);
    }

    // Down, a frame, up, a frame, at a canvas point.
    static void Tap(Engine::Vector2 at) {
        Engine::Input::InjectPointerDown(0, at);
        Frame(kFrame);
        Engine::Input::InjectPointerUp(0, at);
        Frame(kFrame);
    }

    static bool Interactive(Quorix::Framework::UIPopupBehaviour& popup) {
        return popup.enabled() && popup.canvasGroup()->interactable();
    }
};

}  // namespace FrameworkTests

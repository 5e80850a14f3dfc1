/*
 * Builds a playable board with a camera, a touch surface and the input components, and gives tests
 * finger gestures written in world positions. Down, MoveTo and Up turn a world point into screen
 * pixels, inject a pointer event and run a frame, so the event has been processed by the time the
 * helper returns. Setup order matters: the board, camera and detector have to exist before the
 * components that receive them.
 */
#pragma once

#include "FieldFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/world/Camera.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/core/data/DataMaster.h"
#include "game/field/input/Control.h"
#include "game/field/input/ControlField.h"
#include "game/field/input/UITouchDetector.h"

// The test board seen through a portrait camera at 100 pixels per unit, with the game's touch
// surface, Control and ControlField. Touches go through the real input path.
class ControlTest : public FieldTest {
protected:
    static constexpr Engine::Vector3 kOffset{0.f, 0.7f, 0.f};

    Engine::Camera* camera = nullptr;
    Game::UITouchDetector* detector = nullptr;
    Game::Control* control = nullptr;
    Game::ControlField* controlField = nullptr;
    Engine::GameObject* pointer = nullptr;

    void SetUp() override {
        FieldTest::SetUp();
        Engine::Graphics::SetTargetSize(1080, 1920);
        // Set before the board is built, so the tutorial is already marked as skipped when the
        // field objects come up.
        Game::DataMaster::tutorialSkip().SetValue(true);
        BuildBoard();
        auto* cameraGo = Engine::GameObject::Create("Camera");
        cameraGo->transform()->SetPosition({0.f, -1.7f, -10.f});
        camera = cameraGo->AddComponent<Engine::Camera>();
        // The size is half the view height: 2 * 9.6 = 19.2 units over 1920 pixels gives 100 pixels
        // per unit, and the 1080 pixel width then covers 10.8 units.
        camera->SetOrthographicSize(9.6f);

        auto* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto* surface =
            Engine::GameObject::Create<Engine::RectTransform>("UITouchDetector", canvas->transform());
        auto* rect = Engine::RectTransform::From(surface->transform());
        // Anchors in opposite corners with zero offsets stretch the surface over the whole canvas,
        // so a touch anywhere on the screen can land on it.
        rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        rect->SetOffsetMin({0.f, 0.f});
        rect->SetOffsetMax({0.f, 0.f});
        surface->AddComponent<Engine::Image>()->SetColor(Engine::Color::clear());
        detector = surface->AddComponent<Game::UITouchDetector>();

        pointer = Engine::GameObject::Create("Pointer");
        pointer->SetActive(false);
        auto* input = Engine::GameObject::Create("Control");
        control = input->AddComponent<Game::Control>(camera, detector);
        controlField = input->AddComponent<Game::ControlField>(board, pointer, kOffset);
        // Runs a first frame with everything in place, then empties the event log so a test sees
        // only what its own actions cause.
        Frame();
        events->lines.clear();
    }

    void TearDown() override {
        // The target size is global state, so it is put back here instead of leaking into the next
        // test.
        Engine::Graphics::SetTargetSize(0, 0);
        FieldTest::TearDown();
    }

    Engine::Vector2 ToCanvas(Engine::Vector3 world) const { return camera->WorldToScreenPoint(world).xy(); }

    void Down(Engine::Vector3 world, int id = 0) {
        Engine::Input::InjectPointerDown(id, ToCanvas(world));
        Frame();
    }
    // Moves in a few steps, so the surface sees a drag.
    void MoveTo(Engine::Vector3 from, Engine::Vector3 to, int id = 0) {
        // Steps land at 1/4, 1/2, 3/4 and the full distance; the start is left out because Down
        // has already put the finger there.
        for (int step = 1; step <= 4; ++step) {
            Engine::Input::InjectPointerMove(id,
                                             ToCanvas(Engine::Vector3::Lerp(from, to, float(step) / 4.f)));
            Frame();
        }
    }
    void Up(Engine::Vector3 world, int id = 0) {
        Engine::Input::InjectPointerUp(id, ToCanvas(world));
        Frame();
    }
    void DragAndDrop(Engine::Vector3 from, Engine::Vector3 to) {
        Down(from);
        MoveTo(from, to);
        Up(to);
    }
};

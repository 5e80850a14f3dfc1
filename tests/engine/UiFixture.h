/*
 * Gives UI tests a canvas to build under and components that record what the input system
 * dispatches. The fixture makes the canvas before each test, its static helpers place boxes below
 * it, and a tap is injected as input that takes effect as frames are stepped. The recorders append
 * short strings to a journal the test owns, so a test can compare the order of events across
 * several objects by reading one vector.
 */
#pragma once

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/handlers/IBeginDragHandler.h"
#include "engine/input/handlers/IDragHandler.h"
#include "engine/input/handlers/IEndDragHandler.h"
#include "engine/input/handlers/IInitializePotentialDragHandler.h"
#include "engine/input/handlers/IPointerClickHandler.h"
#include "engine/input/handlers/IPointerDownHandler.h"
#include "engine/input/handlers/IPointerEnterHandler.h"
#include "engine/input/handlers/IPointerExitHandler.h"
#include "engine/input/handlers/IPointerUpHandler.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"

// Builds UI under one canvas. Boxes are placed in canvas units (origin top-left, y down) inside a
// parent whose own box was placed the same way.
class UiTest : public EngineTest {
protected:
    Engine::Canvas* canvas = nullptr;
    Engine::RectTransform* root = nullptr;

    // A derived fixture that overrides this must call it first, since `root` is null until then
    // and boxes need it as a parent.
    void SetUp() override {
        Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas = go->AddComponent<Engine::Canvas>();
        root = Rect(go);
    }

    // Within the fixture this name hides the type `Engine::Rect`, which is why box parameters
    // spell out the namespace.
    static Engine::RectTransform* Rect(Engine::GameObject* go) { return Engine::RectTransform::From(go->transform()); }

    // A rect of `box` (x, y from the parent's top-left) under `parent`.
    static Engine::RectTransform* Box(const std::string& name, Engine::RectTransform* parent, Engine::Rect box) {
        auto* rt = Rect(Engine::GameObject::Create<Engine::RectTransform>(name, parent));
        // Both anchors sit on the parent's top-left corner, so the size delta below is the full
        // size of the box.
        rt->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        rt->SetPivot({0.f, 1.f});
        rt->SetSizeDelta({box.width, box.height});
        // Anchored y points up while box y points down: a box at y 100 gets an anchored y of -100.
        rt->SetAnchoredPosition({box.x, -box.y});
        return rt;
    }

    static Engine::Image* ImageBox(const std::string& name, Engine::RectTransform* parent, Engine::Rect box) {
        return Box(name, parent, box)->gameObject()->AddComponent<Engine::Image>();
    }

    // Down, a frame, up, a frame.
    static void Tap(Engine::Vector2 p, int pointerId = 0) {
        // The frame between down and up lets the press be handled before the release arrives.
        Engine::Input::InjectPointerDown(pointerId, p);
        Frame();
        Engine::Input::InjectPointerUp(pointerId, p);
        Frame();
    }
};

// Writes "<label>.<Event>" for every pointer event it handles.
class PointerRecorder : public Engine::Component,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler {
public:
    // The journal is borrowed and must outlive the component; sharing one between recorders gives
    // a single ordered history.
    PointerRecorder(std::vector<std::string>* journal, std::string label) : _journal(journal), _label(std::move(label)) {}

    void OnPointerDown(Engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(Engine::PointerEventData&) override { Note("Click"); }
    void OnPointerEnter(Engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Note("Exit"); }

protected:
    // A recorder labelled "a" writes "a.Down" for a press.
    void Note(const char* what) { _journal->push_back(_label + "." + what); }

private:
    std::vector<std::string>* _journal;
    std::string _label;
};

// Writes the drag events and keeps the last event's data.
class DragRecorder : public Engine::Component,
                     public Engine::IInitializePotentialDragHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    explicit DragRecorder(std::vector<std::string>* journal) : _journal(journal) {}

    // Held by value, so a test can read it after the dispatch has ended.
    Engine::PointerEventData last;

    void OnInitializePotentialDrag(Engine::PointerEventData& e) override { Note("Potential", e); }
    void OnBeginDrag(Engine::PointerEventData& e) override { Note("Begin", e); }
    void OnDrag(Engine::PointerEventData& e) override { Note("Drag", e); }
    void OnEndDrag(Engine::PointerEventData& e) override { Note("End", e); }

private:
    void Note(const char* what, const Engine::PointerEventData& e) {
        _journal->push_back(std::string("drag.") + what);
        last = e;
    }
    std::vector<std::string>* _journal;
};

/*
 * Builds small physics scenes and records their trigger callbacks as text that tests can compare.
 * Circle and Box both go through Place, which creates the object, positions it, attaches a
 * TriggerLog and, if asked, a body; the collider comes last. All objects made this way write into
 * one shared journal, so its order shows the order of callbacks across objects. Step then drives
 * the frames in which physics runs.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

// Writes "<label>.Enter(<other object>)" / "<label>.Exit(<other object>)" into a journal.
class TriggerLog : public Engine::Component {
public:
    // The journal is borrowed, so it must outlive the component.
    TriggerLog(std::vector<std::string>* journal, std::string label) : _journal(journal), _label(std::move(label)) {}

    void OnTriggerEnter2D(Engine::Collider2D& other) override { Note("Enter", other); }
    void OnTriggerExit2D(Engine::Collider2D& other) override { Note("Exit", other); }

private:
    // A touching pair gives two lines, one from each side: "A.Enter(B)" and "B.Enter(A)".
    void Note(const char* what, Engine::Collider2D& other) {
        _journal->push_back(_label + "." + what + "(" + other.name() + ")");
    }
    std::vector<std::string>* _journal;
    std::string _label;
};

// Runs an action from a trigger enter callback.
class OnTriggerEnterDo : public Engine::Component {
public:
    explicit OnTriggerEnterDo(std::function<void(Engine::Collider2D&)> action) : _action(std::move(action)) {}
    // An empty action would throw std::bad_function_call here, so pass a callable one.
    void OnTriggerEnter2D(Engine::Collider2D& other) override { _action(other); }

private:
    std::function<void(Engine::Collider2D&)> _action;
};

class PhysicsTest : public EngineTest {
protected:
    using Vector2 = Engine::Vector2;

    // Frames of exactly one physics step each.
    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) Frame(Engine::Time::fixedDeltaTime());
    }

    // An object at `position` carrying a circle collider, a kinematic body unless `body` is false,
    // and a TriggerLog labelled with its name.
    Engine::GameObject* Circle(const std::string& name, Vector2 position, float radius = 0.5f, bool trigger = true,
                               bool body = true) {
        auto* go = Place(name, position, body);
        auto* c = go->AddComponent<Engine::CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return go;
    }

    // The size is the full width and height: {2, 2} at the origin reaches from -1 to 1 on both
    // axes.
    Engine::GameObject* Box(const std::string& name, Vector2 position, Vector2 size, bool trigger = true,
                            bool body = true) {
        auto* go = Place(name, position, body);
        auto* c = go->AddComponent<Engine::BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return go;
    }

    // Asking for the base type finds a circle or a box alike.
    static Engine::Collider2D* ColliderOf(Engine::GameObject* go) { return go->GetComponent<Engine::Collider2D>(); }
    static Engine::Rigidbody2D* BodyOf(Engine::GameObject* go) { return go->GetComponent<Engine::Rigidbody2D>(); }

private:
    Engine::GameObject* Place(const std::string& name, Vector2 position, bool body) {
        auto* go = Engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        // The log goes on first, so a component that a test adds later hears a callback after this
        // log has written its line.
        go->AddComponent<TriggerLog>(&j, name);
        if (body) go->AddComponent<Engine::Rigidbody2D>();
        return go;
    }
};

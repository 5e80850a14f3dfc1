/*
 * Gives the home screen tests a canvas to build on and a listener that turns three static bus
 * events into short strings. A test acts on a panel, then compares the recorded strings with a
 * plain vector, which checks order as well as content. Buttons are put together in code and
 * pressed by invoking their click listeners, with no pointer input involved, and a stub button
 * carries a reward event for the test to raise.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/app/ListenerList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/events/battle/EventBattleIdleClean.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/field/EventFieldSpawn.h"

namespace GameTests {

// Writes what the home screen posts: "Spawn(Ranged,0,-1)", "IdleClean", "Init".
class HomeEventLog final : public Engine::Component {
public:
    std::vector<std::string> lines;

protected:
    // A subscription made here needs its matching Unsubscribe in OnDestroy, so that the bus is not
    // left with a handler bound to a destroyed component.
    void Awake() override {
        using Quorix::Framework::StaticBus;
        StaticBus<Game::EventFieldSpawn>::Subscribe(this, &HomeEventLog::OnSpawn);
        StaticBus<Game::EventBattleIdleClean>::Subscribe(this, &HomeEventLog::OnIdleClean);
        StaticBus<Game::EventBattleInit>::Subscribe(this, &HomeEventLog::OnInit);
    }
    void OnDestroy() override {
        using Quorix::Framework::StaticBus;
        StaticBus<Game::EventFieldSpawn>::Unsubscribe(this, &HomeEventLog::OnSpawn);
        StaticBus<Game::EventBattleIdleClean>::Unsubscribe(this, &HomeEventLog::OnIdleClean);
        StaticBus<Game::EventBattleInit>::Unsubscribe(this, &HomeEventLog::OnInit);
    }

private:
    void OnSpawn(const Game::EventFieldSpawn& e) {
        // Whatever is not Melee is written as "Ranged", a boss included.
        const char* type = e.data().type() == Game::CharacterType::Melee ? "Melee" : "Ranged";
        lines.push_back("Spawn(" + std::string(type) + "," + std::to_string(e.data().level()) + "," +
                        std::to_string(e.slotIndex()) + ")");
    }
    void OnIdleClean(const Game::EventBattleIdleClean&) { lines.emplace_back("IdleClean"); }
    void OnInit(const Game::EventBattleInit&) { lines.emplace_back("Init"); }
};

// Stands in for the service layer's rewarded-ad button: the test raises its reward event itself.
class TestRewardButton final : public Quorix::Framework::UIButtonBase {
public:
    Engine::ListenerList<bool> eventReward;
};

// A canvas, and buttons as the home templates make them.
class HomeTest : public GameTest {
protected:
    Engine::RectTransform* canvas = nullptr;
    HomeEventLog* events = nullptr;

    // The log is in place before a derived fixture builds its panel, so lines posted during that
    // build are already in it; a test that wants just its own lines clears them first.
    void SetUp() override {
        GameTest::SetUp();
        Engine::GameObject* go = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        go->AddComponent<Engine::Canvas>();
        canvas = Engine::RectTransform::From(go->transform());
        events = Engine::GameObject::Create("EventLog")->AddComponent<HomeEventLog>();
    }

    // A button object under `parent` carrying T (a UIButtonBase) and a label.
    template <class T>
    T* MakeButton(const std::string& name, Engine::Transform* parent) {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>(name, parent);
        // The Button goes on first, so it is already on the object when T is added.
        go->AddComponent<Engine::Button>();
        return go->AddComponent<T>();
    }

    // The listeners run inside this call, so a test can check their effects at once, without a
    // Frame().
    static void Click(Quorix::Framework::UIButtonBase* button) { button->button()->onClick().Invoke(); }
};

}  // namespace GameTests

#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "framework/core/EnumName.h"
#include "framework/events/EventList.h"
#include "framework/fsm/IStateMachine.h"

namespace Quorix::Framework {

// A small synchronous state machine keyed by a label (usually an enumeration). A state is three
// optional callbacks: on entry, on every Update, on exit. Changing to the current label leaves and
// re-enters it. A callback may change state itself; that change runs to the end before the outer one
// finishes. Main thread only; state objects and nested machines must outlive the machine.
template <class TLabel>
class StateMachine {
public:
    using Callback = std::function<void()>;

    struct State {
        TLabel label;
        Callback onStart;
        Callback onUpdate;
        Callback onStop;
    };

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Calls stateObject.Init() now, then registers its OnStart, OnUpdate and OnStop.
    void AddState(TLabel label, IStateMachine& stateObject) {
        stateObject.Init();
        IStateMachine* object = &stateObject;
        AddState(std::move(label), [object] { object->OnStart(); }, [object] { object->OnUpdate(); },
                 [object] { object->OnStop(); });
    }

    // Registering a label again replaces its state.
    void AddState(TLabel label, Callback onStart = {}, Callback onUpdate = {}, Callback onStop = {}) {
        auto state = std::make_shared<const State>(State{label, std::move(onStart), std::move(onUpdate), std::move(onStop)});
        _stateDictionary.insert_or_assign(std::move(label), std::move(state));
    }

    // A state hosting a nested machine: entering it starts the nested machine at its start state, and
    // updating it updates the nested machine. Leaving it leaves the nested machine as it is.
    template <class TSubLabel>
    void AddState(TLabel label, StateMachine<TSubLabel>& subMachine, TSubLabel subMachineStartState) {
        StateMachine<TSubLabel>* sub = &subMachine;
        AddState(std::move(label), [sub, start = std::move(subMachineStartState)] { sub->ChangeState(start); },
                 [sub] { sub->Update(); });
    }

    // Throws std::out_of_range for a label that was never registered.
    void ChangeState(const TLabel& newState) {
        _previousState = _currentState;
        // Held locally: a callback may change state or replace this very state while it runs.
        if (const std::shared_ptr<const State> leaving = _currentState; leaving && leaving->onStop) leaving->onStop();
        const std::shared_ptr<const State> entering = _stateDictionary.at(newState);
        _currentState = entering;
        if (entering->onStart) entering->onStart();
        OnStateChanged.Invoke();
    }

    void Update() {
        if (const std::shared_ptr<const State> current = _currentState; current && current->onUpdate) current->onUpdate();
    }

    // The current label; throws std::logic_error before the first change.
    const TLabel& currentState() const {
        if (!_currentState) throw std::logic_error("StateMachine: no state has been entered yet");
        return _currentState->label;
    }
    void SetCurrentState(const TLabel& label) { ChangeState(label); }

    // The label before the last change, or the current one when there was none before.
    const TLabel& previousState() const { return _previousState ? _previousState->label : currentState(); }

    // The current label as text: the member name for enumerations.
    std::string ToString() const {
        const TLabel& label = currentState();
        if constexpr (std::is_enum_v<TLabel>) {
            std::string_view name = EnumName(label);
            return name.empty() ? std::to_string(static_cast<long long>(label)) : std::string(name);
        } else if constexpr (std::is_arithmetic_v<TLabel>) {
            return std::to_string(label);
        } else {
            return std::string(label);
        }
    }

    // Raised after every change. Subscribing and unsubscribing are atomic.
    EventList<> OnStateChanged;

private:
    std::unordered_map<TLabel, std::shared_ptr<const State>> _stateDictionary;
    std::shared_ptr<const State> _currentState;
    std::shared_ptr<const State> _previousState;
};

}  // namespace Quorix::Framework

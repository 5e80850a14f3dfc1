#pragma once

namespace Quorix::Framework {

// A state given as an object: Init once when registered, then OnStart on every entry, OnUpdate on
// every tick while current, OnStop on every exit.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    virtual void Init() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnStop() = 0;
};

}  // namespace Quorix::Framework

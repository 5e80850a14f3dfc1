#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/data/QValue.h"
#include "framework/popup/widget/UIButtonBase.h"

namespace Game {

// The home screen's mission button: its badge shows while a mission waits to be claimed. Opening the
// popup is the popup-opening button's job on the same object.
class MissionButton : public Quorix::Framework::UIButtonBase {
public:
    // Authored in the template, before the button wakes.
    void SetGoMark(Engine::GameObject* mark) { _goMark = mark; }
    Engine::GameObject* goMark() const { return _goMark.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Button_OnClick() override;

private:
    void ClaimableCount_EventValueChanged(const int& count);
    void UpdateMark(int count);

    Engine::Ref<Engine::GameObject> _goMark;
    // The count subscribed to: unsubscribing through it never loads the block again while a world
    // shuts down.
    Quorix::Framework::QValue<int>* _subscribed = nullptr;
};

}  // namespace Game

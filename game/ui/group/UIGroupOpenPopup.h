#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/widget/UIButtonOpenPopup.h"

namespace Game {

class UIGroup;

// Hides the UIGroup on its object while a popup opened by one of its buttons is up, and shows it
// again when that popup has closed.
class UIGroupOpenPopup : public Engine::Component {
public:
    const std::vector<Engine::Ref<Quorix::Framework::UIButtonOpenPopup>>& btnOpenPopup() const {
        return _btnOpenPopup;
    }
    // Authored in the template, before the component wakes.
    void SetBtnOpenPopup(std::vector<Engine::Ref<Quorix::Framework::UIButtonOpenPopup>> buttons) {
        _btnOpenPopup = std::move(buttons);
    }
    // Authoring aid: takes every open-popup button below this object as the list.
    void GetButtons();

    UIGroup* uiGroup() const { return _uiGroup.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BtnOpenPopup_EventSpawnPopup(Quorix::Framework::UIPopupBehaviour& popup);

    std::vector<Engine::Ref<Quorix::Framework::UIButtonOpenPopup>> _btnOpenPopup;
    Engine::Ref<UIGroup> _uiGroup;
};

}  // namespace Game

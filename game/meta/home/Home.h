#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"

namespace Engine {
class Button;
}

namespace Quorix::Framework {
class UIPopupBehaviour;
}

namespace Game {

class UIGroup;
struct EventSpecialGiftShow;

// The home screen between battles: owns the home panel and the battle button. Any popup hides the
// panel until it closes; once the battle button is pressed the panel stays hidden.
class Home : public Quorix::Framework::CachedComponent {
public:
    // The live home screen; nullptr when the game scene is not up.
    static Home* instance() { return s_instance.get(); }

    // Authored in the template, before the component wakes.
    void SetUIGroup(UIGroup* group) { _uiGroup = group; }
    void SetBtnBattle(Engine::Button* button) { _btnBattle = button; }
    void SetSpecialGift(std::string popupTemplate) { _specialGift = std::move(popupTemplate); }

    UIGroup* uiGroup() const { return _uiGroup.get(); }
    Engine::Button* btnBattle() const { return _btnBattle.get(); }
    bool battleStarted() const { return _battleStarted; }

    // Also reached from a mission's "go" button.
    void BtnBattle_OnClick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UIPopupHelper_EventPopupCreated(Quorix::Framework::UIPopupBehaviour& popup);
    void StaticBus_SpecialGiftShow(const EventSpecialGiftShow& e);

    static inline Engine::Ref<Home> s_instance;

    Engine::Ref<UIGroup> _uiGroup;
    Engine::Ref<Engine::Button> _btnBattle;
    std::string _specialGift;
    bool _battleStarted = false;
    int _clickListener = 0;
};

}  // namespace Game

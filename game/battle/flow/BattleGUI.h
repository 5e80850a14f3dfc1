#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"

namespace Quorix::Framework {
class UIPopupBehaviour;
}

namespace Game {

class EventBattleResult;
class UIGroup;
struct EventBattleStart;

// The battle screen's interface: the main group, hidden while a popup is open and once the battle
// ends; the booster group, shown when the fighting starts; and the label shown before it.
class BattleGUI : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the component wakes.
    void SetMainGroup(UIGroup* group) { _mainGroup = group; }
    void SetBoosterGroup(UIGroup* group) { _boosterGroup = group; }
    void SetBattleText(Engine::Text* text) { _battleText = text; }

    UIGroup* mainGroup() const { return _mainGroup.get(); }
    UIGroup* boosterGroup() const { return _boosterGroup.get(); }
    Engine::Text* battleText() const { return _battleText.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UIPopupHelper_EventPopupCreated(Quorix::Framework::UIPopupBehaviour& popup);
    void StaticBus_BattleStart(const EventBattleStart& e);
    void StaticBus_BattleResult(const EventBattleResult& e);

    Engine::Ref<UIGroup> _mainGroup;
    Engine::Ref<UIGroup> _boosterGroup;
    Engine::Ref<Engine::Text> _battleText;
};

}  // namespace Game

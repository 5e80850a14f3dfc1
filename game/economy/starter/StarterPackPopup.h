#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/app/ListenerList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/CachedComponent.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/economy/starter/StarterPackItem.h"

namespace Game {

// Offers the starter pack for a rewarded ad, once: the configured units go onto the board (and are
// unlocked), the coins into the purse, and the received-items popup lists them. The offer waits
// while the board has fewer free slots than the pack has units, so no unit the player watched for
// is lost.
class StarterPackPopup : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the popup wakes. The rewarded-ad button lives in the service
    // layer, which the game cannot include: the template hands over the button and its reward event.
    void SetButtonClose(Engine::Button* button) { _buttonClose = button; }
    void SetItemRoot(Engine::Transform* root) { _itemRoot = root; }
    void SetButtonAdsReward(Quorix::Framework::UIButtonBase* button,
                            Engine::ListenerList<bool>* eventReward) {
        _buttonAdsReward = button;
        _eventReward = eventReward;
    }
    void SetItemTemplate(std::string rowTemplate) { _itemTemplate = std::move(rowTemplate); }
    void SetPopupReceive(std::string popupTemplate) { _popupReceive = std::move(popupTemplate); }
    // Shown instead of the offer while the board lacks room for the pack's units.
    void SetGoNoRoom(Engine::GameObject* go) { _goNoRoom = go; }

    const std::vector<Engine::Ref<StarterPackItem>>& items() const { return _items; }
    // Units the pack places on the board.
    static int unitCount();

    void ButtonAdsReward_EventReward(bool isRewarded);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Close();

    Engine::Ref<Quorix::Framework::UIPopupBehaviour> _popupBehaviour;
    Engine::Ref<Engine::Button> _buttonClose;
    Engine::Ref<Engine::Transform> _itemRoot;
    Engine::Ref<Quorix::Framework::UIButtonBase> _buttonAdsReward;
    Engine::ListenerList<bool>* _eventReward = nullptr;  // the button's; read only while it lives
    Engine::Ref<Engine::GameObject> _goNoRoom;
    std::string _itemTemplate;
    std::string _popupReceive;
    std::vector<Engine::Ref<StarterPackItem>> _items;
    int _closeListener = 0;
    int _rewardListener = 0;
};

}  // namespace Game

#pragma once

#include "engine/app/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/widget/UIButtonBase.h"

namespace Game {

class CharacterTemplate;
struct EventCurrencyCoinSpreadEnd;

// Celebrates a unit level reached for the first time and offers a coin bonus for a rewarded ad: one
// melee and one multiplied ranged price. The popup closes once the coins have flown in.
class NewCharacterPopup : public Quorix::Framework::CachedComponent {
public:
    static constexpr float s_characterScale = 0.85f;

    // Authored in the template, before the popup wakes. The rewarded-ad button lives in the service
    // layer, which the game cannot include: the template hands over the button and its reward event.
    void SetTxtAttack(Engine::Text* text) { _txtAttack = text; }
    void SetTxtHP(Engine::Text* text) { _txtHP = text; }
    void SetTxtGetCoin(Engine::Text* text) { _txtGetCoin = text; }
    void SetBtnGetCoin(Quorix::Framework::UIButtonBase* button, Engine::ListenerList<bool>* eventReward) {
        _btnGetCoin = button;
        _eventReward = eventReward;
    }
    void SetBtnClose(Engine::Button* button) { _btnClose = button; }
    void SetCharacterRoot(Engine::Transform* root) { _characterRoot = root; }

    float rewardAmount() const { return _rewardAmount; }
    Engine::Text* txtAttack() const { return _txtAttack.get(); }
    Engine::Text* txtHP() const { return _txtHP.get(); }
    Engine::Text* txtGetCoin() const { return _txtGetCoin.get(); }
    Engine::Transform* characterRoot() const { return _characterRoot.get(); }

    // Shows the unit and prices the bonus at today's unit prices.
    void Construct(const CharacterTemplate& unit);
    // The ad's outcome: a completed ad pays the bonus and flies it in.
    void BtnGetCoin_EventReward(bool isRewarded);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StaticBus_CurrencyCoinSpreadEnd(const EventCurrencyCoinSpreadEnd& e);
    void ForceClose();

    Engine::Ref<Engine::Text> _txtAttack;
    Engine::Ref<Engine::Text> _txtHP;
    Engine::Ref<Engine::Text> _txtGetCoin;
    Engine::Ref<Quorix::Framework::UIButtonBase> _btnGetCoin;
    Engine::ListenerList<bool>* _eventReward = nullptr;  // the button's; read only while it lives
    Engine::Ref<Engine::Button> _btnClose;
    Engine::Ref<Engine::Transform> _characterRoot;
    float _rewardAmount = 0.f;
    Engine::Ref<Quorix::Framework::UIPopupBehaviour> _popup;
    int _rewardListener = 0;
    int _closeListener = 0;
};

}  // namespace Game

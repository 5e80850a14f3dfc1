#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/app/ListenerList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/CachedComponent.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/meta/gift/SpecialGiftConfig.h"

namespace Quorix::Framework {
class UIPopupBehaviour;
}

namespace Game {

// The special gift: a set of boosters, gems and coins shown in rows of four, all granted for one
// rewarded ad; once the popup has closed, the received-items popup lists them. The close button
// comes in a moment after the popup, so the offer is seen first.
class SpecialGift : public Quorix::Framework::CachedComponent {
public:
    static constexpr int s_giftPerRow = 4;

    // Authored in the template, before the popup wakes. The rewarded-ad button lives in the service
    // layer, which the game cannot include: the template hands over the button and its reward event.
    void SetItemTemplate(std::string name, float height) {
        _itemTemplate = std::move(name);
        _itemHeight = height;
    }
    void SetContent(Engine::Transform* content) { _content = content; }
    void SetButtonAdsReward(Quorix::Framework::UIButtonBase* button, Engine::ListenerList<bool>* eventReward) {
        _buttonAdsReward = button;
        _eventReward = eventReward;
    }
    void SetButtonClose(Engine::Button* button) { _buttonClose = button; }
    void SetConfigs(std::vector<SpecialGiftConfig> configs) { _configs = std::move(configs); }
    // The received-items popup template.
    void SetReceive(std::string popupTemplate) { _receive = std::move(popupTemplate); }

    const std::vector<SpecialGiftConfig>& configs() const { return _configs; }
    // The ad's outcome: a watched one grants every reward, once.
    void ButtonAdsReward_EventReward(bool isRewarded);

    float delayClose() const { return _delayClose; }
    float btnCloseFade() const { return _btnCloseFade; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Transform* NewRow(int index);

    std::string _itemTemplate;
    float _itemHeight = 0.f;
    Engine::Ref<Engine::Transform> _content;
    Engine::Ref<Quorix::Framework::UIButtonBase> _buttonAdsReward;
    Engine::ListenerList<bool>* _eventReward = nullptr;  // the button's; read only while it lives
    Engine::Ref<Engine::Button> _buttonClose;
    std::vector<SpecialGiftConfig> _configs;
    std::string _receive;
    float _delayClose = 0.3f;
    float _btnCloseFade = 0.2f;
    Engine::Tween _tween;
    Engine::Ref<Quorix::Framework::UIPopupBehaviour> _popup;
    bool _isRewarded = false;
    int _rewardListener = 0;
    int _closeListener = 0;
};

}  // namespace Game

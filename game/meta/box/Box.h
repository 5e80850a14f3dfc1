#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"
#include "game/meta/box/BoxConfig.h"
#include "game/meta/box/ItemIcon.h"

namespace Quorix::Framework {
class UIPopupBehaviour;
}

namespace Game {

class BoxCountTime;

// The home screen's gift box: it counts down five minutes (BoxCountTime), then shakes and opens for
// free; earlier it opens for a rewarded ad. Each opening grants the next bundle and lists it in the
// received-items popup; after five openings in a run the box is gone until the game starts again.
class Box : public Quorix::Framework::CachedComponent {
public:
    static constexpr int s_adsPlacement = 602;  // Home_Box_Button
    static constexpr int s_bundleCount = 5;
    // Icon table positions: Healing, Rocket, Ice, KnockBack, coin, gem.
    static constexpr int s_iconCount = 6;

    // Authored in the template, before the box wakes.
    void SetTimeText(Engine::Text* text) { _timeText = text; }
    void SetBtnOpen(Engine::Button* button) { _btnOpen = button; }
    void SetItemIcons(std::vector<ItemIcon> icons) { _itemIcons = std::move(icons); }
    void SetBoxConfigs(std::vector<BoxConfig> configs) { _boxConfigs = std::move(configs); }
    void SetBadges(Engine::GameObject* iconAds, Engine::GameObject* iconOpen) {
        _iconAds = iconAds;
        _iconOpen = iconOpen;
    }
    // The received-items popup template.
    void SetReceive(std::string popupTemplate) { _receive = std::move(popupTemplate); }

    // "mm:ss" of a number of seconds.
    static std::string ConvertIntToTimeString(int seconds);
    // The icon template of a gift item, by the table's fixed positions; empty when there is none.
    const std::string& IconOf(const GiftItem& item) const;

    bool isShaking() const { return _isShake; }
    void BtnOpen_OnClick();

protected:
    void Start() override;
    // After every Update, so the countdown ticked this frame is what shows.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Open();
    void Grant(const GiftItem& item);
    BoxCountTime* count() const;

    Engine::Ref<Engine::Text> _timeText;
    Engine::Ref<Engine::Button> _btnOpen;
    std::vector<ItemIcon> _itemIcons;
    std::vector<BoxConfig> _boxConfigs;
    Engine::Ref<Engine::GameObject> _iconAds;
    Engine::Ref<Engine::GameObject> _iconOpen;
    std::string _receive;
    bool _isShake = false;
    Engine::Tween _tweenShake;
    bool _callTutorial = false;
    int _clickListener = 0;
    // The label's last second, so it is rewritten once a second.
    int _shownSeconds = -1;
};

}  // namespace Game

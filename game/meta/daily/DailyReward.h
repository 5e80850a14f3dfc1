#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"
#include "game/meta/daily/DailyRewardConfig.h"

namespace Quorix::Framework {
class UIPopupBehaviour;
}

namespace Game {

class DailyRewardItem;
struct EventCurrencyCoinSpreadEnd;

// The seven-step login reward on its popup: one claim, then a 23-hour wait (skippable for a rewarded
// ad), seven times; after the seventh claim the feature is gone. The wait runs on the wall clock
// (UtcClock) from the saved moment of the last claim.
class DailyReward : public Quorix::Framework::CachedComponent {
public:
    static constexpr int dayCount = 7;
    // 23 hours, not 24: a player who comes back at the same time each day always finds it ready.
    static constexpr int s_dayDuration = 82800;
    static constexpr int s_adsPlacement = 101;  // Daily_Reward_Button_Next_Day
    static constexpr const char* s_countdownHeader = "下一个奖励倒计时: ";

    static bool IsReadyToClaim() { return GetTimeRemain() <= 0.f; }
    // Seconds until the next claim; negative when ready. A saved claim time in the future (a clock
    // set back since) is taken as now, so the player waits at most one wait and is paid once.
    static float GetTimeRemain();
    // Steps claimed, within 0 to dayCount.
    static int index();
    // The feature is over once every step has been claimed.
    static bool isFinished() { return index() >= dayCount; }
    // "HH:MM:SS" of a wait, rounded up to the next whole second as the countdown shows it.
    static std::string FormatHMS(float seconds);

    // Authored in the template, before the popup wakes.
    void SetObjClaim(Engine::GameObject* go, Engine::Button* claim) {
        _objClaim = go;
        _btnClaim = claim;
    }
    void SetObjClaimed(Engine::GameObject* go, Engine::Text* countdown) {
        _objClaimed = go;
        _txtCountdown = countdown;
    }
    void SetItems(std::vector<DailyRewardItem*> items);
    void SetConfigs(std::vector<DailyRewardConfig> configs) { _configs = std::move(configs); }
    // Popup templates: coin and gem reward popups and the new-unit popup.
    void SetRewardPopups(std::string coin, std::string gem, std::string newCharacter) {
        _popupCurrencyReward = std::move(coin);
        _popupCurrencyGemReward = std::move(gem);
        _popupNewCharacter = std::move(newCharacter);
    }

    const std::vector<DailyRewardConfig>& configs() const { return _configs; }
    Engine::GameObject* objClaim() const { return _objClaim.get(); }
    Engine::GameObject* objClaimed() const { return _objClaimed.get(); }
    Engine::Text* txtCountdown() const { return _txtCountdown.get(); }

    // Pays the next step and starts the wait.
    void Claim();
    // Asks for the skip ad; a watched one makes the next step ready at once.
    void Skip();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
    void ShowCountdown(float remain);
    void StaticBus_CurrencyCoinSpreadEnd(const EventCurrencyCoinSpreadEnd& e);
    // Opens the step's reward popup, which pays it; nullptr when there is none to show.
    Quorix::Framework::UIPopupBehaviour* OpenReward(const DailyRewardConfig& config);
    // Coins or gems paid at once and flown in, when the reward popup cannot be made.
    void PayCurrency(const DailyRewardConfig& config);
    const DailyRewardConfig& ConfigAt(int step) const;

    Engine::Ref<Engine::GameObject> _objClaim;
    Engine::Ref<Engine::Button> _btnClaim;
    Engine::Ref<Engine::GameObject> _objClaimed;
    Engine::Ref<Engine::Text> _txtCountdown;
    std::vector<Engine::Ref<DailyRewardItem>> _items;
    std::vector<DailyRewardConfig> _configs;
    std::string _popupCurrencyReward;
    std::string _popupCurrencyGemReward;
    std::string _popupNewCharacter;
    Engine::Ref<Quorix::Framework::UIPopupBehaviour> _popup;
    int _claimListener = 0;
    // The whole second the countdown shows, so the label is rewritten once a second.
    int _shownSecond = -1;
};

}  // namespace Game

/*
 * Pays the login reward step by step from two saved values, the number of claimed steps and the
 * moment of the last claim; whether a step is due is worked out from the clock on each call. The
 * claim button and the tiles lead to Claim, and tiles also to Skip. Both change the saved values
 * first and then call Refresh, which switches the two panels and updates the tiles. While the
 * waiting panel is active, Update runs the countdown and calls Refresh when it ends.
 */
#include "game/meta/daily/DailyReward.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/ads/AdsRewardLink.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataDailyReward.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadEnd.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadStart.h"
#include "game/core/events/currency/EventCurrencyGemSpreadStart.h"
#include "game/core/events/field/EventFieldSpawn.h"
#include "game/core/types/UtcClock.h"
#include "game/economy/reward/CurrencyRewardPopup.h"
#include "game/field/character/CharacterManager.h"
#include "game/meta/daily/DailyRewardItem.h"
#include "game/meta/popup/NewCharacterPopup.h"

namespace Game {

using Quorix::Framework::StaticBus;
using Quorix::Framework::UIPopupBehaviour;
using Quorix::Framework::UIPopupHelper;

// Not a pure read: a claim time in the future is overwritten in the save. Otherwise a claim made
// 3600 seconds ago leaves 82800 - 3600 = 79200.
float DailyReward::GetTimeRemain() {
    const DateTime now = UtcClock::Now();
    const DateTime claimed = DataDailyReward::time();
    if (claimed > now) {
        Engine::Log::Warning("DailyReward: the last claim is saved in the future; the wait starts now");
        DataDailyReward::SetTime(now);
        return float(s_dayDuration);
    }
    const double since = std::chrono::duration<double>(now - claimed).count();
    return float(double(s_dayDuration) - since);
}

// The clamp keeps a saved count outside the range from selecting a negative step or passing the
// finished state.
int DailyReward::index() { return std::clamp(DataDailyReward::index().value(), 0, dayCount); }

std::string DailyReward::FormatHMS(float seconds) {
    // Adding one second before rounding down shows 59.2 as 00:01:00 and keeps 00:00:00 off the
    // display while any wait remains. An exact 59 also shows as 00:01:00.
    const double s = std::max(0.0, double(seconds) + 1.0);
    const auto hours = std::int64_t(std::floor(s / 3600.0));
    const auto minutes = std::int64_t(std::floor((s - double(hours) * 3600.0) / 60.0));
    const auto secs = std::int64_t(std::floor(std::fmod(s, 60.0)));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(minutes), static_cast<long long>(secs));
    return text;
}

void DailyReward::SetItems(std::vector<DailyRewardItem*> items) {
    _items.assign(items.begin(), items.end());
}

void DailyReward::Awake() {
    StaticBus<EventCurrencyCoinSpreadEnd>::Subscribe(this, &DailyReward::StaticBus_CurrencyCoinSpreadEnd);
}

void DailyReward::Start() {
    _popup = GetComponent<UIPopupBehaviour>();
    if (!_popup) Engine::Log::Error("DailyReward: '" + name() + "' has no popup");
    if (Engine::Button* claim = _btnClaim.get()) _claimListener = claim->onClick().Add([this] { Claim(); });
    for (std::size_t i = 0; i < _items.size(); ++i) {
        DailyRewardItem* item = _items[i].get();
        // An empty entry is skipped but keeps its position, so the tiles after it still get the
        // right day.
        if (!item) continue;
        item->Construct(int(i), ConfigAt(int(i)));
        item->eventClaim.Add([this] { Claim(); });
        item->eventSkip.Add([this] { Skip(); });
    }
    Refresh();
}

void DailyReward::OnDestroy() {
    StaticBus<EventCurrencyCoinSpreadEnd>::Unsubscribe(this, &DailyReward::StaticBus_CurrencyCoinSpreadEnd);
    if (Engine::Button* claim = _btnClaim.get()) claim->onClick().Remove(_claimListener);
}

void DailyReward::Update() {
    // The active waiting panel doubles as the waiting state. Refresh turns it off when the wait is
    // over, so this work stops by itself; without the panel there is no countdown.
    const Engine::GameObject* waiting = _objClaimed.get();
    if (!waiting || !waiting->activeSelf()) return;
    const float remain = GetTimeRemain();
    if (remain <= 0.f)
        Refresh();
    else
        ShowCountdown(remain);
}

void DailyReward::ShowCountdown(float remain) {
    Engine::Text* text = _txtCountdown.get();
    // Rounds as FormatHMS does, so the label is rewritten exactly when its text would change.
    const int second = int(std::floor(remain + 1.f));
    if (!text || second == _shownSecond) return;
    _shownSecond = second;
    text->SetText(std::string(s_countdownHeader) + " " + FormatHMS(remain));
}

void DailyReward::Refresh() {
    // Read once for both panels, so exactly one of them is on even if the wait ends during this
    // call.
    const float remain = GetTimeRemain();
    if (Engine::GameObject* go = _objClaimed.get()) go->SetActive(remain > 0.f);
    if (Engine::GameObject* go = _objClaim.get()) go->SetActive(remain <= 0.f);
    _shownSecond = -1;
    if (remain > 0.f) ShowCountdown(remain);
    for (const Engine::Ref<DailyRewardItem>& item : _items)
        if (DailyRewardItem* live = item.get()) live->UpdateGUI();
}

// Steps past the list reuse its last entry: with 5 configs, steps 5 and 6 both get entry 4. An
// empty list gives the default step, coins with amount 0.
const DailyRewardConfig& DailyReward::ConfigAt(int step) const {
    static const DailyRewardConfig s_none;
    if (_configs.empty()) return s_none;
    return _configs[std::size_t(std::clamp(step, 0, int(_configs.size()) - 1))];
}

void DailyReward::Claim() {
    // A second press, or a press that raced the wait, pays nothing.
    if (isFinished() || !IsReadyToClaim()) return;
    if (_configs.empty()) Engine::Log::Error("DailyReward: '" + name() + "' has no reward steps");
    // Taken before the index goes up, or the player would get the following step's reward.
    const DailyRewardConfig config = ConfigAt(index() % dayCount);
    DataDailyReward::index().SetValue(index() + 1);
    DataDailyReward::SetTime(UtcClock::Now());
    // The claim is written at once: a crash right after it must not pay the step again.
    DataDailyReward::Save();
    // This popup hides while the reward shows, and closing the reward closes it too. With no
    // reward popup it stays open and Refresh below turns it to the countdown.
    if (UIPopupBehaviour* reward = OpenReward(config)) {
        cachedGameObject()->SetActive(false);
        reward->onClosed().Add([self = Engine::Ref<DailyReward>(this)] {
            if (DailyReward* live = self.get())
                if (UIPopupBehaviour* popup = live->_popup.get()) popup->Close();
        });
    }
    Refresh();
}

UIPopupBehaviour* DailyReward::OpenReward(const DailyRewardConfig& config) {
    switch (config.type()) {
        case DailyRewardType::Coin:
        case DailyRewardType::Gem: {
            // The reward popup pays on closing (or doubled for an ad).
            const std::string& name =
                config.type() == DailyRewardType::Coin ? _popupCurrencyReward : _popupCurrencyGemReward;
            // A popup that opens but lacks CurrencyRewardPopup is still returned after the direct
            // payment, so Claim can wait for it to close.
            UIPopupBehaviour* popup = UIPopupHelper::Create(name);
            auto* reward = popup ? popup->GetComponent<CurrencyRewardPopup>() : nullptr;
            if (!reward) {
                // Without its popup the step is still paid, here and at once.
                PayCurrency(config);
                return popup;
            }
            reward->Construct(config.amount());
            return popup;
        }
        case DailyRewardType::Character: {
            // The unit is sent out by this event, ahead of the template lookup and the popup, so a
            // failure in either only loses the presentation.
            StaticBus<EventFieldSpawn>::Post(EventFieldSpawn(config.characterData(), -1));
            const CharacterTemplate* unit = CharacterManager::Get(config.characterData());
            UIPopupBehaviour* popup = unit ? UIPopupHelper::Create(_popupNewCharacter) : nullptr;
            if (!popup) return nullptr;
            if (auto* newCharacter = popup->GetComponent<NewCharacterPopup>()) newCharacter->Construct(*unit);
            return popup;
        }
    }
    return nullptr;
}

void DailyReward::PayCurrency(const DailyRewardConfig& config) {
    // Start point of the flying currency: the claim button, or this object when there is no
    // button.
    const Engine::Vector3 from = _btnClaim ? _btnClaim->transform()->position() : cachedTransform()->position();
    if (config.type() == DailyRewardType::Gem) {
        Quorix::Framework::QValue<float>& gem = DataCurrency::gem();
        gem.SetValue(gem.value() + config.amount());
        StaticBus<EventCurrencyGemSpreadStart>::Post(EventCurrencyGemSpreadStart(config.amount(), from));
    } else {
        Quorix::Framework::QValue<float>& coin = DataCurrency::coin();
        coin.SetValue(coin.value() + config.amount());
        StaticBus<EventCurrencyCoinSpreadStart>::Post(EventCurrencyCoinSpreadStart(config.amount(), from));
    }
}

void DailyReward::Skip() {
    // Only a running wait can be skipped, so no ad is offered for a step that is already due.
    if (isFinished() || IsReadyToClaim()) return;
    AdsRewardLink::ShowRewarded(s_adsPlacement, [self = Engine::Ref<DailyReward>(this)](bool isRewarded) {
        if (!isRewarded) return;
        // Backdated by one wait, so the next step is ready now and not a second earlier.
        DataDailyReward::SetTime(UtcClock::Now() - std::chrono::seconds(s_dayDuration));
        // Storing the new time does not need this object, so a watched ad counts even if the popup
        // was destroyed meanwhile.
        if (DailyReward* live = self.get()) live->Refresh();
    });
}

// The event does not say whose coins flew, so the end of any coin flight announced on the bus
// closes this popup.
void DailyReward::StaticBus_CurrencyCoinSpreadEnd(const EventCurrencyCoinSpreadEnd&) {
    if (UIPopupBehaviour* popup = _popup.get()) popup->ForceClose();
}

}  // namespace Game

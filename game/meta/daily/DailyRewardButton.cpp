/*
 * Keeps the home button in step with the daily reward. Show sets visibility at the start and
 * whenever the claimed count changes, while UpdateMark runs each frame and picks the ready mark or
 * the countdown. They share _shownSecond, which lets UpdateMark skip frames where nothing changed.
 */
#include "game/meta/daily/DailyRewardButton.h"

#include <cmath>

#include "game/core/data/DataBattle.h"
#include "game/core/data/DataDailyReward.h"
#include "game/core/registry/FactoryConfig.h"
#include "game/meta/daily/DailyReward.h"

namespace Game {

void DailyRewardButton::Start() {
    _index = &DataDailyReward::index();
    _index->eventValueChanged.Subscribe(this, &DailyRewardButton::Index_EventValueChanged);
    Show();
}

void DailyRewardButton::OnDestroy() {
    // _index stays null if Start never ran, and then there is nothing to unsubscribe.
    if (_index) _index->eventValueChanged.Unsubscribe(this, &DailyRewardButton::Index_EventValueChanged);
}

void DailyRewardButton::Index_EventValueChanged(const int&) { Show(); }

void DailyRewardButton::Show() {
    const bool shown =
        !DailyReward::isFinished() && DataBattle::index().value() + 1 >= FactoryConfig::dailyRewardLevelMin();
    cachedGameObject()->SetActive(shown);
    // -2 equals neither the ready value -1 nor a countdown second, so the next UpdateMark redraws
    // both parts.
    _shownSecond = -2;
    if (shown) UpdateMark();
}

void DailyRewardButton::Update() { UpdateMark(); }

void DailyRewardButton::UpdateMark() {
    const float remain = DailyReward::GetTimeRemain();
    // -1 while ready; otherwise the whole second shown, so the label changes once a second.
    const int second = remain <= 0.f ? -1 : int(std::floor(remain + 1.f));
    if (second == _shownSecond) return;
    _shownSecond = second;
    if (Engine::GameObject* ready = _objReady.get()) ready->SetActive(second < 0);
    if (Engine::Text* text = _txtTime.get()) {
        text->gameObject()->SetActive(second >= 0);
        if (second >= 0) text->SetText(DailyReward::FormatHMS(remain));
    }
}

}  // namespace Game

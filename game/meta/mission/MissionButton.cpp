/*
 * Keeps the badge on the home mission button in step with the number of missions waiting to be
 * claimed. Awake subscribes to that count, Start draws its current value, and each later change
 * goes through the same UpdateMark.
 */
#include "game/meta/mission/MissionButton.h"

#include "framework/events/StaticBus.h"
#include "game/core/data/DataMission.h"
#include "game/core/events/meta/EventTutorialDailyMission.h"
#include "game/core/events/meta/EventTutorialFocusStop.h"

namespace Game {

using Quorix::Framework::StaticBus;

void MissionButton::Awake() {
    UIButtonBase::Awake();
    _subscribed = &DataMission::claimableCount();
    _subscribed->eventValueChanged.Subscribe(this, &MissionButton::ClaimableCount_EventValueChanged);
}

void MissionButton::Start() {
    // The subscription tells of later changes, so a count that already stood above zero must be
    // read here, both for the badge and for the tutorial event.
    const int count = DataMission::claimableCount().value();
    UpdateMark(count);
    if (count > 0) StaticBus<EventTutorialDailyMission>::Post(EventTutorialDailyMission());
}

void MissionButton::OnDestroy() {
    if (_subscribed)
        _subscribed->eventValueChanged.Unsubscribe(this, &MissionButton::ClaimableCount_EventValueChanged);
    UIButtonBase::OnDestroy();
}

void MissionButton::Button_OnClick() {
    StaticBus<EventTutorialFocusStop>::Post(EventTutorialFocusStop());
}

void MissionButton::ClaimableCount_EventValueChanged(const int& count) {
    UpdateMark(count);
}

void MissionButton::UpdateMark(int count) {
    if (Engine::GameObject* mark = _goMark.get()) mark->SetActive(count > 0);
}

}  // namespace Game

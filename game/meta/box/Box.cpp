/*
 * Drives the gift box from the shared BoxCountTime, which holds the time and the openings left, so
 * both outlive this object. Start arms a countdown, and LateUpdate mirrors it to the label and
 * badges and begins the shake at zero. A press leads to Open, directly at zero or through a
 * rewarded ad before it. Open grants the bundle, lists it in the popup, spends one opening and
 * arms the next countdown.
 */
#include "game/meta/box/Box.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/ads/AdsRewardLink.h"
#include "game/core/data/DataBooster.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataTutorial.h"
#include "game/core/events/meta/EventTutorialBox.h"
#include "game/core/events/meta/EventTutorialFocusStop.h"
#include "game/economy/receive/Receive.h"
#include "game/meta/box/BoxCountTime.h"

namespace Game {

using Quorix::Framework::StaticBus;

// Negative input reads as 00:00. Minutes are not folded into hours, so 300 gives 05:00 and 3725
// gives 62:05.
std::string Box::ConvertIntToTimeString(int seconds) {
    seconds = std::max(0, seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// Looks up by table position alone; the giftType and boosterType stored in each ItemIcon are not
// compared, so the order of the table matters.
const std::string& Box::IconOf(const GiftItem& item) const {
    static const std::string s_none;
    int position = -1;
    switch (item.giftType) {
        case GiftType::COIN:
            position = 4;
            break;
        case GiftType::GEM:
            position = 5;
            break;
        case GiftType::BOOSTER:
            if (item.boosterType != BoosterType::AttackSpeed) position = int(item.boosterType) - 1;
            break;
    }
    // A position of -1 or one past the end of a short table gives the static empty string, which
    // keeps the returned reference valid.
    return position >= 0 && position < int(_itemIcons.size()) ? _itemIcons[std::size_t(position)].icon : s_none;
}

BoxCountTime* Box::count() const { return BoxCountTime::Instance(); }

void Box::Start() {
    BoxCountTime* counter = count();
    if (!counter || counter->countNumber <= 0) {
        cachedGameObject()->SetActive(false);
        return;
    }
    // The countdown must start before the flag is cleared, because StartRoutineCountDown does
    // nothing while isCollect is false. A countdown already running keeps its time when the box is
    // created again.
    if (counter->isCollect()) {
        counter->StartRoutineCountDown();
        counter->SetCollect(false);
    }
    if (Engine::Button* button = _btnOpen.get()) _clickListener = button->onClick().Add([this] { BtnOpen_OnClick(); });
    LateUpdate();
}

void Box::OnDestroy() {
    // The shake works on this object's transform, so it must not outlive it.
    _tweenShake.Kill();
    if (Engine::Button* button = _btnOpen.get()) button->onClick().Remove(_clickListener);
}

void Box::LateUpdate() {
    const BoxCountTime* counter = count();
    if (!counter) return;
    const int left = counter->timeCountDown;
    if (left >= 0 && left != _shownSeconds) {
        _shownSeconds = left;
        if (Engine::Text* text = _timeText.get()) text->SetText(ConvertIntToTimeString(left));
    }
    if (Engine::GameObject* go = _iconAds.get()) go->SetActive(left > 0);
    if (Engine::GameObject* go = _iconOpen.get()) go->SetActive(left <= 0);
    if (left > 0) return;
    if (!_isShake) {
        _isShake = true;
        _tweenShake = Engine::TransformTweens::ShakeRotation(*cachedTransform(), 0.5f, 15.f, 10, 90.f, true)
                          .SetLoops(-1, Engine::LoopType::Incremental);
    }
    // Open does not reset this flag, so the event is posted once in the life of this object, not
    // at each countdown's end.
    if (!_callTutorial) {
        _callTutorial = true;
        StaticBus<EventTutorialBox>::Post(EventTutorialBox{});
    }
    if (Engine::Text* text = _timeText.get()) text->gameObject()->SetActive(false);
}

void Box::BtnOpen_OnClick() {
    Quorix::Framework::AudioManager::Play(Quorix::Framework::FactoryAudio::uiButtonClick(), false);
    const BoxCountTime* counter = count();
    if (!counter || counter->countNumber <= 0) return;
    if (counter->timeCountDown <= 0) {
        Open();
        StaticBus<EventTutorialFocusStop>::Post(EventTutorialFocusStop{});
        return;
    }
    DataTutorial::box().SetValue(true);
    // The ad can outlast this object, so the callback keeps a Ref and opens nothing if the box is
    // gone by then.
    AdsRewardLink::ShowRewarded(s_adsPlacement, [self = Engine::Ref<Box>(this)](bool isRewarded) {
        if (Box* live = self.get(); live && isRewarded) live->Open();
    });
}

void Box::Grant(const GiftItem& item) {
    switch (item.giftType) {
        case GiftType::GEM: {
            Quorix::Framework::QValue<float>& gem = DataCurrency::gem();
            gem.SetValue(gem.value() + float(item.amount));
            break;
        }
        case GiftType::COIN: {
            Quorix::Framework::QValue<float>& coin = DataCurrency::coin();
            coin.SetValue(coin.value() + float(item.amount));
            break;
        }
        case GiftType::BOOSTER: {
            Quorix::Framework::QValue<int>& stock = DataBooster::Get(item.boosterType);
            // Boosters stop at s_countMax and the surplus is dropped: with room for 2, a gift of 5
            // adds 2.
            stock.SetValue(std::min(DataBooster::s_countMax, stock.value() + item.amount));
            break;
        }
    }
}

void Box::Open() {
    BoxCountTime* counter = count();
    // An ad that pays after the last opening (or twice) opens nothing more.
    if (!counter || counter->countNumber <= 0) return;
    Quorix::Framework::AudioManager::Play(Quorix::Framework::FactoryAudio::UiOpenBox(), false);
    _tweenShake.Kill();
    _isShake = false;
    cachedTransform()->SetLocalEulerAngles({0.f, 0.f, 0.f});
    // Openings left become a bundle position: 5 left gives 0, 4 left gives 1, 1 left gives 4. This
    // has to be read before countNumber drops below.
    const int opening = std::clamp(s_bundleCount - counter->countNumber, 0, s_bundleCount - 1);
    // The inner braces replace the four default items of BoxConfig with an empty list, so a box
    // without configs grants nothing. With fewer bundles than openings the last one repeats.
    static const BoxConfig s_empty{{}};
    const BoxConfig& bundle =
        _boxConfigs.empty() ? s_empty : _boxConfigs[std::size_t(std::min(opening, int(_boxConfigs.size()) - 1))];
    // Granting comes before the popup and does not depend on it, so a popup that cannot be made
    // costs the player nothing.
    for (const GiftItem& item : bundle.giftItems) Grant(item);
    // Both callers of the icon rows show the coin form of the title.
    if (auto* popup = Quorix::Framework::UIPopupHelper::Create(_receive))
        if (auto* receive = popup->GetComponent<Receive>())
            for (const GiftItem& item : bundle.giftItems) receive->AddIcon(IconOf(item), item.amount, true);

    // StartRoutineCountDown needs both flags set this way. An ad can open the box with 120 seconds
    // left and the countdown still running; without this the old time would go on instead of a
    // fresh start from `time`.
    counter->SetRunning(false);
    counter->SetCollect(true);
    --counter->countNumber;
    if (counter->countNumber <= 0) {
        cachedGameObject()->SetActive(false);
        return;
    }
    if (Engine::Text* text = _timeText.get()) text->gameObject()->SetActive(true);
    // LateUpdate hides the label at zero, so it is shown again above, and -1 makes the next
    // LateUpdate rewrite it.
    _shownSeconds = -1;
    counter->StartRoutineCountDown();
}

}  // namespace Game

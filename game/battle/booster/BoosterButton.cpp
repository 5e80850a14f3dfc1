/*
 * Spends or earns one booster per press and announces it. Button_OnClick takes one of three paths,
 * from stock, free while the interface is hidden, or through a rewarded ad, and all of them end in
 * ActiveBooster, which counts the use, posts the event and plays the sound. The badges are redrawn
 * by UpdateGUI from the subscribed count and hidden flag, so no path touches them itself.
 */
#include "game/battle/booster/BoosterButton.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/events/StaticBus.h"
#include "game/core/ads/AdsRewardLink.h"
#include "game/core/data/DataBooster.h"
#include "game/core/data/DataMaster.h"
#include "game/core/events/battle/EventBoosterActive.h"
#include "game/core/registry/FactoryBooster.h"
#include "game/meta/mission/MissionManager.h"

namespace Game {

using Quorix::Framework::FactoryAudio;

namespace {
// Healing and ice sounds are cut after this long; the knock-back one plays out.
constexpr float kShortSoundSeconds = 2.f;
}  // namespace

// Keeps the addresses of the values it subscribes to, so that OnDestroy unsubscribes from these
// same objects without looking them up again.
void BoosterButton::Awake() {
    UIButtonBase::Awake();
    _count = &DataBooster::Get(_type);
    _uiHidden = &DataMaster::uiHidden();
    _count->eventValueChanged.Subscribe(this, &BoosterButton::Count_EventValueChanged);
    _uiHidden->eventValueChanged.Subscribe(this, &BoosterButton::UiHidden_EventValueChanged);
}

void BoosterButton::OnDestroy() {
    if (_count) _count->eventValueChanged.Unsubscribe(this, &BoosterButton::Count_EventValueChanged);
    if (_uiHidden) _uiHidden->eventValueChanged.Unsubscribe(this, &BoosterButton::UiHidden_EventValueChanged);
    _tweenStopSound.Kill();
    UIButtonBase::OnDestroy();
}

// A count of 3 shows the count badge alone and a count of 0 the ad badge alone; at 0 with the
// interface hidden, neither shows.
void BoosterButton::UpdateGUI() {
    const int count = _count ? _count->value() : 0;
    const bool hidden = _uiHidden && _uiHidden->value();
    if (Engine::GameObject* badge = _objCount.get()) badge->SetActive(count > 0);
    if (Engine::Text* text = _textCount.get()) text->SetText(std::to_string(count));
    if (Engine::GameObject* ads = _objAds.get()) ads->SetActive(count <= 0 && !hidden);
}

bool BoosterButton::isCountShown() const {
    const Engine::GameObject* badge = _objCount.get();
    return badge && badge->activeSelf();
}

bool BoosterButton::isAdsShown() const {
    const Engine::GameObject* ads = _objAds.get();
    return ads && ads->activeSelf();
}

void BoosterButton::Button_OnClick() {
    if (!_count) return;
    // The badge has to be showing as well as the stock being above zero, so a press spends only
    // what the player can see.
    if (isCountShown() && _count->value() > 0) {
        _count->SetValue(_count->value() - 1);
        // The lower count is saved before the booster fires.
        DataBooster::Save();
        ActiveBooster();
        return;
    }
    if (_uiHidden && _uiHidden->value()) {
        // Recording without the interface grants as if the ad had been watched, and counts as one.
        MissionManager::UpdateMissionCondition(MissionType::Watch_Ads, 1);
        ActiveBooster();
        return;
    }
    // The ad may end after the battle screen is gone; then nothing fires.
    AdsRewardLink::ShowRewarded(_adsRewardPlacement, [self = Engine::Ref<BoosterButton>(this)](bool isRewarded) {
        if (BoosterButton* button = self.get()) button->Ads_EventRewarded(isRewarded);
    });
}

void BoosterButton::Ads_EventRewarded(bool isRewarded) {
    if (isRewarded) ActiveBooster();
}

void BoosterButton::ActiveBooster() {
    // Counted here rather than in the click handler, so a booster gained from an ad counts as used
    // only once the reward arrives.
    MissionManager::UpdateMissionCondition(MissionType::Use_Booster, 1);
    Quorix::Framework::StaticBus<EventBoosterActive>::Post(EventBoosterActive(_type));
    switch (_type) {
        case BoosterType::AttackSpeed:
            PlaySound(FactoryAudio::boosterAttackSpeed(), FactoryBooster::attackSpeedDuration());
            break;
        case BoosterType::Healing: PlaySound(FactoryAudio::health(), kShortSoundSeconds); break;
        case BoosterType::Ice: PlaySound(FactoryAudio::ice(), kShortSoundSeconds); break;
        case BoosterType::KnockBack: PlaySound(FactoryAudio::knockBack(), -1.f); break;
        case BoosterType::Rocket: break;  // the rocket sounds when it lands
    }
}

// A negative stopAfter lets the sound play to its end.
void BoosterButton::PlaySound(const Quorix::Framework::AudioConfig& config, float stopAfter) {
    _as = Quorix::Framework::AudioManager::Play(config, false);
    if (stopAfter < 0.f || !_as) return;
    // The timer stops whatever _as holds when it fires, so an old one would cut a newer sound.
    // With a 2 s limit and presses at 0 s and 1.5 s, the second sound would end after 0.5 s.
    _tweenStopSound.Kill();
    _tweenStopSound = Engine::Tweens::DelayedCall(stopAfter, [this] {
                          if (Quorix::Framework::AudioScript* as = _as.get()) as->Stop();
                      }).SetLink(*this);
}

}  // namespace Game

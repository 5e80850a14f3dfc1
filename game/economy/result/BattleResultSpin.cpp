/*
 * Pays the battle reward through one of two claims. Construct sets the base and the plain label,
 * and the wheel's event keeps the ad label at base times multiplier. A plain click pays the base
 * at once; an ad click only stops the needle, and payment waits for the reward event, which reads
 * the multiplier from the stopped wheel. Both routes end in Reward, where _isPaid lets only the
 * first one through to eventReward.
 */
#include "game/economy/result/BattleResultSpin.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/format/UtilsNumber.h"
#include "game/economy/result/BattleResultSpinWheel.h"

namespace Game {

void BattleResultSpin::Awake() {
    _wheel = GetComponent<BattleResultSpinWheel>();
    if (const Quorix::Framework::UIButtonBase* ads = _btnClaimAds.get())
        _txtRewardAds = ads->gameObject()->GetComponentInChildren<Engine::Text>();
    if (const Engine::Button* claim = _btnClaim.get())
        _txtReward = claim->gameObject()->GetComponentInChildren<Engine::Text>();
    if (BattleResultSpinWheel* wheel = _wheel.get())
        _multipleListener = wheel->eventMultipleChanged.Add([this](float m) { Wheel_EventMultipleChanged(m); });
    else
        Engine::Log::Error("BattleResultSpin: '" + name() + "' has no wheel");
}

void BattleResultSpin::Start() {
    if (Engine::Button* claim = _btnClaim.get())
        _claimListener = claim->onClick().Add([this] { BtnClaim_OnClick(); });
    // Registered after the ad button's own handler, which has asked for the ad by the time the
    // needle stops here.
    Quorix::Framework::UIButtonBase* ads = _btnClaimAds.get();
    // The ad claim needs both parts: the click fixes the multiplier and the reward event pays it.
    // With either missing, neither handler is added.
    if (Engine::Button* button = ads ? ads->button() : nullptr; button && _eventRewardAds) {
        _adsClickListener = button->onClick().Add([this] { BtnClaimAds_OnClick(); });
        _adsRewardListener = _eventRewardAds->Add([this](bool isRewarded) { BtnClaimAds_EventReward(isRewarded); });
    } else {
        Engine::Log::Error("BattleResultSpin: '" + name() + "' has no rewarded-ad button");
    }
}

void BattleResultSpin::OnDestroy() {
    if (Engine::Button* claim = _btnClaim.get()) claim->onClick().Remove(_claimListener);
    if (Quorix::Framework::UIButtonBase* ads = _btnClaimAds.get()) {
        if (Engine::Button* button = ads->button()) button->onClick().Remove(_adsClickListener);
        if (_eventRewardAds) _eventRewardAds->Remove(_adsRewardListener);
    }
    if (BattleResultSpinWheel* wheel = _wheel.get()) wheel->eventMultipleChanged.Remove(_multipleListener);
}

// The labels are looked up in Awake, so a call before that keeps the base but writes no text.
void BattleResultSpin::Construct(float rewardBase) {
    _rewardBase = rewardBase;
    // Forgets the multiplier last written, so the next wheel event rewrites the ad label for the
    // new base even when the needle is still on the same segment.
    _shownMultiple = -1.f;
    if (Engine::Text* text = _txtReward.get()) text->SetText("领取 " + UtilsNumber::Format(rewardBase));
}

float BattleResultSpin::rewardAds() const {
    // A base of 600 with the needle on x3 gives 1800; without a wheel the factor is 1. Asking the
    // wheel also turns its highlight onto the segment.
    BattleResultSpinWheel* wheel = _wheel.get();
    return _rewardBase * (wheel ? wheel->GetCurrentMultiple() : 1.f);
}

void BattleResultSpin::Wheel_EventMultipleChanged(float multiple) {
    // Heard every frame; the label is rewritten only when the segment's multiplier changes.
    if (multiple == _shownMultiple) return;
    _shownMultiple = multiple;
    if (Engine::Text* text = _txtRewardAds.get()) {
        // Appended, not "+" + ...: GCC 12 misreads that form as an overlapping copy (-Wrestrict).
        std::string label = "+";
        label += UtilsNumber::Format(_rewardBase * multiple);
        text->SetText(label);
    }
}

void BattleResultSpin::BtnClaim_OnClick() {
    if (BattleResultSpinWheel* wheel = _wheel.get()) wheel->Stop();
    const Engine::Button* claim = _btnClaim.get();
    Reward(_rewardBase, claim ? claim->transform()->position() : cachedTransform()->position());
}

void BattleResultSpin::BtnClaimAds_OnClick() {
    // The multiplier is fixed at the press, while the ad plays.
    if (BattleResultSpinWheel* wheel = _wheel.get()) wheel->Stop();
}

void BattleResultSpin::BtnClaimAds_EventReward(bool isRewarded) {
    BattleResultSpinWheel* wheel = _wheel.get();
    // After a failed ad the needle stays where it stopped, as only the wheel's Start sets it
    // turning, so a second try pays the same multiplier.
    if (wheel) wheel->Stop();
    // A failed ad pays nothing; the ads layer has said why, and both claims stay open.
    if (!isRewarded) return;
    const Quorix::Framework::UIButtonBase* ads = _btnClaimAds.get();
    Reward(_rewardBase * (wheel ? wheel->GetCurrentMultiple() : 1.f),
           ads ? ads->transform()->position() : cachedTransform()->position());
}

void BattleResultSpin::Reward(float amount, Engine::Vector3 position) {
    if (_isPaid) return;
    // Set before the event goes out: an ad reward that arrives after a plain claim, or a click
    // made from within a listener, finds the flag and pays nothing.
    _isPaid = true;
    if (Engine::Button* claim = _btnClaim.get()) claim->SetInteractable(false);
    if (Quorix::Framework::UIButtonBase* ads = _btnClaimAds.get())
        if (Engine::Button* button = ads->button()) button->SetInteractable(false);
    eventReward.Invoke(amount, position);
}

}  // namespace Game
